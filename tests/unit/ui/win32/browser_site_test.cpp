// What the exam window's browser host answers the WebBrowser control (Wine draws no page, so the host's
// objects are asked directly): the page's alert() and confirm() reach the candidate and the answer goes
// back, script errors raise no dialog, and the page is scaled on high-DPI screens.
#include "ui/win32/browser_site.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exec must be given this group for OLECMDID_SHOWSCRIPTERROR to be handled; the same command under
// GUID_NULL or no group is turned away.
constexpr GUID kDocHostCommandHandler = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

struct Shown {
  std::wstring text;
  UINT type;
};

class BrowserSiteTest : public testing::Test {
 protected:
  void SetUp() override {
    // The last callback stands in for the real message box: it records what would be shown and
    // returns answer_, read at the moment of the call, so a test can change the answer between two
    // messages.
    site_ = new BrowserSite(nullptr, [] { return false; }, [this](const wchar_t* text, UINT type) {
      shown_.push_back({text, type});
      return answer_;
    });
  }
  // Gives up the reference that came with new. Pointers from Ask carry references of their own,
  // which the tests release before they end.
  void TearDown() override { site_->Release(); }

  template <typename Interface>
  Interface* Ask() {
    // Starts as null so that a refused interface reaches the caller as null and its ASSERT_NE ends
    // the test before the pointer is used.
    Interface* found = nullptr;
    EXPECT_HRESULT_SUCCEEDED(site_->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(&found)));
    return found;
  }

  BrowserSite* site_ = nullptr;
  std::vector<Shown> shown_;
  int answer_ = IDOK;
};

TEST_F(BrowserSiteTest, ThePagesMessagesAreShownAndAnswered) {
  IDocHostShowUI* showUi = Ask<IDocHostShowUI>();
  ASSERT_NE(showUi, nullptr);
  struct Case {
    const wchar_t* text;
    DWORD type;
    int answer;
  };
  const Case cases[] = {{L"确定交卷吗？", MB_OKCANCEL | MB_ICONQUESTION, IDCANCEL},
                        {L"确定交卷吗？", MB_OKCANCEL | MB_ICONQUESTION, IDOK},
                        {L"已保存", MB_OK | MB_ICONEXCLAMATION, IDOK}};
  for (const Case& c : cases) {
    answer_ = c.answer;
    // -1 is none of the expected answers, so a ShowMessage that leaves the result unwritten fails
    // the comparison below.
    LRESULT result = -1;
    // ShowMessage takes a pointer to writable text, so the literal is copied first.
    std::wstring text = c.text;
    EXPECT_EQ(showUi->ShowMessage(nullptr, text.data(), nullptr, c.type, nullptr, 0, &result), S_OK)
        << "S_OK: the host showed it, the control shows nothing of its own";
    EXPECT_EQ(result, c.answer);
    ASSERT_FALSE(shown_.empty());
    EXPECT_EQ(shown_.back().text, c.text);
    EXPECT_EQ(shown_.back().type, c.type);
  }
  EXPECT_EQ(shown_.size(), 3u);
  showUi->Release();
}

TEST_F(BrowserSiteTest, ScriptErrorsGoOnWithoutADialog) {
  IOleCommandTarget* target = Ask<IOleCommandTarget>();
  ASSERT_NE(target, nullptr);
  VARIANT out;
  // Leaves the variant VT_EMPTY, so the VT_BOOL expected below can only have come from Exec.
  VariantInit(&out);
  EXPECT_EQ(target->Exec(&kDocHostCommandHandler, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, &out), S_OK);
  EXPECT_EQ(out.vt, VT_BOOL);
  EXPECT_EQ(out.boolVal, VARIANT_TRUE) << "go on running the page's scripts";
  // Other commands and groups keep the control's own handling.
  EXPECT_EQ(target->Exec(&kDocHostCommandHandler, OLECMDID_SHOWMESSAGE, 0, nullptr, nullptr),
            OLECMDERR_E_NOTSUPPORTED);
  // An unknown or null group has its own error code, distinct from that of an unhandled command in
  // the known group.
  EXPECT_EQ(target->Exec(&GUID_NULL, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, nullptr), OLECMDERR_E_UNKNOWNGROUP);
  EXPECT_EQ(target->Exec(nullptr, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, nullptr), OLECMDERR_E_UNKNOWNGROUP);
  EXPECT_TRUE(shown_.empty());
  target->Release();
}

TEST_F(BrowserSiteTest, ThePageIsScaledWithTheWindow) {
  IDocHostUIHandler* handler = Ask<IDocHostUIHandler>();
  ASSERT_NE(handler, nullptr);
  DOCHOSTUIINFO info{};
  // By COM convention the caller states the structure's size before the call.
  info.cbSize = sizeof info;
  ASSERT_EQ(handler->GetHostInfo(&info), S_OK);
  EXPECT_TRUE(info.dwFlags & DOCHOSTUIFLAG_DPI_AWARE);
  EXPECT_TRUE(info.dwFlags & DOCHOSTUIFLAG_NO3DBORDER);
  handler->Release();
}

}  // namespace
