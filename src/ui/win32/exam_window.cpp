#include "ui/win32/exam_window.h"

#include "automation/office_backend.h"
#include "base/diagnostics.h"
#include "base/texts.h"
#include "platform/codepage.h"
#include "platform/win32/browser_emulation.h"
#include "ui/win32/input_hooks.h"
#include "ui/win32/message_box.h"
#include "ui/win32/resources/resource_ids.h"
#include "ui/win32/screen_scale.h"
#include "ui/win32/splash_window.h"
#include "ui/win32/wide_text.h"
#include "window/navigation_wait.h"

namespace {

constexpr UINT_PTR kSplashTimer = 1129;
constexpr UINT kSplashDelayMs = 1000;

}  // namespace

Win32ExamWindow::Win32ExamWindow(ServerSupervisor& supervisor, const ScorerContext& scorers)
    : controller_(*this, supervisor, scorers, IniFile()), supervisor_(supervisor) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  icon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_EXAM_ICON), IMAGE_ICON,
                                        GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  smallIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_EXAM_ICON), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
}

Win32ExamWindow::~Win32ExamWindow() {
  if (window_) DestroyWindow(window_);
  if (icon_) DestroyIcon(icon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
}

bool Win32ExamWindow::Run(SplashWindow& splash, UpdateReadyRelay& relay, int instanceChannel) {
  splash_ = &splash;
  // Exam pages are written for the newest engine: without this the control falls back to its oldest mode.
  UseNewestBrowserMode();
  CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_EXAM_WINDOW), nullptr, DialogProcedure,
                     reinterpret_cast<LPARAM>(this));
  if (!window_ || browserMissing_) {
    hooks_.reset();
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
    ShowMessageBox(nullptr, AnsiText(BROWSER_MISSING));
    Diagnose(BROWSER_MISSING);
    return false;
  }
  // The update thread waits in SendMessage until the prompt was answered; once the window is gone the
  // relay lets it go.
  HWND window = window_;
  // From here on a second start finds the window; one that came earlier left its request in the channel.
  if (AcceptActivation(instanceChannel)) PostMessageW(window_, WM_ACTIVATE_INSTANCE, 0, 0);
  relay.Attach([window] { SendMessageW(window, WM_UPDATE_READY, 0, 0); });
  while (PumpOne()) {
  }
  relay.Close();
  // Ended during a hand-in (the session ends): the run ends with the question under way, its office ended.
  controller_.EndScoring(EndOfficeInstances);
  hooks_.reset();
  pages_.clear();
  browser_.Destroy();
  DestroyWindow(window_);
  window_ = nullptr;
  splash.Destroy();
  return true;
}

bool Win32ExamWindow::PumpOne() {
  MSG message;
  if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  Dispatch(message);
  return true;
}

// What the dialog's pre-translation would do, without its keyboard navigation: the page's keys go through
// the browser control first, and Enter and Escape are never turned into the dialog's OK and Cancel.
void Win32ExamWindow::Dispatch(MSG& message) {
  bool key = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
  if (key && window_ && IsChild(window_, message.hwnd) && browser_.TranslateKey(message)) return;
  if (key)
    for (const auto& page : pages_)
      if (IsChild(page->Window(), message.hwnd) && page->TranslateKey(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

INT_PTR CALLBACK Win32ExamWindow::DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* self = reinterpret_cast<Win32ExamWindow*>(lParam);
    self->window_ = window;
    return self->OnInitDialog();
  }
  auto* self = reinterpret_cast<Win32ExamWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  return self ? self->Handle(message, wParam) : FALSE;
}

bool Win32ExamWindow::OnInitDialog() {
  SetWindowTextW(window_, WideFromUtf8(APP_TITLE).c_str());
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  hooks_ = std::make_unique<InputHooks>(controller_, window_);
  // 1000 x 700 on an ordinary screen, as large to the eye on a high-DPI one (the page scales with it).
  SetWindowPos(window_, nullptr, 0, 0, ScaledToScreen(WINDOW_WIDTH), ScaledToScreen(WINDOW_HEIGHT), SWP_NOZORDER);
  // The control overlaps the client area by a pixel on the left and top and two on the right and bottom,
  // so that none of its own edge shows.
  RECT client;
  GetClientRect(window_, &client);
  RECT area{-1, -1, client.right + 2, client.bottom + 2};
  if (!browser_.Create(window_, area, GuardedEvents())) {
    browserMissing_ = true;
    return FALSE;
  }
  cover_.Create(window_);
  SetTimer(window_, WATCHDOG_TIMER, WATCHDOG_PERIOD_MS, nullptr);
  std::string startUrl = controller_.PrepareStartUrl();
  browser_.KeepDropsAndDialogsOut();
  browser_.Navigate(startUrl);
  // The splash goes a second after the start page was asked for, while the window's loop runs on.
  SetTimer(window_, kSplashTimer, kSplashDelayMs, nullptr);
  return TRUE;
}

INT_PTR Win32ExamWindow::Handle(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_PAINT:
      if (!IsIconic(window_)) return FALSE;
      PaintMinimised();
      return TRUE;
    case WM_QUERYDRAGICON:
      SetWindowLongPtrW(window_, DWLP_MSGRESULT, reinterpret_cast<LONG_PTR>(icon_));
      return TRUE;
    case WM_CLOSE:
      controller_.OnClose();
      return TRUE;
    case WM_COMMAND:
      // OK (Enter) does nothing; Cancel asks like the close button instead of ending the exam at once.
      if (LOWORD(wParam) == IDCANCEL) controller_.OnClose();
      return TRUE;
    case WM_TIMER:
      OnTimer(wParam);
      return TRUE;
    case WM_ACTIVATE_INSTANCE:
      controller_.OnActivateInstance();
      return TRUE;
    case WM_UPDATE_READY:
      controller_.OnUpdateReady();
      return TRUE;
    case CLOSE_PAGE_WINDOW_MESSAGE:
      ClosePageWindow(reinterpret_cast<HWND>(wParam));
      return TRUE;
    case WM_ENDSESSION:
      // Windows is ending: the process may be gone once this returns, so the servers are stopped now.
      if (wParam) {
        controller_.EndScoring(EndOfficeInstances);
        supervisor_.Stop();
      }
      return TRUE;
    default:
      return FALSE;
  }
}

void Win32ExamWindow::OnTimer(UINT_PTR id) {
  if (id == kSplashTimer) {
    KillTimer(window_, kSplashTimer);
    splash_->Destroy();
    return;
  }
  if (id == WATCHDOG_TIMER) controller_.OnWatchdogTimer();
  if (id == SCORING_TIMER) controller_.OnScoringTimer();
  if (id == SCORING_TIMER && !controller_.Scoring()) KillTimer(window_, SCORING_TIMER);
}

void Win32ExamWindow::PaintMinimised() {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window_, &paint);
  SendMessageW(window_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(context), 0);
  RECT client;
  GetClientRect(window_, &client);
  int width = GetSystemMetrics(SM_CXICON), height = GetSystemMetrics(SM_CYICON);
  DrawIcon(context, (client.right - width + 1) / 2, (client.bottom - height + 1) / 2, icon_);
  EndPaint(window_, &paint);
}

// Every navigation passes the controller before it loads and waits for its decision in the event; a
// hand-in scores on the controller's thread while this loop pumps the window's messages.
bool Win32ExamWindow::OnBeforeNavigate(const std::string& url) {
  return DecideNavigationNow(controller_, url, [this] { return PumpOne(); });
}

// The exam page and every page it opens in a new window pass the same guards and the same controller.
BrowserEvents Win32ExamWindow::GuardedEvents() {
  BrowserEvents events;
  events.beforeNavigate = [this](const std::string& url) { return OnBeforeNavigate(url); };
  events.newWindow = [this] { return OpenPageWindow(); };
  events.contextMenuAllowed = [this] { return controller_.RightButtonPressPasses(); };
  return events;
}

// A page the site opens in a new window gets a window of the program's own instead of a full browser
// outside the exam's guards; null (no window at all) when it cannot be made.
IDispatch* Win32ExamWindow::OpenPageWindow() {
  auto page = std::make_unique<PageWindow>();
  BrowserEvents events = GuardedEvents();
  events.windowClosing = [this, page = page.get()] {
    PostMessageW(window_, CLOSE_PAGE_WINDOW_MESSAGE, reinterpret_cast<WPARAM>(page->Window()), 0);
  };
  if (!page->Create(window_, std::move(events))) return nullptr;
  pages_.push_back(std::move(page));
  return pages_.back()->Browser();
}

// Like the exam window, a page window does not close during a hand-in (whose wait may be inside its
// control's event).
void Win32ExamWindow::ClosePageWindow(HWND window) {
  if (controller_.Scoring()) return;
  std::erase_if(pages_, [window](const std::unique_ptr<PageWindow>& page) { return page->Window() == window; });
}

bool Win32ExamWindow::AskYesNo(const std::string& text, const std::string& caption) {
  return AskYesNoBox(window_, text, caption);
}

void Win32ExamWindow::ShowMessage(const std::string& text) { ShowMessageBox(window_, text); }

void Win32ExamWindow::Activate() {
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  SetForegroundWindow(window_);
}

void Win32ExamWindow::Quit() { PostQuitMessage(0); }

void Win32ExamWindow::ShowScoringNotice(bool shown) {
  cover_.Show(shown);
  if (shown) SetTimer(window_, SCORING_TIMER, SCORING_PERIOD_MS, nullptr);
}
