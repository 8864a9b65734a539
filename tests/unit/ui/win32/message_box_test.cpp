// The Windows shell's message boxes show the string table's Unicode texts: they must be the program's
// fixed texts, byte for byte once converted to the ANSI code page, and what follows a numbered message
// (the folder of message 136) is kept.
#include <gtest/gtest.h>

#include "base/texts.h"
#include "ui/win32/message_box.h"
#include "ui/win32/wide_text.h"

TEST(Win32MessageBox, StringTableHoldsTheFixedTexts) {
  for (int id : {MSG_CLOSE_CONFIRM, MSG_PORTS_BUSY, MSG_UPDATE_PROMPT, MSG_SERVER_FOLDER_MISSING, MSG_CONFIG_MISSING,
                 MSG_SERVER_NOT_STARTED}) {
    std::wstring shown = MessageBoxText(MessageString(id));
    ASSERT_FALSE(shown.empty()) << id;
    EXPECT_EQ(AnsiFromWide(shown.data(), shown.size()), MessageString(id)) << id;
  }
}

TEST(Win32MessageBox, TextAfterANumberedMessageIsKept) {
  std::string folder = AnsiText("：C:\\考试\\server\\nginx\\conf\\");
  std::wstring shown = MessageBoxText(MessageString(MSG_SERVER_FOLDER_MISSING) + folder);
  EXPECT_EQ(shown, MessageBoxText(MessageString(MSG_SERVER_FOLDER_MISSING)) + WideFromUtf8("：C:\\考试\\server\\nginx\\conf\\"));
  EXPECT_EQ(MessageBoxText(AnsiText(OPEN_FILE_FAILED)), WideFromUtf8(OPEN_FILE_FAILED));
}
