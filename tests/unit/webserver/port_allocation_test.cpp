/*
 * Checks how a web port and a FastCGI port are chosen and written into the include files nginx
 * reads. Each test looks for ports that are really free, blocks some of them with listening
 * sockets, writes a configuration around those numbers and runs AllocatePorts. The outcome is read
 * from the return code, port.conf, php_port.conf and the configuration file.
 */
#include "webserver/port_allocation.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <vector>

#include "base/ini_file.h"
#include "platform/net.h"
#include "support/temp_folder.h"

namespace {

#ifdef _WIN32
using Socket = SOCKET;
void CloseSocket(Socket socket) { closesocket(socket); }
#else
using Socket = int;
void CloseSocket(Socket socket) { close(socket); }
#endif

// Holds ports busy the way another program would: a socket listening on the port on all addresses.
class BusyPorts {
 public:
  BusyPorts(int first, int count) {
#ifdef _WIN32
    // Winsock needs a successful start before the first socket call; the destructor's WSACleanup
    // is its counterpart.
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
#endif
    for (int port = first; port < first + count; ++port) {
      Socket socket = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<uint16_t>(port));
      if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket, 1) != 0)
        ADD_FAILURE() << "port " << port;
      // Kept even when bind or listen failed, so that the destructor closes it as well.
      sockets_.push_back(socket);
    }
  }
  ~BusyPorts() {
    for (Socket socket : sockets_) CloseSocket(socket);
#ifdef _WIN32
    WSACleanup();
#endif
  }

 private:
  std::vector<Socket> sockets_;
};

// The first of `count` consecutive free ports at or after `from`. Callers search below the system's
// ephemeral range (32768 and up), where the outgoing connections of tests running alongside could take a
// port between this search and its use.
int FreeRun(int from, int count) {
  for (int start = from; start < 60000; ++start) {
    // Counts the free ports from start on. If 21000 and 21001 are free and 21002 is busy, a search
    // for three stops at n = 2, moves start to 21002, and the loop's own step goes on at 21003,
    // past the busy port.
    int n = 0;
    while (n < count && CanBindPort(start + n)) ++n;
    if (n == count) return start;
    start += n;
  }
  // 0 means that no run was found.
  return 0;
}

class AllocatePortsTest : public ::testing::Test {
 protected:
  // Writing the empty nginx.conf also creates the conf folder, without which AllocatePorts would
  // report a missing server folder.
  void SetUp() override { install.Write("server/nginx/conf/nginx.conf", ""); }
  // Replaces the whole configuration file. The given lines land in [server], the last section, and
  // keys left out fall back to the defaults.
  IniFile Configure(const std::string& server) {
    install.Write("conf/global.ini", "[webserver]\npath=server\nwebserver=nginx\n[server]\n" + server);
    return IniFile::Configuration(install.Inside());
  }
  std::string Conf(const std::string& name) { return install.Read("server/nginx/conf/" + name); }
  std::string Ini() { return install.Read("conf/global.ini"); }

  TempFolder install;
};

TEST_F(AllocatePortsTest, FreeFirstPortsWriteTheIncludeFilesAndLeaveTheConfigurationAlone) {
  int web = FreeRun(21000, 1), php = FreeRun(27000, 1);
  std::string server = "port=" + std::to_string(web) + "\nphp_port=" + std::to_string(php) + "\n";
  IniFile configuration = Configure(server);
  std::string before = Ini();
  EXPECT_EQ(AllocatePorts(configuration), PORTS_READY);
  EXPECT_EQ(Conf("port.conf"), "listen\t127.0.0.1:" + std::to_string(web) + ";");
  EXPECT_EQ(Conf("php_port.conf"), "fastcgi_pass   127.0.0.1:" + std::to_string(php) + ";");
  EXPECT_EQ(Ini(), before);
}

TEST_F(AllocatePortsTest, ABusyPortMovesOnAndIsWrittenBack) {
  // Two free ports in a row: the first gets blocked and the second is where the search must end.
  int web = FreeRun(22000, 2), php = FreeRun(28000, 2);
  BusyPorts busy(web, 1), busyPhp(php, 1);
  IniFile configuration =
      Configure("port=" + std::to_string(web) + "\nphp_port=" + std::to_string(php) + "\n");
  EXPECT_EQ(AllocatePorts(configuration), PORTS_READY);
  EXPECT_EQ(Conf("port.conf"), "listen\t127.0.0.1:" + std::to_string(web + 1) + ";");
  EXPECT_EQ(Conf("php_port.conf"), "fastcgi_pass   127.0.0.1:" + std::to_string(php + 1) + ";");
  // Reading through the same object shows that the ports moved to were saved.
  int port = 0, phpPort = 0;
  configuration.ReadInt("server", "port", port);
  configuration.ReadInt("server", "php_port", phpPort);
  EXPECT_EQ(port, web + 1);
  EXPECT_EQ(phpPort, php + 1);
}

// The web range always ends 200 above its start, whatever max_port says; the FastCGI range ends 200
// above max_php_port.
TEST_F(AllocatePortsTest, TheTwoUpperBoundsAreSettledDifferently) {
  int web = FreeRun(23000, 202), php = FreeRun(29000, 203);
  // Blocks web to web+200, the whole web range. web+201 is free and below max_port, yet must not
  // be found. On the FastCGI side php to php+201 are blocked, so with max_php_port at php+2 the
  // only free port in range is the last one, php+202.
  BusyPorts busyWeb(web, 201), busyPhp(php, 202);
  IniFile beyondWebRange = Configure("port=" + std::to_string(web) + "\nmax_port=" + std::to_string(web + 500) + "\n");
  EXPECT_EQ(AllocatePorts(beyondWebRange), PORTS_BUSY);

  // The web port is set to the free web+201, so that the search gets as far as the FastCGI range.
  IniFile phpRange = Configure("port=" + std::to_string(web + 201) + "\nphp_port=" + std::to_string(php) +
                               "\nmax_php_port=" + std::to_string(php + 2) + "\n");
  EXPECT_EQ(AllocatePorts(phpRange), PORTS_READY);
  EXPECT_EQ(Conf("php_port.conf"), "fastcgi_pass   127.0.0.1:" + std::to_string(php + 202) + ";");
}

TEST_F(AllocatePortsTest, AnInvertedRangeFindsNoPort) {
  int web = FreeRun(24000, 1), php = FreeRun(30000, 1);
  struct Case {
    std::string server;
    bool portConfWritten;
  } cases[] = {
      {"port=" + std::to_string(web) + "\nmax_port=" + std::to_string(web - 1) + "\n", false},
      {"port=" + std::to_string(web) + "\nphp_port=" + std::to_string(php) + "\nmax_php_port=" +
           std::to_string(php - 1) + "\n",
       true},
  };
  for (const Case& c : cases) {
    // A marker that shows whether the file was rewritten. The web port is settled first: if its
    // range is inverted, "old" stays, but if only the FastCGI range is, port.conf has already been
    // replaced.
    install.Write("server/nginx/conf/port.conf", "old");
    IniFile configuration = Configure(c.server);
    EXPECT_EQ(AllocatePorts(configuration), PORTS_BUSY) << c.server;
    EXPECT_EQ(Conf("port.conf") != "old", c.portConfWritten) << c.server;
  }
}

TEST_F(AllocatePortsTest, AMissingServerFolderIsReportedWithoutProbing) {
  IniFile configuration = Configure("");
  // Changed after the IniFile was made: the new path must still be seen, so values are read from
  // the file when they are asked for.
  install.Write("conf/global.ini", "[webserver]\npath=elsewhere\nwebserver=nginx\n");
  EXPECT_EQ(ServerConfFolder(configuration), install.Inside() + "\\elsewhere\\nginx\\conf\\");
  EXPECT_EQ(AllocatePorts(configuration), SERVER_FOLDER_MISSING);
}

}  // namespace
