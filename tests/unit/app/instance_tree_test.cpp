/*
 * Checks how a user's instance tree is made from a packaged install: where its folders lie, which
 * files belong to the user and what a restart or an upgrade leaves behind. PackageInstall lays out
 * programs with a marker and, apart from them, the template's data. FindInstallTemplate reads that
 * layout and PrepareInstanceTree fills folders below a second temporary folder. The long test
 * repeats this pair on the same folders, so each stage builds on the files left by the one before.
 */
#include "app/instance_tree.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(InstanceTree, FoldersFollowTheXdgRules) {
  // The environment values are the home, data, state and runtime folders, in that order. With the
  // last three empty, data and state fall back to places below home, while runtime has no fallback
  // and stays empty.
  const struct {
    XdgEnvironment environment;
    InstanceFolders expected;
  } cases[] = {
      {{"/home/a", "", "", ""}, {"/home/a/.local/share/examhost", "/home/a/.local/state/examhost", ""}},
      {{"/home/a", "/d", "/s", "/run/user/7"}, {"/d/examhost", "/s/examhost", "/run/user/7/examhost"}},
      // Relative values are ignored.
      {{"/home/a", "d", "s", "r"}, {"/home/a/.local/share/examhost", "/home/a/.local/state/examhost", ""}},
  };
  for (const auto& c : cases) {
    InstanceFolders folders = ResolveInstanceFolders(c.environment);
    EXPECT_EQ(folders.tree, c.expected.tree);
    EXPECT_EQ(folders.logs, c.expected.logs);
    EXPECT_EQ(folders.runtime, c.expected.runtime);
  }
}

// Matching goes by whole names: global.ini-dist and server\database begin like user paths but are
// not user files.
TEST(InstanceTree, UserFilesAreTheConfigurationAndTheSiteData) {
  EXPECT_TRUE(IsUserFile("conf\\global.ini"));
  EXPECT_TRUE(IsUserFile("server\\data\\exam.sqlite"));
  EXPECT_FALSE(IsUserFile("conf\\global.ini-dist"));
  EXPECT_FALSE(IsUserFile("server\\nginx\\html\\index.php"));
  EXPECT_FALSE(IsUserFile("server\\database"));
}

TEST(InstanceTree, WritableTreeWithoutMarkerIsUsedInPlace) {
  TempFolder install;
  install.Write("conf/global.ini", "[version]\nversion=1\n");
  EXPECT_FALSE(FindInstallTemplate(install.Inside()));
}

// A package install: programs in one folder with the marker, the template's data in another.
struct PackageInstall {
  TempFolder root;
  PackageInstall(const std::string& version, const std::string& page) {
    root.Write("lib/examhost/examhost", "program");
    // The first line leads from the program folder to the template, here from lib/examhost to
    // share/examhost. The second is the version, and Upgrade changes it to bring about a new copy.
    root.Write("lib/examhost/instance-template", "../../share/examhost\n" + version + "\n");
    root.Write("share/examhost/conf/global.ini",
               "[server]\nport=10000\n[webserver]\npath=server\nwebserver=nginx\n[version]\nversion=" + version + "\n");
    root.Write("share/examhost/server/nginx/html/index.php", page);
    // Write makes folders only as parents of files, so the empty data folder is made here. The
    // test expects it in the copied tree too.
    fs::create_directories(root.Native() + "/share/examhost/server/data");
  }
  std::string Programs() const { return root.Inside() + "\\lib\\examhost"; }
  void Upgrade(const std::string& version, const std::string& page) {
    root.Write("lib/examhost/instance-template", "../../share/examhost\n" + version + "\n");
    // The new ini has no port, so a port found after the upgrade can only come from the user's
    // file.
    root.Write("share/examhost/conf/global.ini", "[webserver]\npath=server\n[version]\nversion=" + version + "\n");
    root.Write("share/examhost/server/nginx/html/index.php", page);
  }
};

TEST(InstanceTree, FirstStartCopiesAndUpgradeKeepsTheUsersFiles) {
  PackageInstall package("1.0", "v1");
  TempFolder user;
  InstanceFolders folders{user.Native() + "/data/examhost", user.Native() + "/state/examhost",
                          user.Native() + "/run/examhost"};
  // An empty result means success. ASSERT_TRUE leaves only this lambda, before the empty optional
  // would be dereferenced.
  auto prepare = [&] {
    std::optional<InstallTemplate> source = FindInstallTemplate(package.Programs());
    ASSERT_TRUE(source);
    EXPECT_EQ(PrepareInstanceTree(package.Programs(), *source, folders), "");
  };

  prepare();
  EXPECT_EQ(user.Read("data/examhost/server/nginx/html/index.php"), "v1");
  EXPECT_TRUE(fs::is_directory(folders.tree + "/server/data"));
  // The program is linked instead of copied. The logs and temp links below lead out of the tree,
  // to the state and runtime folders.
  EXPECT_EQ(fs::read_symlink(folders.tree + "/examhost"), package.root.Native() + "/lib/examhost/examhost");
  EXPECT_FALSE(fs::exists(folders.tree + "/instance-template"));
  EXPECT_EQ(fs::read_symlink(folders.tree + "/server/nginx/logs"), folders.logs + "/nginx");
  EXPECT_EQ(fs::read_symlink(folders.tree + "/server/nginx/temp"), folders.runtime + "/nginx-temp");

  // The user's configuration and data, and files of their own.
  std::string configuration = user.Inside() + "\\data\\examhost\\conf\\global.ini";
  // This replaces the template's port 10000, so that the user's value can be told from the copied
  // one.
  ASSERT_TRUE(IniFile(configuration).WriteInt("server", "port", 12345));
  user.Write("data/examhost/server/data/exam.sqlite", "answers");
  user.Write("data/examhost/webdata/cookies", "cookies");

  // Without a new marker nothing is copied again; the runtime folder, emptied at logout, is made again.
  package.root.Write("share/examhost/server/nginx/html/index.php", "changed in place");
  fs::remove_all(folders.runtime);
  prepare();
  EXPECT_EQ(user.Read("data/examhost/server/nginx/html/index.php"), "v1");
  EXPECT_TRUE(fs::is_directory(folders.runtime + "/nginx-temp"));

  package.Upgrade("2.0", "v2");
  prepare();
  EXPECT_EQ(user.Read("data/examhost/server/nginx/html/index.php"), "v2");
  // Port 12345 beside version 2.0 shows that the two ini files are merged: the user's port stays
  // and the template's version comes in.
  EXPECT_EQ(ReadIniInt(configuration, "server", "port", 0), 12345);
  EXPECT_EQ(ReadIniString(configuration, "version", "version", "", 64), "2.0");
  EXPECT_EQ(user.Read("data/examhost/server/data/exam.sqlite"), "answers");
  EXPECT_EQ(user.Read("data/examhost/webdata/cookies"), "cookies");
}

}  // namespace
