#include "webserver/server_supervisor.h"

#include <vector>

#include "base/mbcs.h"
#include "platform/files.h"
#include "platform/net.h"
#include "webserver/port_allocation.h"

namespace {

// A php-cgi master may start a new worker while its workers are being killed; a few passes get them all.
constexpr int kKillPasses = 3;

// Lower-case ASCII letters only, stepping over double-byte characters, whose second byte may be a letter.
std::string FoldCase(const std::string& text) {
  std::string folded = text;
  for (size_t i = 0; i < folded.size(); ++i) {
    if (IsLeadByte(folded[i])) {
      ++i;
    } else if (folded[i] >= 'A' && folded[i] <= 'Z') {
      folded[i] = static_cast<char>(folded[i] - 'A' + 'a');
    }
  }
  while (!folded.empty() && folded.back() == '\\') folded.pop_back();
  return folded;
}

// True when `path` is `folder` or lies below it (Windows paths compare without regard to case).
bool LiesIn(const std::string& path, const std::string& folder) {
  if (path.empty()) return false;
  std::string p = FoldCase(path), f = FoldCase(folder);
  return p == f || (p.size() > f.size() && p.compare(0, f.size(), f) == 0 && p[f.size()] == '\\');
}

// The prefix is the nginx folder itself, so that every relative path of nginx.conf resolves inside it.
// nginx for Windows reads its prefix in the ANSI code page but opens files by converting their names from
// UTF-8, so an absolute prefix in a folder with a Chinese name opens nothing there: it is given relative,
// and the system resolves it against the working folder (the nginx folder), whatever that folder is named.
std::string NginxPrefix([[maybe_unused]] const std::string& folder) {
#ifdef _WIN32
  return "./";
#else
  return NativePath(folder + "\\");
#endif
}

}  // namespace

Server::Server(const std::string& installFolder) : configuration_(IniFile::Configuration(installFolder)) {}

ServerSupervisor::ServerSupervisor(const std::string& installFolder) : Server(installFolder) { Init(); }

int ServerSupervisor::Init() {
  nginxStarted = false;
  phpStarted = false;
  path_.clear();
  if (configuration_.Exists()) configuration_.ReadString("webserver", "path", path_, 260);
  return 0;
}

std::string ServerSupervisor::BaseFolder() const { return configuration_.InstallFolder() + "\\" + path_; }

bool ServerSupervisor::Start() {
  std::string base = BaseFolder();
  if (!nginxStarted) {
    std::string folder = base + "\\nginx";
    nginxLaunch_ =
        LaunchHidden(NGINX_IMAGE, {"-p", NginxPrefix(folder), "-c", "./conf/nginx.conf"}, folder, {}).error();
    nginxStarted = true;
  }
  if (!phpStarted) {
    int phpPort = ConfiguredPhpPort(configuration_);
    // Without these, php-cgi ends itself after 500 requests and the site fails until it is relaunched.
    std::vector<std::string> environment{"PHP_FCGI_MAX_REQUESTS=0"};
#ifndef _WIN32
    environment.push_back("PHP_FCGI_CHILDREN=2");  // a master that keeps its workers alive (not on Windows)
#endif
    // php.ini is named relative to the working folder (the php folder) for the same reason as nginx's prefix.
    phpLaunch_ = LaunchHidden(PHP_IMAGE, {"-b", "127.0.0.1:" + std::to_string(phpPort), "-c", "php.ini"},
                              base + "\\php", environment)
                     .error();
    phpStarted = true;
  }
  return true;
}

std::vector<std::string> ServerSupervisor::LaunchFailures() const {
  std::vector<std::string> lines;
  if (nginxLaunch_) lines.push_back("nginx could not be started: " + nginxLaunch_.message());
  if (phpLaunch_) lines.push_back("php-cgi could not be started: " + phpLaunch_.message());
  return lines;
}

bool ServerSupervisor::Stop() {
  for (const char* image : {NGINX_IMAGE, PHP_IMAGE}) {
    for (int pass = 0; pass < kKillPasses; ++pass) {
      bool killed = false;
      for (const ProcessEntry& process : FindProcessesByImage(image))
        if (Owns(process)) killed = KillProcess(process.id) || killed;
      if (!killed) break;
    }
  }
  return true;
}

int ServerSupervisor::FindProcess(const std::string& imageName) const {
  for (const ProcessEntry& process : FindProcessesByImage(imageName))
    if (Owns(process)) return process.id;
  return 0;
}

bool ServerSupervisor::CheckHealth() {
  bool nginxRuns = FindProcess(NGINX_IMAGE) != 0;
  if (!nginxRuns) nginxStarted = false;
  bool phpRuns = FindProcess(PHP_IMAGE) != 0;
  if (!phpRuns) phpStarted = false;
  return nginxRuns && phpRuns;
}

bool ServerSupervisor::Answering() const {
  return PortAnswers(ConfiguredPort(configuration_)) && PortAnswers(ConfiguredPhpPort(configuration_));
}

bool ServerSupervisor::Owns(const ProcessEntry& process) const {
  std::string base = BaseFolder();
  return LiesIn(process.executable, base) || LiesIn(process.folder, base);
}
