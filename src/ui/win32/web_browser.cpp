#include "ui/win32/web_browser.h"

#include <exdisp.h>
#include <exdispid.h>
#include <ocidl.h>

#include <cstdio>

#include "base/diagnostics.h"
#include "base/texts.h"
#include "ui/win32/browser_site.h"
#include "ui/win32/wide_text.h"

namespace {

constexpr CLSID kWebBrowserClass = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};

// Dispatch identifiers of the control's members used here.
constexpr DISPID kNavigate2 = 500;
constexpr DISPID kRegisterAsDropTarget = 553;

constexpr char kVariantArgument[] = {ARG_VARIANT, 0};

IConnectionPoint* EventConnection(IOleObject* object) {
  IConnectionPointContainer* container = nullptr;
  if (FAILED(object->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container))))
    return nullptr;
  IConnectionPoint* point = nullptr;
  container->FindConnectionPoint(DIID_DWebBrowserEvents2, &point);
  container->Release();
  return point;
}

// Says on standard error which step failed and with what status; false.
bool CreationFailed(const char* step, HRESULT status) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(status));
  Diagnose(std::string("WebBrowser control: ") + step + " failed (" + code + ")");
  return false;
}

}  // namespace

bool WebBrowser::Create(HWND parent, const RECT& area, BrowserEvents events) {
  HRESULT status = CoCreateInstance(kWebBrowserClass, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                    reinterpret_cast<void**>(&object_));
  if (FAILED(status)) {
    object_ = nullptr;
    return CreationFailed("creation", status);
  }
  // The page's alert() and confirm() are message boxes of the exam window, captioned with the program's title.
  site_ = new BrowserSite(parent, std::move(events.contextMenuAllowed), [parent](const wchar_t* text, UINT type) {
    return MessageBoxW(parent, text, WideFromUtf8(APP_TITLE).c_str(), type);
  });
  site_->SetArea(area);
  object_->SetClientSite(static_cast<IOleClientSite*>(site_));
  OleSetContainedObject(object_, TRUE);
  RECT position = area;
  status = object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(site_), 0, parent, &position);
  IDispatch* dispatch = nullptr;
  if (SUCCEEDED(status)) status = object_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
  if (FAILED(status)) {
    Destroy();
    return CreationFailed("activation", status);
  }
  automation_.Attach(dispatch, true);
  IConnectionPoint* point = EventConnection(object_);
  status = E_NOINTERFACE;
  if (point) {
    sink_ = new BrowserEventSink(std::move(static_cast<BrowserEventHandlers&>(events)));
    status = point->Advise(sink_, &cookie_);
    point->Release();
  }
  if (FAILED(status)) {
    cookie_ = 0;
    Destroy();  // without its navigation events the window could not do its work
    return CreationFailed("connecting its events", status);
  }
  return true;
}

// The control is not made silent: that would keep the page's own alert() and confirm() away as well.
void WebBrowser::KeepDropsAndDialogsOut() {
  VARIANT no;
  VariantInit(&no);
  no.vt = VT_BOOL;
  no.boolVal = VARIANT_FALSE;
  try {
    automation_.Invoke(kRegisterAsDropTarget, INVOKE_PUT, VT_EMPTY, nullptr, kVariantArgument, &no);
  } catch (const DispatchError&) {
    // An older control without this property still shows the page.
  }
}

void WebBrowser::Navigate(const std::string& url) {
  VARIANT address, flags, target, postData, headers;
  for (VARIANT* value : {&address, &flags, &target, &postData, &headers}) VariantInit(value);
  try {
    MakeTextVariant(address, url.c_str());
    automation_.Invoke(kNavigate2, INVOKE_METHOD, VT_EMPTY, nullptr, "LLLLL", &address, &flags, &target, &postData,
                       &headers);
  } catch (const DispatchError&) {
    // A refused navigation leaves the page as it is; the candidate can still close the window.
  }
  VariantClear(&address);
}

void WebBrowser::SetArea(const RECT& area) {
  if (!site_) return;
  site_->SetArea(area);
  IOleInPlaceObject* placed = nullptr;
  if (SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&placed)))) {
    placed->SetObjectRects(&area, &area);
    placed->Release();
  }
}

IDispatch* WebBrowser::AutomationInterface() {
  IDispatch* dispatch = automation_.Interface();
  if (dispatch) dispatch->AddRef();
  return dispatch;
}

bool WebBrowser::TranslateKey(MSG& message) {
  IOleInPlaceActiveObject* active = site_ ? site_->ActiveObject() : nullptr;
  return active && active->TranslateAccelerator(&message) == S_OK;
}

void WebBrowser::Destroy() {
  if (cookie_ && object_) {
    if (IConnectionPoint* point = EventConnection(object_)) {
      point->Unadvise(cookie_);
      point->Release();
    }
  }
  cookie_ = 0;
  if (sink_) sink_->Release();
  sink_ = nullptr;
  automation_.Release();
  if (object_) {
    object_->Close(OLECLOSE_NOSAVE);
    object_->SetClientSite(nullptr);
    object_->Release();
  }
  object_ = nullptr;
  if (site_) site_->Release();
  site_ = nullptr;
}
