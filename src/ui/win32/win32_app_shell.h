#pragma once
// The application object's shell on Win32.
#include <utility>

#include "app/app_shell.h"
#include "scorers/scorer_entry.h"
#include "ui/win32/splash_window.h"

class Win32AppShell : public AppShell {
 public:
  // A hand-in in the exam window scores with `scorers`.
  explicit Win32AppShell(ScorerContext scorers) : scorers_(std::move(scorers)) {}

  void ShowSplash() override { splash_.Show(); }
  void DestroySplash() override { splash_.Destroy(); }
  void RunEventsFor(int milliseconds) override;
  void ShowMessage(const std::string& text) override;
  // On Windows the second start activates the window itself; the window looks once into the instance
  // channel for a request made while it did not exist yet.
  bool RunExamWindow(ServerSupervisor& supervisor, int instanceChannel, UpdateReadyRelay& relay) override;

 private:
  ScorerContext scorers_;
  SplashWindow splash_;
};
