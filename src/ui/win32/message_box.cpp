/*
 * Shows the program's modal boxes. Both box functions pass their text through MessageBoxText,
 * which tries the numbered messages in order: the first one that begins the text is replaced by
 * its string-table wording, and a text that matches none is converted whole.
 */
#include "ui/win32/message_box.h"

#include "base/texts.h"
#include "ui/win32/wide_text.h"

namespace {

constexpr int kNumberedMessages[] = {MSG_CLOSE_CONFIRM,         MSG_PORTS_BUSY,     MSG_UPDATE_PROMPT,
                                     MSG_SERVER_FOLDER_MISSING, MSG_CONFIG_MISSING, MSG_SERVER_NOT_STARTED};

// With a buffer size of 0, LoadStringW stores a pointer to the resource itself. That text need not
// end in a null, so the returned length bounds the copy; a missing string gives an empty result.
std::wstring LoadWideString(int id) {
  const wchar_t* text = nullptr;
  int length = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

}  // namespace

std::wstring MessageBoxText(const std::string& text) {
  for (int id : kNumberedMessages) {
    std::string message = MessageString(id);
    std::wstring resource = LoadWideString(id);
    // A text shorter than the message simply doesn't match, as compare() stops at its end.
    if (!resource.empty() && text.compare(0, message.size(), message) == 0)
      return resource + WideFromAnsi(std::string_view(text).substr(message.size()));
  }
  return WideFromAnsi(text);
}

void ShowMessageBox(HWND owner, const std::string& text) {
  // Without an owner the box comes above the splash picture, which stays on screen behind it.
  UINT style = MB_OK | MB_ICONWARNING | (owner ? 0 : MB_SETFOREGROUND | MB_TOPMOST);
  MessageBoxW(owner, MessageBoxText(text).c_str(), WideFromUtf8(APP_TITLE).c_str(), style);
}

bool AskYesNoBox(HWND owner, const std::string& text, const std::string& caption) {
  return MessageBoxW(owner, MessageBoxText(text).c_str(), MessageBoxText(caption).c_str(),
                     MB_YESNO | MB_ICONQUESTION) == IDYES;
}
