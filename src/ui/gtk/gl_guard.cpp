#include "ui/gtk/gl_guard.h"

#include <glib.h>

#include <optional>
#include <string>

namespace {

// GTK reads GDK_GL at gtk_init; the EGL loader reads its list of drivers at the process's first EGL call.
constexpr const char* kGtkGl = "GDK_GL";
constexpr const char* kEglVendors = "__EGL_VENDOR_LIBRARY_FILENAMES";

struct Saved {
  std::optional<std::string> gtkGl;
  std::optional<std::string> eglVendors;
};
Saved saved;
bool hidden = false;

std::optional<std::string> Current(const char* name) {
  const char* value = g_getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value)
    g_setenv(name, value->c_str(), TRUE);
  else
    g_unsetenv(name);
}

}  // namespace

void KeepGlOutOfTheProgram() {
  saved = {Current(kGtkGl), Current(kEglVendors)};
  g_setenv(kGtkGl, "disable", TRUE);
  g_setenv(kEglVendors, "/dev/null", TRUE);  // an empty list: no driver is loaded
  hidden = true;
}

void LetChildProcessesUseGl() {
  if (!hidden) return;
  Restore(kGtkGl, saved.gtkGl);
  Restore(kEglVendors, saved.eglVendors);
  hidden = false;
}
