#pragma once
// One read-only install serving every user of a machine. Its program folder holds a marker naming the
// template: the configuration, the servers and the site. At each start every user works in a copy of it
// of their own, the instance tree, which then stands in for the install folder: every file the program
// keeps beside itself (configuration, ports, site data, browser data, updates) is kept there. A writable
// install without the marker is used in place, as always.
#include <optional>
#include <string>
#include <string_view>

// The marker file in the program folder. Its first line names the template's data folder, absolute or
// relative to the program folder; its whole content identifies the template, so a changed marker (a
// package upgrade) refreshes every user's tree at their next start.
inline constexpr std::string_view TEMPLATE_MARKER_FILE = "instance-template";
// In the instance tree: the content of the marker its files were last copied from.
inline constexpr std::string_view TEMPLATE_STAMP_FILE = ".template-stamp";

// The XDG base folders a user's instance lives in, as the environment gives them (native paths).
struct XdgEnvironment {
  std::string home;
  std::string dataHome;    // XDG_DATA_HOME
  std::string stateHome;   // XDG_STATE_HOME
  std::string runtimeDir;  // XDG_RUNTIME_DIR
};
XdgEnvironment CurrentXdgEnvironment();

// Where one user's instance lives (native paths): the tree with the configuration, the site and its data,
// the servers' logs, and their temporary files (empty when the session has no runtime folder; they then
// stay in the tree). A relative or empty XDG value is ignored, as the XDG rules say.
struct InstanceFolders {
  std::string tree;     // $XDG_DATA_HOME/examhost, by default ~/.local/share/examhost
  std::string logs;     // $XDG_STATE_HOME/examhost, by default ~/.local/state/examhost
  std::string runtime;  // $XDG_RUNTIME_DIR/examhost
};
InstanceFolders ResolveInstanceFolders(const XdgEnvironment& environment);

// The template a program folder serves from (inside paths); nullopt when the folder is an install tree to
// use in place: no marker and writable. A read-only folder without the marker is its own template.
struct InstallTemplate {
  std::string dataFolder;
  std::string stamp;
};
std::optional<InstallTemplate> FindInstallTemplate(const std::string& programFolder);

// Whether a file of the template (path relative to it) belongs to the user once copied: the configuration
// and the site's data, which a refresh keeps. Every other file is the program's and is replaced.
bool IsUserFile(const std::string& relative);

// Creates the user's tree from the template, or refreshes it when the template changed: program-owned
// files replaced, the user's kept (the configuration taking the template's version), the programs linked
// in. At every call, links the servers' logs and temporary folders out to their XDG folders. Returns an
// empty text, or what failed with the path.
std::string PrepareInstanceTree(const std::string& programFolder, const InstallTemplate& source,
                                const InstanceFolders& folders);

// At the start of a program: when its folder is a template, prepares the user's tree and makes it the
// install folder (SetInstallFolder). False, with one line on standard error, when the tree could not be made.
bool UseInstanceTreeIfTemplate();
