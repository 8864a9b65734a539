#pragma once
// A page the exam site opens in a new window (a link with target="_blank", window.open()): a fixed-size
// window of the program's own, above the exam window and destroyed with it. The caller connects the
// exam window's guards to the view and the window.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

// Makes the window around `view` (a view WebKit created for the page), sized as the page asked (else as
// the exam window) and captioned with the page's title. It is shown once WebKit says the page is ready,
// and destroyed when the page closes itself (window.close()).
GtkWidget* NewPageWindow(WebKitWebView* view, GtkWindow* examWindow);
