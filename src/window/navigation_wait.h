#pragma once
// For a shell whose browser asks before each navigation and wants the answer at once (the WebBrowser
// control's BeforeNavigate2 with its Cancel argument): the navigation waits in the event, the window's
// loop running on through `pumpOnce`, until the controller has decided. So a hand-in's navigation loads
// as it was made (form data, target frame) once the reports were posted.
#include <functional>
#include <string>

#include "window/exam_window_controller.h"

// Whether the navigation to `url` (ANSI code page) loads. A navigation that comes during a hand-in is held
// by the controller and handled in turn once it has ended, so a second click of the hand-in link runs a
// second hand-in after the first instead of being lost. `pumpOnce` handles one event of the window's loop
// and returns false when the loop is ending: the navigation then does not load.
bool DecideNavigationNow(ExamWindowController& controller, const std::string& url,
                         const std::function<bool()>& pumpOnce);
