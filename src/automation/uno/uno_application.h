#pragma once
// The shared state of one office session: every object of the session holds it, and a call after the
// session's office has ended raises AutomationError instead of touching a dead bridge.
#include <memory>

#include "automation/uno/office_instance.h"

struct UnoApplication {
  std::unique_ptr<OfficeInstance> office;

  template <typename Call>
  auto Guarded(Call call) -> decltype(call()) {
    if (!office) throw AutomationError("the office has quit");
    return office->Guarded(call);
  }
};
