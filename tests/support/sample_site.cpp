/*
 * Brings up a temporary exam site for a test and reads back what it stored. The constructor lays
 * out the install tree, writes a random port range into its configuration, starts the servers
 * through ExamHostApp and polls a page until it answers; the ports have to be written before the
 * start. Reports and Requests open the site's database afresh on each call, so they show its state
 * at that moment.
 */
#include "support/sample_site.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/exam_host_app.h"
#include "scoring/http_client.h"
#include "base/web_root.h"

namespace {

// Keeps a path with spaces as one shell word; the text itself must not contain a single quote.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Each site starts its port search at a random place, so that test programs running at the same time do
// not race for the same first port.
void SpreadPorts(const std::string& installFolder) {
  std::mt19937 random{std::random_device{}()};
  // The web range stays within 12000 to 20000 and the PHP range within 32000 to 39800, upper
  // limits included, so the two cannot overlap.
  int port = std::uniform_int_distribution(12000, 19800)(random);
  int phpPort = std::uniform_int_distribution(32000, 39600)(random);
  IniFile configuration = IniFile::Configuration(installFolder);
  configuration.WriteInt("server", "port", port);
  configuration.WriteInt("server", "max_port", port + 200);
  configuration.WriteInt("server", "php_port", phpPort);
  configuration.WriteInt("server", "max_php_port", phpPort + 200);
}

// A database that cannot be opened or a statement that does not compile gives an empty list, just
// like a table without rows.
template <typename Row>
std::vector<Row> Query(const std::string& database, const char* sql, Row (*read)(sqlite3_stmt*)) {
  std::vector<Row> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // Waits up to five seconds for a lock held by the site's pages instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
      while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(read(statement));
    sqlite3_finalize(statement);
  }
  // SQLite can return a handle even when opening fails, so it is closed on both paths; closing
  // null does nothing.
  sqlite3_close(db);
  return rows;
}

std::string Column(sqlite3_stmt* statement, int column) {
  // Read as a blob to get the stored bytes unconverted; NULL and zero-length values both become an
  // empty string.
  const void* bytes = sqlite3_column_blob(statement, column);
  return bytes ? std::string(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column)) : "";
}

}  // namespace

SampleSite::SampleSite() {
  std::string command = Quoted(std::string(EXAMHOST_SOURCE_DIR) + "/scripts/make-install-tree") + " " +
                        Quoted(EXAMHOST_BINARY_DIR) + " " + Quoted(folder_.Native());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("make-install-tree failed");
  SpreadPorts(InstallFolder());
  app_ = std::make_unique<ExamHostApp>(InstallFolder(), StartupTiming{50, 50, 100, 100, 0});
  if (int message = app_->StartWebServer())
    throw std::runtime_error("the servers did not start: message " + std::to_string(message));
  // Read only after the start, because the port search may have moved past the first port.
  app_->configuration->ReadInt("server", "port", port_);
  // Both processes run; wait until nginx listens and php-cgi answers.
  for (int attempt = 0; attempt < 200; ++attempt) {
    // An empty reply counts as not ready; 200 tries with 50 ms pauses allow at least ten seconds.
    if (!HttpGet("127.0.0.1", port_, "exam/height/700").empty()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  throw std::runtime_error("the start page does not answer");
}

SampleSite::~SampleSite() {
  ServerSupervisor watcher(InstallFolder());
  app_->CleanUp();
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Both images must be gone; the pauses add up to about two seconds.
    if (!watcher.FindProcess(NGINX_IMAGE) && !watcher.FindProcess(PHP_IMAGE)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A destructor should not throw, so the failure is recorded and the leftover processes are then
  // stopped.
  ADD_FAILURE() << "server processes are left running in " << folder_.Native();
  watcher.Stop();
}

std::string SampleSite::WebRoot() const { return ::WebRoot(InstallFolder()); }

std::vector<SiteReport> SampleSite::Reports() const {
  return Query<SiteReport>(folder_.Native() + "/server/data/exam.sqlite",
                           "SELECT bid, msg, rid, rs, score, type FROM reports ORDER BY id", [](sqlite3_stmt* s) {
                             // The column numbers follow the SELECT list, which matches the field
                             // order of SiteReport.
                             return SiteReport{Column(s, 0), Column(s, 1), Column(s, 2),
                                               Column(s, 3), Column(s, 4), Column(s, 5)};
                           });
}

std::vector<std::string> SampleSite::Requests() const {
  return Query<std::string>(folder_.Native() + "/server/data/exam.sqlite", "SELECT line FROM requests ORDER BY id",
                            [](sqlite3_stmt* s) { return Column(s, 0); });
}
