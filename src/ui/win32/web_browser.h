#pragma once
// The WebBrowser ActiveX control {8856F961-340A-11D0-A96B-00C04FD705A2}, created and activated in place in
// a window of ours, driven through its automation interface by dispatch identifier, with its
// DWebBrowserEvents2 connected.
#include <windows.h>
#include <ole2.h>

#include <functional>
#include <string>

#include "platform/win32/automation_object.h"
#include "ui/win32/browser_event_sink.h"

class BrowserSite;

struct BrowserEvents : BrowserEventHandlers {
  // Asked before the page's context menu opens.
  std::function<bool()> contextMenuAllowed;
};

class WebBrowser {
 public:
  WebBrowser() = default;
  ~WebBrowser() { Destroy(); }
  WebBrowser(const WebBrowser&) = delete;
  WebBrowser& operator=(const WebBrowser&) = delete;

  // Creates the control in `parent` over `area` and connects its events. False when the system has no
  // such control (it cannot be created) or it cannot be activated.
  bool Create(HWND parent, const RECT& area, BrowserEvents events);
  // Files dropped on the page are not opened. (Script errors raise no dialog: the site tells the control
  // so, while the page's own messages are shown.)
  void KeepDropsAndDialogsOut();
  void Navigate(const std::string& url);
  // Moves the control to `area` of its window's client area.
  void SetArea(const RECT& area);
  // The control's automation object, with a reference for the caller (null before Create).
  IDispatch* AutomationInterface();
  // A key message for the page goes through the control's own keyboard handling first (tabbing, editing
  // keys); true when the control took it.
  bool TranslateKey(MSG& message);
  void Destroy();

 private:
  IOleObject* object_ = nullptr;
  BrowserSite* site_ = nullptr;
  IDispatch* sink_ = nullptr;
  DWORD cookie_ = 0;
  AutomationObject automation_;
};
