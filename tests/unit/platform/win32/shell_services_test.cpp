// The scorer's file queries and the bind probe against the real Windows shell and file system.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "platform/codepage.h"
#include "platform/desktop_folder.h"
#include "platform/file_attributes.h"
#include "platform/files.h"
#include "platform/net.h"
#include "platform/recycle_bin.h"
#include "platform/shortcut.h"
#include "support/temp_folder.h"
#include "unit/platform/shortcut_fixtures.h"
#include "unit/platform/win32/wine_paths.h"

namespace {

class ShellLinkFixtures : public testing::TestWithParam<LinkCase> {};

// The same table serves the byte parser's tests, so both ways of reading a link must agree on each
// target, including links to files that do not exist.
TEST_P(ShellLinkFixtures, GiveTheirTargetThroughIShellLink) {
  std::string target = "unchanged";
  std::string link = FromLinuxSide(std::string(EXAMHOST_SOURCE_DIR) + "/tests/fixtures/lnk/" + GetParam().file);
  ASSERT_TRUE(ResolveShortcut(link, target));
  EXPECT_EQ(target, GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(MadeByAShellLinkImplementation, ShellLinkFixtures, testing::ValuesIn(kLinkFixtures));

// Saves a shell link to `target` at `link` the way Windows' own shell does.
void SaveLink(const std::string& link, const std::string& target) {
  // COM has to be initialised on this thread before the link object can be created, and both
  // interfaces are released before it is shut down again.
  CoInitialize(nullptr);
  IShellLinkA* shellLink = nullptr;
  ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                            reinterpret_cast<void**>(&shellLink)));
  shellLink->SetPath(target.c_str());
  IPersistFile* file = nullptr;
  shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
  // IPersistFile takes only UTF-16 names, while the rest of the test works with ANSI paths. On
  // Windows both char16_t and the OLE character have 16 bits, which the cast relies on.
  std::u16string wide = AnsiToUtf16(link);
  EXPECT_HRESULT_SUCCEEDED(file->Save(reinterpret_cast<LPCOLESTR>(wide.c_str()), TRUE));
  file->Release();
  shellLink->Release();
  CoUninitialize();
}

TEST(ResolveShortcut, ReadsLinksTheShellMadeAndRefusesOtherFiles) {
  TempFolder folder;
  const std::string report = folder.Inside() + "\\" + Utf8ToAnsi("考生文件夹\\报告 1.txt");
  // The folder must exist before the report can be written into it.
  CreateDirectoryA((folder.Inside() + "\\" + Utf8ToAnsi("考生文件夹")).c_str(), nullptr);
  folder.Write("x", "");
  ASSERT_TRUE(ReplaceFileAtomically(report, "x"));
  SaveLink(folder.Inside() + "\\" + Utf8ToAnsi("报告.lnk"), report);
  ASSERT_TRUE(ReplaceFileAtomically(folder.Inside() + "\\garbage.lnk", "not a link at all"));

  std::string target;
  EXPECT_TRUE(ResolveShortcut(folder.Inside() + "\\" + Utf8ToAnsi("报告.lnk"), target));
  EXPECT_EQ(target, report);
  // Both refusals, a file that is no link and a missing file, must leave the target untouched.
  target = "unchanged";
  EXPECT_FALSE(ResolveShortcut(folder.Inside() + "\\garbage.lnk", target));
  EXPECT_FALSE(ResolveShortcut(folder.Inside() + "\\none.lnk", target));
  EXPECT_EQ(target, "unchanged");
}

// Deletes to the Recycle Bin as Explorer does.
bool DeleteToRecycleBin(const std::string& path) {
  std::string from = path + '\0';  // the list ends with two zero bytes
  SHFILEOPSTRUCTA operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  // FOF_ALLOWUNDO is what sends the file to the Recycle Bin; without it the file would be deleted
  // for good. The other flags keep dialogs away, which would stop an unattended run.
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  return SHFileOperationA(&operation) == 0;
}

TEST(IsInRecycleBin, FindsWhatTheShellDeletedByItsName) {
  TempFolder folder;
  const std::string name = Utf8ToAnsi("回收 报告.txt");
  ASSERT_TRUE(ReplaceFileAtomically(folder.Inside() + "\\" + name, "x"));
  ASSERT_TRUE(DeleteToRecycleBin(folder.Inside() + "\\" + name));
  EXPECT_FALSE(PathExists(folder.Inside() + "\\" + name));
  EXPECT_TRUE(IsInRecycleBin(name));
  // The whole name has to match: the first word of the deleted file's name is not enough, and an
  // empty name finds nothing.
  EXPECT_FALSE(IsInRecycleBin(Utf8ToAnsi("回收")));
  EXPECT_FALSE(IsInRecycleBin(""));
}

TEST(GetFileAttributeBits, ReadsTheBitsWindowsKeeps) {
  TempFolder folder;
  struct {
    const char* name;
    // SetFileAttributesA replaces the whole set, so each case that sets a bit names the archive
    // bit again. A file left as created already carries it.
    DWORD set;  // 0: left as created
    unsigned bits;
  } cases[] = {
      {"new.txt", 0, ATTRIBUTE_ARCHIVE},
      {"hidden.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE, ATTRIBUTE_HIDDEN | ATTRIBUTE_ARCHIVE},
      {"system.txt", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE, ATTRIBUTE_SYSTEM | ATTRIBUTE_ARCHIVE},
      {"locked.txt", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, ATTRIBUTE_READONLY | ATTRIBUTE_ARCHIVE},
  };
  for (const auto& c : cases) {
    std::string path = folder.Inside() + "\\" + c.name;
    ASSERT_TRUE(ReplaceFileAtomically(path, "x"));
    if (c.set) {
      ASSERT_TRUE(SetFileAttributesA(path.c_str(), c.set)) << c.name;
    }
    EXPECT_EQ(GetFileAttributeBits(path), c.bits) << c.name;
  }
  // The read-only bit is cleared because Windows refuses to delete such a file, and the temporary
  // folder has to be removed.
  SetFileAttributesA((folder.Inside() + "\\locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
  // A missing file must give 0, not the all-ones value Windows returns on failure, in which every
  // bit would seem set.
  EXPECT_EQ(GetFileAttributeBits(folder.Inside() + "\\none.txt"), 0u);
}

TEST(GetDesktopFolder, IsTheUsersExistingDesktop) {
  std::string desktop = GetDesktopFolder();
  ASSERT_FALSE(desktop.empty());
  // Paths are formed by adding a backslash and a name, so the folder must not end with one.
  EXPECT_NE(desktop.back(), '\\');
  EXPECT_TRUE(IsFolder(desktop));
  EXPECT_EQ(desktop.substr(desktop.find_last_of('\\') + 1), "Desktop");
}

// A socket of another program bound to `host` on a port the system chose, listening or not.
struct PortHolder {
  // The address keeps port 0, which lets bind choose a free port, and getsockname then reads back
  // the one it got. A test must check bound before it uses port.
  PortHolder(u_long host, bool listening) : socket_(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // INADDR_ANY and INADDR_LOOPBACK are in host byte order, so they are converted here.
    address.sin_addr.s_addr = htonl(host);
    int size = sizeof address;
    bound = bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 && (!listening || listen(socket_, 4) == 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  // Closing the socket gives the port back, which the test uses to see the probe change its
  // answer.
  ~PortHolder() { closesocket(socket_); }
  SOCKET socket_;
  bool bound = false;
  int port = 0;
};

TEST(CanBindPort, FalseWhileAnotherProgramHoldsThePortWhereTheServerListens) {
  // The second case never listens: a port that is merely bound must already count as taken.
  struct Case {
    const char* holder;
    u_long host;
    bool listening;
  } const cases[] = {{"all addresses, listening", INADDR_ANY, true},
                     {"127.0.0.1 only", INADDR_LOOPBACK, false},
                     {"127.0.0.1 only, listening", INADDR_LOOPBACK, true}};
  for (const Case& c : cases) {
    // The port outlives the inner block, so the same number can be probed again after the holder
    // has closed its socket.
    int port;
    {
      PortHolder holder(c.host, c.listening);
      ASSERT_TRUE(holder.bound) << c.holder;
      port = holder.port;
      EXPECT_FALSE(CanBindPort(port)) << c.holder;
    }
    EXPECT_TRUE(CanBindPort(port)) << c.holder << ", released";
  }
  // For bind, 0 means any free port, so it would succeed without proving anything.
  EXPECT_FALSE(CanBindPort(0));
  // Cut down to 16 bits, 70000 would become 4464, and the probe would answer for a different port.
  EXPECT_FALSE(CanBindPort(70000));
}

}  // namespace
