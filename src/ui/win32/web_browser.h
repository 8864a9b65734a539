#pragma once
// The WebBrowser ActiveX control {8856F961-340A-11D0-A96B-00C04FD705A2}, created and activated in place in
// a window of ours, driven through its automation interface by dispatch identifier, with its
// DWebBrowserEvents2 connected.
#include <windows.h>
#include <ole2.h>

#include <functional>
#include <string>

#include "automation/com/automation_object.h"

class BrowserSite;

struct BrowserEvents {
  // Asked before the page's context menu opens.
  std::function<bool()> contextMenuAllowed;
  // Every navigation of the page or of a frame, before it loads (BeforeNavigate2), with the URL in the ANSI
  // code page; returns whether it goes ahead.
  std::function<bool(const std::string& url)> beforeNavigate;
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
