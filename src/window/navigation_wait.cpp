#include "window/navigation_wait.h"

#include <memory>

bool DecideNavigationNow(ExamWindowController& controller, const std::string& url,
                         const std::function<bool()>& pumpOnce) {
  // Shared with the controller, which may still hold the callback when the loop ends first.
  auto decision = std::make_shared<int>(-1);
  controller.OnBeforeNavigate(url, [decision](bool load) { *decision = load ? 1 : 0; });
  while (*decision < 0)
    if (!pumpOnce()) return false;
  return *decision == 1;
}
