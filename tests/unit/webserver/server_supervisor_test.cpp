/*
 * Checks that nginx and PHP are started in their own folders with the right arguments and
 * environment. Shell scripts take the place of both servers and write down how they were called,
 * and the test polls for those records because the scripts run as separate processes.
 */
#include "webserver/server_supervisor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "support/temp_folder.h"

namespace {

// A server program that writes its folder, arguments and FastCGI settings to a file and ends.
void Recorder(const TempFolder& install, const std::string& folder, const std::string& program) {
  // The record is written to a relative path, so finding it in the program's folder also proves
  // the working directory.
  std::string path = install.Write("server/" + folder + "/" + program,
                                   "#!/bin/sh\necho \"$(pwd)|$*|$PHP_FCGI_MAX_REQUESTS|$PHP_FCGI_CHILDREN\" > " +
                                       program + ".call\n");
  chmod(path.c_str(), 0755);
}

std::string Call(const TempFolder& install, const std::string& folder, const std::string& program) {
  // Waits up to 5 s (250 times 20 ms); an empty text means that no record appeared.
  for (int i = 0; i < 250; ++i) {
    std::string call = install.Read("server/" + folder + "/" + program + ".call");
    if (!call.empty()) return call;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return "";
}

TEST(ServerSupervisor, LaunchesBothServersInTheirFoldersWithTheirArguments) {
#ifdef _WIN32
  GTEST_SKIP() << "uses shell-script servers; Windows launches are tested with a real program in platform/win32/";
#endif
  TempFolder install;
  install.Write("conf/global.ini", "[webserver]\npath=server\n");
  Recorder(install, "nginx", "nginx");
  Recorder(install, "php", "php-cgi");
  ServerSupervisor supervisor(install.Inside());
  EXPECT_TRUE(supervisor.Start());
  EXPECT_TRUE(supervisor.nginxStarted && supervisor.phpStarted);
  const std::string nginx = install.Native() + "/server/nginx";
  // The two FastCGI variables are empty for nginx, hence the bare bars at the end.
  EXPECT_EQ(Call(install, "nginx", "nginx"), nginx + "|-p " + nginx + "/ -c ./conf/nginx.conf||\n");
  // Without a php_port setting the port is 30001.
  EXPECT_EQ(Call(install, "php", "php-cgi"),
            install.Native() + "/server/php|-b 127.0.0.1:30001 -c php.ini|0|2\n");

  install.Write("conf/global.ini", "[webserver]\npath=server\n[server]\nphp_port=30777\n");
  // Emptied so that Call waits for the second launch instead of returning the first record.
  install.Write("server/php/php-cgi.call", "");
  // Marks PHP alone as not running, so the next Start launches it again, now with the new port.
  supervisor.phpStarted = false;
  supervisor.Start();
  EXPECT_NE(Call(install, "php", "php-cgi").find("|-b 127.0.0.1:30777 -c php.ini|"), std::string::npos);
}

}  // namespace
