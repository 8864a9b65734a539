#pragma once
// The WebBrowser control's DWebBrowserEvents2 sink: BeforeNavigate2 asks whether a navigation goes ahead,
// NewWindow3 (or NewWindow2 on older controls) asks for the browser a new window's page loads into, and a
// page in such a window names it (TitleChange), sizes it (WindowSetWidth, WindowSetHeight) and closes it
// (WindowClosing). Every other event, OnQuit included, is answered without doing anything, so the
// control's own default holds for it.
#include <windows.h>
#include <oleauto.h>

#include <functional>
#include <string>

#include "platform/win32/com_unknown.h"

struct BrowserEventHandlers {
  // Every navigation of the page or of a frame, before it loads, with the URL in the ANSI code page;
  // returns whether it goes ahead.
  std::function<bool(const std::string& url)> beforeNavigate;
  // A page opens a new window (target="_blank", window.open()): the automation object of the browser the
  // page loads into, with a reference for the control, or null when no window could be made (the page
  // then opens none).
  std::function<IDispatch*()> newWindow;
  // The page asks to close its window (window.close()); the control's own closing is cancelled and this
  // closes it. Without it the control's default holds.
  std::function<void()> windowClosing;
  // The page's title (ANSI code page), and the width or the height of its window's page area in pixels as
  // the page asked for it (-1: the other one); none of them is needed.
  std::function<void(const std::string& title)> titleChanged;
  std::function<void(int width, int height)> windowResized;
};

class BrowserEventSink : public ComUnknown<IDispatch> {
 public:
  explicit BrowserEventSink(BrowserEventHandlers handlers);

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                                   UINT*) override;

 private:
  void BeforeNavigate(DISPPARAMS& parameters);
  void NewWindow(VARIANT& window, VARIANT& cancel);
  void WindowClosing(VARIANT& cancel);
  void WindowResized(const VARIANT& width, const VARIANT& height);

  BrowserEventHandlers handlers_;
};
