/*
 * Turns the browser control's event calls into calls of the handlers given at construction. Invoke
 * picks an event by identifier and argument count, and small methods unpack its arguments. Answers
 * travel back through by-reference arguments, the cancel flag and the new window's browser,
 * because Invoke itself returns S_OK for handled and ignored events alike.
 */
#include "ui/win32/browser_event_sink.h"

#include <exdisp.h>
#include <exdispid.h>

#include <utility>

#include "platform/win32/automation_object.h"

namespace {

// Dispatch identifiers of the events handled here, with their argument counts.
constexpr DISPID kTitleChange = 113;
constexpr DISPID kBeforeNavigate2 = 250;
constexpr UINT kBeforeNavigate2Arguments = 7;
constexpr DISPID kNewWindow2 = 251;
constexpr UINT kNewWindow2Arguments = 2;
constexpr DISPID kWindowClosing = 263;
constexpr UINT kWindowClosingArguments = 2;
constexpr DISPID kWindowSetWidth = 264;
constexpr DISPID kWindowSetHeight = 265;
constexpr DISPID kNewWindow3 = 273;
constexpr UINT kNewWindow3Arguments = 5;

// A number argument; -1 for none.
int Number(const VARIANT& value) {
  // Caught before the conversion, which would turn an empty variant into 0 instead of -1.
  if (value.vt == VT_EMPTY) return -1;
  VARIANT number;
  VariantInit(&number);
  if (FAILED(VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, VT_I4))) return -1;
  return number.lVal;
}

void SetCancel(VARIANT& cancel, bool cancelled) {
  if (cancel.vt == (VT_BYREF | VT_BOOL)) *cancel.pboolVal = cancelled ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

BrowserEventSink::BrowserEventSink(BrowserEventHandlers handlers)
    : ComUnknown(DIID_DWebBrowserEvents2), handlers_(std::move(handlers)) {}

// Arguments come last to first in rgvarg.
HRESULT BrowserEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  if (!parameters) return S_OK;
  UINT count = parameters->cArgs;
  VARIANT* arguments = parameters->rgvarg;
  if (id == kBeforeNavigate2 && count == kBeforeNavigate2Arguments) BeforeNavigate(*parameters);
  // Reversed order puts the first of five arguments, the browser, at index 4 and the second,
  // Cancel, at 3.
  if (id == kNewWindow3 && count == kNewWindow3Arguments) NewWindow(arguments[4], arguments[3]);
  if (id == kNewWindow2 && count == kNewWindow2Arguments) NewWindow(arguments[1], arguments[0]);
  if (id == kWindowClosing && count == kWindowClosingArguments) WindowClosing(arguments[0]);
  VARIANT none;
  VariantInit(&none);
  // Each event carries one dimension and the empty variant stands for the other: a width of 640
  // reaches the handler as (640, -1).
  if (id == kWindowSetWidth && count == 1) WindowResized(arguments[0], none);
  if (id == kWindowSetHeight && count == 1) WindowResized(none, arguments[0]);
  if (id == kTitleChange && count == 1 && arguments[0].vt == VT_BSTR && handlers_.titleChanged)
    handlers_.titleChanged(BstrToAnsi(arguments[0].bstrVal));
  return S_OK;
}

// pDisp, URL, Flags, TargetFrameName, PostData, Headers, Cancel.
void BrowserEventSink::BeforeNavigate(DISPPARAMS& parameters) {
  // URL is the second of seven arguments, hence index 5. It may be wrapped in a by-reference
  // variant; anything but a string is passed on as empty text.
  const VARIANT& url = parameters.rgvarg[5];
  const VARIANT* value = url.vt == (VT_BYREF | VT_VARIANT) ? url.pvarVal : &url;
  std::string text = value && value->vt == VT_BSTR ? BstrToAnsi(value->bstrVal) : std::string();
  // The handler answers "go ahead", the flag means "stop", hence the negation. This handler is
  // called unchecked, so it must be set.
  SetCancel(parameters.rgvarg[0], !handlers_.beforeNavigate(text));
}

// Left alone, the control would open the page in a full browser of its own, outside the exam's guards.
void BrowserEventSink::NewWindow(VARIANT& window, VARIANT& cancel) {
  if (window.vt != (VT_BYREF | VT_DISPATCH)) {
    SetCancel(cancel, true);
    return;
  }
  // A missing handler and a failed window end alike: null is stored and the opening cancelled.
  IDispatch* browser = handlers_.newWindow ? handlers_.newWindow() : nullptr;
  *window.ppdispVal = browser;
  SetCancel(cancel, browser == nullptr);
}

// Without a handler (the exam window's own page) the control's default holds.
void BrowserEventSink::WindowClosing(VARIANT& cancel) {
  if (!handlers_.windowClosing) return;
  SetCancel(cancel, true);
  handlers_.windowClosing();
}

void BrowserEventSink::WindowResized(const VARIANT& width, const VARIANT& height) {
  if (handlers_.windowResized) handlers_.windowResized(Number(width), Number(height));
}
