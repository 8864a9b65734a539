#pragma once
// The exam window on Win32: dialog 102 made 1000 x 700 at the screen's top-left corner, filled by the
// WebBrowser control that shows the exam site. It forwards its events to the platform-neutral controller
// (ExamWindowController) and carries out what the controller asks of it.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/instance_channel.h"
#include "ui/win32/page_window.h"
#include "ui/win32/scoring_cover.h"
#include "ui/win32/web_browser.h"
#include "window/exam_window_controller.h"

class InputHooks;
class SplashWindow;

// Sent by a second start of the program: the window comes to the front.
inline constexpr UINT WM_ACTIVATE_INSTANCE = ACTIVATE_INSTANCE_MESSAGE;

class Win32ExamWindow : public ExamView {
 public:
  Win32ExamWindow(ServerSupervisor& supervisor, const ScorerContext& scorers);
  ~Win32ExamWindow() override;

  // Creates the window, loads the start page and runs the window's message loop until it ends. The splash
  // is destroyed one second after the start page was requested; the update thread's report arrives through
  // `relay` while the window runs. A second start that came while the window did not exist yet left its
  // request in `instanceChannel`: it is served as soon as the window exists. False when the browser control
  // could not be created: its message has been shown and the window is gone.
  bool Run(SplashWindow& splash, UpdateReadyRelay& relay, int instanceChannel);

  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void Activate() override;
  void ShowMessage(const std::string& text) override;
  void Quit() override;
  void ShowScoringNotice(bool shown) override;

 private:
  static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam);
  bool OnInitDialog();
  void OnTimer(UINT_PTR id);
  void PaintMinimised();
  bool OnBeforeNavigate(const std::string& url);
  BrowserEvents GuardedEvents();
  IDispatch* OpenPageWindow();
  void ClosePageWindow(HWND window);
  // Handles one message of the thread; false when it was the quit message, which is left in the queue.
  bool PumpOne();
  void Dispatch(MSG& message);

  ExamWindowController controller_;
  ServerSupervisor& supervisor_;
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  HICON smallIcon_ = nullptr;
  WebBrowser browser_;
  ScoringCover cover_;
  std::vector<std::unique_ptr<PageWindow>> pages_;  // pages the site opened in new windows
  std::unique_ptr<InputHooks> hooks_;
  SplashWindow* splash_ = nullptr;
  bool browserMissing_ = false;
};
