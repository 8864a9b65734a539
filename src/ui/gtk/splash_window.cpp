#include "ui/gtk/splash_window.h"

#include "ui/gtk/shell_resources.h"

void SplashWindow::Show() {
  RegisterShellResources();
  GdkPixbuf* picture = ResourcePicture("splash.png");
  if (!picture) return;
  int width = gdk_pixbuf_get_width(picture);
  int height = gdk_pixbuf_get_height(picture);

  window_ = gtk_window_new(GTK_WINDOW_POPUP);
  GtkWidget* frame = gtk_frame_new(nullptr);  // the thin border
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(frame), gtk_image_new_from_pixbuf(picture));
  gtk_container_add(GTK_CONTAINER(window_), frame);
  g_object_unref(picture);

  // Centred by the screen's size; a screen smaller than the picture cuts it at the edges.
  GdkRectangle screen{};
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  gdk_monitor_get_geometry(monitor ? monitor : gdk_display_get_monitor(display, 0), &screen);
  gtk_window_move(GTK_WINDOW(window_), screen.x + (screen.width - width) / 2,
                  screen.y + (screen.height - height) / 2);

  // Painted as soon as the loop runs: start-up runs it through its pauses, and a message box runs its own.
  gtk_widget_show_all(window_);
}

void SplashWindow::Paint() {
  if (!window_) return;
  // Mapping and the first draw each take a round trip to the X server.
  for (int round = 0; round < 2; ++round) {
    gdk_display_sync(gtk_widget_get_display(window_));
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  }
}

void SplashWindow::Lower() {
  if (window_) gdk_window_lower(gtk_widget_get_window(window_));
}

void SplashWindow::Destroy() {
  if (window_) gtk_widget_destroy(window_);
  window_ = nullptr;
}
