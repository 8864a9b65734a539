#pragma once
// The application object's shell on GTK.
#include <utility>

#include "app/app_shell.h"
#include "scorers/scorer_entry.h"
#include "ui/gtk/splash_window.h"
#include <webkit2/webkit2.h>

class GtkAppShell : public AppShell {
 public:
  // A hand-in in the exam window scores with `scorers`.
  explicit GtkAppShell(ScorerContext scorers) : scorers_(std::move(scorers)) {}

  void ShowSplash() override;
  void DestroySplash() override;
  void ShowMessage(const std::string& text) override;
  // The first call also starts the exam web view, so that WebKit starts up beside the servers.
  void RunEventsFor(int milliseconds) override;
  bool RunExamWindow(ServerSupervisor& supervisor, int instanceChannel, UpdateReadyRelay& relay) override;

 private:
  void StartView();

  ScorerContext scorers_;
  SplashWindow splash_;
  WebKitWebView* view_ = nullptr;
};
