// Looks at and works the exam host's windows from outside, as a candidate would, for the end-to-end tests
// under Wine (message box texts cannot be read from the X side):
//   window_probe box CAPTION [SECONDS]  waits up to SECONDS (60) for a message box captioned CAPTION, prints
//                                       its text
//   window_probe answer CAPTION BUTTON  presses ok, yes or no in that message box
//   window_probe state CAPTION          prints "iconic=<0|1> foreground=<0|1>" of the window (not a box)
//   window_probe minimize CAPTION       minimises the window
//   window_probe close CAPTION          the window's close button
// Texts are UTF-8. Exit status 1 when the window was not found.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Search {
  const wchar_t* caption;
  bool box;
  HWND found = nullptr;
};

bool IsMessageBox(HWND window) {
  return GetDlgItem(window, IDOK) || GetDlgItem(window, IDYES) || GetDlgItem(window, IDNO);
}

BOOL CALLBACK Visit(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  if (!IsWindowVisible(window) || std::wcscmp(caption, search.caption) != 0 || IsMessageBox(window) != search.box)
    return TRUE;
  search.found = window;
  return FALSE;
}

HWND Find(const wchar_t* caption, bool box, int seconds) {
  for (int waited = 0; waited <= seconds * 10; ++waited) {
    Search search{caption, box};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    Sleep(100);
  }
  return nullptr;
}

void PrintUtf8(const std::wstring& text) {
  int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
  std::printf("%s\n", utf8.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  std::wstring command = argv[1];
  bool box = command == L"box" || command == L"answer";
  int seconds = command == L"box" && argc > 3 ? _wtoi(argv[3]) : box ? 60 : 10;
  HWND window = Find(argv[2], box, seconds);
  if (!window) return 1;
  if (command == L"box") {
    wchar_t text[1024] = {};
    GetWindowTextW(GetDlgItem(window, 0xFFFF), text, 1024);
    PrintUtf8(text);
  } else if (command == L"answer" && argc > 3) {
    std::wstring button = argv[3];
    int id = button == L"yes" ? IDYES : button == L"no" ? IDNO : IDOK;
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
  } else if (command == L"state") {
    std::printf("iconic=%d foreground=%d\n", IsIconic(window) ? 1 : 0, GetForegroundWindow() == window ? 1 : 0);
  } else if (command == L"minimize") {
    ShowWindow(window, SW_MINIMIZE);
  } else if (command == L"close") {
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  } else {
    return 2;
  }
  return 0;
}
