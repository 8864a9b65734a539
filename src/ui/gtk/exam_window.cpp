#include "ui/gtk/exam_window.h"

#include <gdk/gdkx.h>
#include <csignal>
#include <glib-unix.h>
#include <algorithm>
#include <memory>
#include <utility>

#include "automation/office_backend.h"
#include "base/startup_trace.h"
#include "base/texts.h"
#include "platform/codepage.h"
#include "ui/gtk/drop_guard.h"
#include "ui/gtk/exam_web_view.h"
#include "ui/gtk/instance_watch.h"
#include "ui/gtk/message_box.h"
#include "ui/gtk/page_window.h"
#include "ui/gtk/shell_resources.h"
#include "ui/gtk/splash_window.h"
#include "ui/gtk/ui_thread_call.h"

namespace {

constexpr guint kSplashDelayMs = 1000;

int VirtualKey(guint keyval) {
  switch (keyval) {
    case GDK_KEY_F5: return KEY_F5;
    case GDK_KEY_BackSpace: return KEY_BACKSPACE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return KEY_ENTER;
    default: return 0;
  }
}

// Only moving, minimising and closing are offered: the window is never maximised or resized.
void LimitWindowFunctions(GtkWidget* window, gpointer) {
  gdk_window_set_functions(gtk_widget_get_window(window),
                           static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_MINIMIZE | GDK_FUNC_CLOSE));
}

// The window's outer size, frame included, is 1000 x 700: once the window manager has framed it, the
// client area gives up what the frame takes.
gboolean FitOuterSize(GtkWidget* window, GdkEventConfigure*, gpointer) {
  GdkRectangle frame{};
  gdk_window_get_frame_extents(gtk_widget_get_window(window), &frame);
  int width = 0, height = 0;
  gtk_window_get_size(GTK_WINDOW(window), &width, &height);
  int extraWidth = frame.width - width, extraHeight = frame.height - height;
  if (extraWidth > 0 || extraHeight > 0) {
    gtk_widget_set_size_request(window, WINDOW_WIDTH - extraWidth, WINDOW_HEIGHT - extraHeight);
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(FitOuterSize), nullptr);
  }
  return FALSE;
}

// The notice over the page during a hand-in: a framed line of text in the middle of a transparent cover.
constexpr char kNoticeStyle[] =
    "#scoring-cover { background-color: transparent; }"
    "#scoring-notice { background-color: #ffffff; border: 1px solid #808080; padding: 16px 32px; }";

void Style(GtkWidget* widget, GtkCssProvider* css, const char* name) {
  gtk_widget_set_name(widget, name);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// Pointer events that reach the cover stop there.
gboolean Swallow(GtkWidget*, GdkEvent*, gpointer) { return TRUE; }

// A held navigation decision: the window's loop runs on during a hand-in, so WebKit must not finalise it.
NavigationDecision DeferredDecision(WebKitPolicyDecision* decision) {
  std::shared_ptr<WebKitPolicyDecision> held(WEBKIT_POLICY_DECISION(g_object_ref(decision)), g_object_unref);
  return [held](bool load) {
    if (load)
      webkit_policy_decision_use(held.get());
    else
      webkit_policy_decision_ignore(held.get());
  };
}

}  // namespace

GtkExamWindow::GtkExamWindow(ServerSupervisor& supervisor, const ScorerContext& scorers, WebKitWebView* view)
    : controller_(*this, supervisor, scorers, IniFile()), view_(view) {}

GtkExamWindow::~GtkExamWindow() {
  if (window_) gtk_widget_destroy(window_);
  if (loop_) g_main_loop_unref(loop_);
}

void GtkExamWindow::Run(SplashWindow& splash, int channel, UpdateReadyRelay& relay) {
  CreateWindow();
  CreateView();
  sources_.push_back(g_timeout_add(WATCHDOG_PERIOD_MS, OnWatchdog, this));
  std::string startUrl = controller_.PrepareStartUrl();
  gtk_widget_show_all(window_);
  TraceStep("exam window shown");
  Navigate(AnsiToUtf8(startUrl));
  // The splash goes a second after the start page was asked for, while the window's loop runs on.
  splash_ = &splash;
  splashTimer_ = g_timeout_add(kSplashDelayMs, OnSplashTime, this);
  sources_.push_back(WatchInstanceChannel(channel, [this] { controller_.OnActivateInstance(); }));
  // The update thread waits until the prompt was answered; once the loop has ended it is not called.
  relay.Attach([this] {
    CallOnUiThread([this] {
      if (running_) controller_.OnUpdateReady();
    });
  });
  // Asked to end by the system, the program shuts down as after a confirmed close, stopping its servers.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sources_.push_back(g_unix_signal_add(signal, OnEndSignal, this));
  loop_ = g_main_loop_new(nullptr, FALSE);
  running_ = true;
  g_main_loop_run(loop_);
  running_ = false;
  relay.Close();
  // Asked to end during a hand-in: the run ends with the question under way, its office ended at once.
  controller_.EndScoring(EndOfficeInstances);
  for (GtkWidget* page : std::exchange(pages_, {})) gtk_widget_destroy(page);
  if (scoringTimer_) sources_.push_back(scoringTimer_);
  // Nothing of this window is called any more, should the loop run again.
  if (splashTimer_) sources_.push_back(splashTimer_);
  for (guint source : sources_)
    if (source) g_source_remove(source);
  splash.Destroy();
}

void GtkExamWindow::CreateWindow() {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), std::string(APP_TITLE).c_str());
  if (GdkPixbuf* icon = ResourcePicture("icon.png")) {
    gtk_window_set_icon(GTK_WINDOW(window_), icon);
    g_object_unref(icon);
  }
  gtk_widget_set_size_request(window_, WINDOW_WIDTH, WINDOW_HEIGHT);
  gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
  gtk_window_set_gravity(GTK_WINDOW(window_), GDK_GRAVITY_NORTH_WEST);
  gtk_window_move(GTK_WINDOW(window_), 0, 0);
  g_signal_connect_after(window_, "realize", G_CALLBACK(LimitWindowFunctions), nullptr);
  g_signal_connect(window_, "configure-event", G_CALLBACK(FitOuterSize), nullptr);
  GuardKeys(window_);
  g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
}

void GtkExamWindow::GuardKeys(GtkWidget* window) {
  g_signal_connect(window, "key-press-event", G_CALLBACK(OnKey), this);
  g_signal_connect(window, "key-release-event", G_CALLBACK(OnKey), this);
}

// The exam page and every page it opens in a new window pass the same guards and the same controller.
void GtkExamWindow::GuardView(WebKitWebView* view) {
  GtkWidget* widget = GTK_WIDGET(view);
  g_signal_connect(widget, "button-press-event", G_CALLBACK(OnButtonPress), this);
  g_signal_connect(widget, "scroll-event", G_CALLBACK(OnScroll), this);
  g_signal_connect(view, "context-menu", G_CALLBACK(OnContextMenu), this);
  g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect(view, "create", G_CALLBACK(OnCreate), this);
  RefuseForeignDrops(widget);
}

void GtkExamWindow::CreateView() {
  GuardView(view_);
  // Pages in new windows share the exam view's user content manager, so this hears their frames too.
  std::string signal = std::string("script-message-received::") + NAVIGATION_MESSAGE_HANDLER;
  g_signal_connect(webkit_web_view_get_user_content_manager(view_), signal.c_str(),
                   G_CALLBACK(OnScriptMessage), this);
  GtkWidget* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(overlay), GTK_WIDGET(view_));
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), CreateScoringNotice());
  gtk_container_add(GTK_CONTAINER(window_), overlay);
}

GtkWidget* GtkExamWindow::CreateScoringNotice() {
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, kNoticeStyle, -1, nullptr);
  GtkWidget* label = gtk_label_new(std::string(SCORING_NOTICE).c_str());
  gtk_widget_set_halign(label, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(label, GTK_ALIGN_CENTER);
  Style(label, css, "scoring-notice");
  notice_ = gtk_event_box_new();
  gtk_event_box_set_above_child(GTK_EVENT_BOX(notice_), TRUE);
  gtk_container_add(GTK_CONTAINER(notice_), label);
  Style(notice_, css, "scoring-cover");
  g_object_unref(css);
  gtk_widget_add_events(notice_, GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_POINTER_MOTION_MASK);
  for (const char* signal : {"button-press-event", "button-release-event", "scroll-event", "motion-notify-event"})
    g_signal_connect(notice_, signal, G_CALLBACK(Swallow), nullptr);
  gtk_widget_show_all(notice_);
  gtk_widget_hide(notice_);
  gtk_widget_set_no_show_all(notice_, TRUE);
  return notice_;
}

void GtkExamWindow::Navigate(const std::string& utf8Url) { webkit_web_view_load_uri(view_, utf8Url.c_str()); }

bool GtkExamWindow::AskYesNo(const std::string& text, const std::string& caption) {
  return AskYesNoBox(GTK_WINDOW(window_), text, caption);
}

void GtkExamWindow::ShowMessage(const std::string& text) { ShowMessageBox(text, GTK_WINDOW(window_)); }

void GtkExamWindow::Activate() {
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_deiconify(window);
  GdkWindow* gdkWindow = gtk_widget_get_window(window_);
  guint32 now = gdkWindow && GDK_IS_X11_WINDOW(gdkWindow) ? gdk_x11_get_server_time(gdkWindow) : GDK_CURRENT_TIME;
  gtk_window_present_with_time(window, now);
}

void GtkExamWindow::Quit() {
  if (loop_) g_main_loop_quit(loop_);
}

void GtkExamWindow::ShowScoringNotice(bool shown) {
  if (!shown) {
    gtk_widget_hide(notice_);
    return;
  }
  gtk_widget_show(notice_);
  GdkCursor* busy = gdk_cursor_new_from_name(gtk_widget_get_display(notice_), "wait");
  gdk_window_set_cursor(gtk_widget_get_window(notice_), busy);
  if (busy) g_object_unref(busy);
  if (!scoringTimer_) scoringTimer_ = g_timeout_add(SCORING_PERIOD_MS, OnScoringTick, this);
}

gboolean GtkExamWindow::OnScoringTick(gpointer self) {
  auto* window = static_cast<GtkExamWindow*>(self);
  window->controller_.OnScoringTimer();
  if (window->controller_.Scoring()) return G_SOURCE_CONTINUE;
  window->scoringTimer_ = 0;
  return G_SOURCE_REMOVE;
}

// Key events come to the window first (and a second time when the page does not handle them), so the
// handler holds no state.
gboolean GtkExamWindow::OnKey(GtkWidget*, GdkEventKey* event, gpointer self) {
  return !static_cast<GtkExamWindow*>(self)->controller_.KeyPasses(VirtualKey(event->keyval));
}

gboolean GtkExamWindow::OnButtonPress(GtkWidget*, GdkEventButton* event, gpointer self) {
  const ExamWindowController& dlg = static_cast<GtkExamWindow*>(self)->controller_;
  return !dlg.InputPasses() || (event->button == GDK_BUTTON_SECONDARY && !dlg.RightButtonPressPasses());
}

gboolean GtkExamWindow::OnScroll(GtkWidget*, GdkEvent*, gpointer self) {
  return !static_cast<GtkExamWindow*>(self)->controller_.InputPasses();
}

// A page the site opens in a new window (target="_blank", window.open()) gets a window of the program's
// own with the exam page's guards, instead of nothing.
GtkWidget* GtkExamWindow::OnCreate(WebKitWebView* view, WebKitNavigationAction*, gpointer self) {
  auto* exam = static_cast<GtkExamWindow*>(self);
  auto* page = WEBKIT_WEB_VIEW(webkit_web_view_new_with_related_view(view));
  exam->GuardView(page);
  GtkWidget* window = NewPageWindow(page, GTK_WINDOW(exam->window_));
  exam->GuardKeys(window);
  exam->pages_.push_back(window);
  g_signal_connect(window, "destroy", G_CALLBACK(OnPageGone), self);
  g_signal_connect(window, "delete-event", G_CALLBACK(OnPageDelete), self);
  return GTK_WIDGET(page);
}

// Like the exam window, a page window does not close during a hand-in.
gboolean GtkExamWindow::OnPageDelete(GtkWidget*, GdkEvent*, gpointer self) {
  return static_cast<GtkExamWindow*>(self)->controller_.Scoring();
}

void GtkExamWindow::OnPageGone(GtkWidget* page, gpointer self) {
  std::vector<GtkWidget*>& pages = static_cast<GtkExamWindow*>(self)->pages_;
  pages.erase(std::remove(pages.begin(), pages.end(), page), pages.end());
}

gboolean GtkExamWindow::OnContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                                      gpointer self) {
  return !static_cast<GtkExamWindow*>(self)->controller_.RightButtonPressPasses();
}

// Every navigation of the page and its frames passes the navigation commands before it loads; the
// controller decides when it loads (after a hand-in) and whether (not during one). file: URLs are
// refused: the exam site never links them, a file dropped on the view would.
gboolean GtkExamWindow::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                       WebKitPolicyDecisionType type, gpointer self) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (g_str_has_prefix(uri, "file:")) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  static_cast<GtkExamWindow*>(self)->controller_.OnBeforeNavigate(Utf8ToAnsi(uri), DeferredDecision(decision));
  return TRUE;
}

// javascript: URLs, which WebKit runs without a navigation decision, as the injected script reports them.
void GtkExamWindow::OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self) {
  JSCValue* value = webkit_javascript_result_get_js_value(message);
  if (!jsc_value_is_string(value)) return;
  char* url = jsc_value_to_string(value);
  static_cast<GtkExamWindow*>(self)->controller_.OnBeforeNavigate(Utf8ToAnsi(url), [](bool) {});
  g_free(url);
}

gboolean GtkExamWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<GtkExamWindow*>(self)->controller_.OnClose();
  return TRUE;
}

gboolean GtkExamWindow::OnEndSignal(gpointer self) {
  static_cast<GtkExamWindow*>(self)->Quit();
  return G_SOURCE_CONTINUE;
}

gboolean GtkExamWindow::OnSplashTime(gpointer self) {
  auto* window = static_cast<GtkExamWindow*>(self);
  window->splashTimer_ = 0;
  window->splash_->Destroy();
  // Without a redraw the place the splash covered can stay grey.
  gtk_widget_queue_draw(GTK_WIDGET(window->view_));
  return G_SOURCE_REMOVE;
}

gboolean GtkExamWindow::OnWatchdog(gpointer self) {
  static_cast<GtkExamWindow*>(self)->controller_.OnWatchdogTimer();
  return G_SOURCE_CONTINUE;
}
