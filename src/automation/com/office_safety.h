#pragma once
// What a Word or Excel started for scoring is told before it opens a candidate's file: run no macro of
// any document (AutomationSecurity = msoAutomationSecurityForceDisable) and show no alert (DisplayAlerts
// off), since nobody could answer one in a hidden instance and the question would hang until the call's
// bound. An office that refuses a setting (a compatible suite without the member) still scores: the
// setting is skipped.
#include "automation/automation_error.h"
#include "automation/com/com_members.h"

inline constexpr int MSO_AUTOMATION_SECURITY_FORCE_DISABLE = 3;

// Puts `value` (an ARG_* code and the value) into `member` of the application; a refusal is skipped.
template <typename Value>
void PutSetting(ComOfficeInstance& instance, const ComMember& member, const char* argType, Value value) {
  AutomationObject& application = instance.Application();
  try {
    instance.Call(application, member,
                  [&](DISPID id) { application.Invoke(id, INVOKE_PUT, VT_EMPTY, nullptr, argType, value); });
  } catch (const AutomationError&) {
  }
}
