#include "ui/win32/web_browser.h"

#include <exdisp.h>
#include <exdispid.h>
#include <ocidl.h>

#include <cstdio>

#include "automation/com/com_unknown.h"
#include "base/texts.h"
#include "ui/win32/browser_site.h"
#include "ui/win32/wide_text.h"

namespace {

constexpr CLSID kWebBrowserClass = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};

// Dispatch identifiers of the control's members and events used here.
constexpr DISPID kNavigate2 = 500;
constexpr DISPID kRegisterAsDropTarget = 553;
constexpr DISPID kBeforeNavigate2 = 250;

constexpr char kVariantArgument[] = {ARG_VARIANT, 0};

// The DWebBrowserEvents2 sink. BeforeNavigate2 goes to the window's handler; every other event, NewWindow3
// and OnQuit included, is answered without doing anything, so the control's own default holds for them.
class EventSink : public ComUnknown<IDispatch> {
 public:
  explicit EventSink(std::function<bool(const std::string&)> beforeNavigate)
      : ComUnknown(DIID_DWebBrowserEvents2), beforeNavigate_(std::move(beforeNavigate)) {}

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    // Arguments come last to first: pDisp, URL, Flags, TargetFrameName, PostData, Headers, Cancel.
    if (id != kBeforeNavigate2 || !parameters || parameters->cArgs != 7) return S_OK;
    const VARIANT& url = parameters->rgvarg[5];
    const VARIANT* value = url.vt == (VT_BYREF | VT_VARIANT) ? url.pvarVal : &url;
    std::string text = value && value->vt == VT_BSTR ? BstrToAnsi(value->bstrVal) : std::string();
    bool load = beforeNavigate_(text);
    VARIANT& cancel = parameters->rgvarg[0];
    if (cancel.vt == (VT_BYREF | VT_BOOL)) *cancel.pboolVal = load ? VARIANT_FALSE : VARIANT_TRUE;
    return S_OK;
  }

 private:
  std::function<bool(const std::string&)> beforeNavigate_;
};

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
  std::fprintf(stderr, "examhost: WebBrowser control: %s failed (0x%08lX)\n", step, static_cast<unsigned long>(status));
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
    sink_ = new EventSink(std::move(events.beforeNavigate));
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
  } catch (const AutomationError&) {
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
  } catch (const AutomationError&) {
    // A refused navigation leaves the page as it is; the candidate can still close the window.
  }
  VariantClear(&address);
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
