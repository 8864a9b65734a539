#pragma once
// What the application object's start-up asks of the toolkit shell (src/ui/): the splash, the start-up
// messages and the exam window. Texts are in the ANSI code page.
#include <string>

#include "platform/sleep.h"

class ServerSupervisor;
class UpdateReadyRelay;

class AppShell {
 public:
  virtual ~AppShell() = default;
  // Shows the splash picture and paints it at once: it is on screen before start-up goes on.
  virtual void ShowSplash() = 0;
  virtual void DestroySplash() = 0;
  // Runs the toolkit's events for `milliseconds`. Start-up spends its pauses waiting for the servers this
  // way, so that the exam window and its browser get ready meanwhile (the window is shown only once the
  // servers answer). Without a loop to run, the thread sleeps.
  virtual void RunEventsFor(int milliseconds) { SleepMs(milliseconds); }
  // An OK-only message box owned by no window.
  virtual void ShowMessage(const std::string& text) = 0;
  // Creates the exam window and runs it until it ends; its watchdog keeps `supervisor`'s servers running.
  // `instanceChannel` is the claimed single-instance
  // channel (-1 for none) on which the window answers second starts; the update thread's report arrives
  // through `relay`. False when the window could not be made (its message was shown): start-up then ends
  // as after a failed start, with the servers stopped and exit code -1.
  virtual bool RunExamWindow(ServerSupervisor& supervisor, int instanceChannel, UpdateReadyRelay& relay) = 0;
};
