#include "ui/gtk/page_window.h"

#include "window/exam_window_controller.h"

namespace {

// WebKit clamps a window's size to at least 100 x 100 and gives that minimum to a window whose page asked
// for no size (a target="_blank" link): such a window is as large as the exam window.
constexpr int kUnaskedSize = 100;

void ShowWhenReady(WebKitWebView* view, gpointer window) {
  GdkRectangle asked{};
  webkit_window_properties_get_geometry(webkit_web_view_get_window_properties(view), &asked);
  gtk_widget_set_size_request(GTK_WIDGET(window), asked.width > kUnaskedSize ? asked.width : WINDOW_WIDTH,
                              asked.height > kUnaskedSize ? asked.height : WINDOW_HEIGHT);
  gtk_widget_show_all(GTK_WIDGET(window));
}

void CloseWindow(WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

void FollowTitle(WebKitWebView* view, GParamSpec*, gpointer window) {
  const char* title = webkit_web_view_get_title(view);
  gtk_window_set_title(GTK_WINDOW(window), title ? title : "");
}

}  // namespace

GtkWidget* NewPageWindow(WebKitWebView* view, GtkWindow* examWindow) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_transient_for(GTK_WINDOW(window), examWindow);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(window), TRUE);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER_ON_PARENT);
  if (GList* icons = gtk_window_get_icon_list(examWindow)) {
    gtk_window_set_icon_list(GTK_WINDOW(window), icons);
    g_list_free(icons);
  }
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(view, "ready-to-show", G_CALLBACK(ShowWhenReady), window);
  g_signal_connect(view, "close", G_CALLBACK(CloseWindow), window);
  g_signal_connect(view, "notify::title", G_CALLBACK(FollowTitle), window);
  return window;
}
