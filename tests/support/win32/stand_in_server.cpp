// Stand-in for the exam site's Windows servers in the end-to-end tests, built as nginx.exe and
// php-cgi.exe (the real Windows servers are not available here). It listens where the host told the real
// one to: nginx.exe on the port of conf\port.conf in its prefix, php-cgi.exe on the address after -b.
// nginx.exe answers a request for a file below html\ in its prefix with the file (the query string
// ignored), every other one with a short page, and appends "METHOD target" (and for a request with a body,
// a space and the body) as one line to logs\requests.log; php-cgi.exe accepts and closes connections.
// Both run until they are killed. Under any other name (update.exe) it notes its start in
// "<name>.started" in its working folder and ends.
//
// File names are read as the real servers read them. nginx for Windows takes its prefix from -p as the
// command line gives it (the ANSI code page), or else from its working folder read as an ANSI path, and
// opens every file by converting prefix + name from UTF-8; php-cgi opens the file after -c the same way.
// An ANSI name with Chinese characters is not UTF-8: such a prefix opens nothing, and the stand-in ends
// as the real server would.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// What nginx puts before every file name: "-p" as given, or the working folder with a backslash.
std::string g_prefix;

// The wide form of an ANSI-code-page name read as UTF-8; empty when it is not valid UTF-8.
std::wstring FromUtf8(const std::string& name) {
  int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()), nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()), wide.data(), length);
  return wide;
}

FILE* OpenAsServer(const std::string& name, const wchar_t* mode) {
  std::wstring wide = FromUtf8(name);
  return wide.empty() ? nullptr : _wfopen(wide.c_str(), mode);
}

std::string ArgumentAfter(int argc, char** argv, const char* option) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], option) == 0) return argv[i + 1];
  return std::string();
}

std::string PrefixOfNginx(int argc, char** argv) {
  std::string prefix = ArgumentAfter(argc, argv, "-p");
  if (!prefix.empty()) return prefix;
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  return std::string(folder) + "\\";
}

int PortOfNginx() {
  FILE* file = OpenAsServer(g_prefix + "conf\\port.conf", L"rb");
  if (!file) {
    std::fprintf(stderr, "stand-in: cannot open %sconf\\port.conf\n", g_prefix.c_str());
    std::exit(1);
  }
  char line[256] = {};
  size_t length = std::fread(line, 1, sizeof line - 1, file);
  std::fclose(file);
  line[length] = '\0';
  const char* colon = std::strrchr(line, ':');
  return colon ? std::atoi(colon + 1) : 0;
}

int PortOfPhp(int argc, char** argv) {
  std::string configuration = ArgumentAfter(argc, argv, "-c");
  FILE* file = configuration.empty() ? nullptr : OpenAsServer(configuration, L"rb");
  if (!configuration.empty() && !file) {
    std::fprintf(stderr, "stand-in: cannot open %s\n", configuration.c_str());
    std::exit(1);
  }
  if (file) std::fclose(file);
  std::string address = ArgumentAfter(argc, argv, "-b");
  size_t colon = address.rfind(':');
  return colon == std::string::npos ? 0 : std::atoi(address.c_str() + colon + 1);
}

SOCKET Listen(int port) {
  SOCKET server = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  // As nginx does: the connections of an instance killed a moment ago must not keep the port.
  BOOL reuse = TRUE;
  setsockopt(server, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&reuse), sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(server, 16) != 0) {
    std::fprintf(stderr, "stand-in: cannot listen on port %d\n", port);
    std::exit(1);
  }
  return server;
}

// Reads one request: the head up to the blank line, then as many body bytes as Content-Length says.
std::string ReadRequest(SOCKET client, std::string& body) {
  std::string data;
  char buffer[4096];
  size_t headEnd;
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    int received = recv(client, buffer, sizeof buffer, 0);
    if (received <= 0) return std::string();
    data.append(buffer, static_cast<size_t>(received));
  }
  std::string head = data.substr(0, headEnd);
  size_t wanted = 0;
  for (const char* name : {"\r\nContent-Length:", "\r\ncontent-length:"}) {
    size_t at = head.find(name);
    if (at != std::string::npos) wanted = std::strtoul(head.c_str() + at + std::strlen(name), nullptr, 10);
  }
  body = data.substr(headEnd + 4);
  while (body.size() < wanted) {
    int received = recv(client, buffer, sizeof buffer, 0);
    if (received <= 0) break;
    body.append(buffer, static_cast<size_t>(received));
  }
  return head.substr(0, head.find("\r\n"));
}

void Record(const std::string& line) {
  CreateDirectoryW(FromUtf8(g_prefix + "logs").c_str(), nullptr);
  if (FILE* file = OpenAsServer(g_prefix + "logs\\requests.log", L"ab")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

// The file below html\ the target names, or a short page.
std::string Answer(const std::string& requestLine) {
  size_t start = requestLine.find(' ') + 1;
  std::string path = requestLine.substr(start, requestLine.find_first_of(" ?", start) - start);
  std::string file = g_prefix + "html" + path;
  for (char& c : file)
    if (c == '/') c = '\\';
  std::string body = "<html><body>ok</body></html>";
  if (path.find("..") == std::string::npos)
    if (FILE* stream = OpenAsServer(file, L"rb")) {
      body.clear();
      char buffer[4096];
      size_t read;
      while ((read = std::fread(buffer, 1, sizeof buffer, stream)) > 0) body.append(buffer, read);
      std::fclose(stream);
    }
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void ServeHttp(SOCKET server) {
  for (;;) {
    SOCKET client = accept(server, nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    std::string body;
    std::string requestLine = ReadRequest(client, body);
    if (!requestLine.empty()) {
      std::string record = requestLine.substr(0, requestLine.rfind(" HTTP/"));
      Record(body.empty() ? record : record + " " + body);
      std::string answer = Answer(requestLine);
      send(client, answer.data(), static_cast<int>(answer.size()), 0);
    }
    shutdown(client, SD_SEND);
    closesocket(client);
  }
}

}  // namespace

int main(int argc, char** argv) {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  std::string program = argv[0];
  program = program.substr(program.find_last_of("\\/") + 1);
  bool php = program.find("php-cgi") != std::string::npos;
  if (!php && program.find("nginx") == std::string::npos) {
    if (FILE* file = std::fopen((program + ".started").c_str(), "wb")) std::fclose(file);
    return 0;
  }
  if (!php) g_prefix = PrefixOfNginx(argc, argv);
  int port = php ? PortOfPhp(argc, argv) : PortOfNginx();
  SOCKET server = Listen(port);
  if (!php) ServeHttp(server);
  for (;;) {
    SOCKET client = accept(server, nullptr, nullptr);
    if (client != INVALID_SOCKET) closesocket(client);
  }
}
