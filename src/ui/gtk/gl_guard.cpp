#include "ui/gtk/gl_guard.h"

#include <glib.h>

#include <optional>
#include <string>

namespace {

// GTK reads GDK_GL at gtk_init; Mesa looks for its drivers in LIBGL_DRIVERS_PATH when a display opens.
constexpr const char* kGtkGl = "GDK_GL";
constexpr const char* kMesaDrivers = "__EGL_VENDOR_LIBRARY_FILENAMES";

struct Saved {
  std::optional<std::string> gtkGl;
  std::optional<std::string> mesaDrivers;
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
  saved = {Current(kGtkGl), Current(kMesaDrivers)};
  g_setenv(kGtkGl, "disable", TRUE);
  g_setenv(kMesaDrivers, "/dev/null", TRUE);  // no driver is found, so none is loaded
  hidden = true;
}

void LetChildProcessesUseGl() {
  if (!hidden) return;
  Restore(kGtkGl, saved.gtkGl);
  Restore(kMesaDrivers, saved.mesaDrivers);
  hidden = false;
}
