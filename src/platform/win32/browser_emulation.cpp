/*
 * Registers the running executable by writing its bare file name as a value under the per-user
 * feature key.
 */
#include "platform/win32/browser_emulation.h"

#include <windows.h>

namespace {

constexpr wchar_t kFeatureKey[] =
    L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";

}  // namespace

bool UseNewestBrowserMode() {
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut, which could register a wrong name.
  if (length == 0 || length >= MAX_PATH) return false;
  const wchar_t* name = path;
  // Moves name past each separator, so C:\app\host.exe ends as host.exe.
  for (const wchar_t* c = path; *c; ++c)
    if (*c == L'\\' || *c == L'/') name = c + 1;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kFeatureKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  DWORD mode = NEWEST_BROWSER_MODE;
  bool written = RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode), sizeof mode) ==
                 ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}
