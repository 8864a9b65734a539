// Stand-in for the exam site's Windows servers in the end-to-end tests, built as nginx.exe and
// php-cgi.exe (the real Windows servers are not available here). It listens where the host told the real
// one to: nginx.exe on the port of conf\port.conf in its working folder, php-cgi.exe on the address after
// -b. nginx.exe answers a request for a file below html\ in its folder with the file (the query string
// ignored), every other one with a short page, and appends "METHOD target" (and for a request with a body,
// a space and the body) as one line to logs\requests.log; php-cgi.exe accepts and closes connections.
// Both run until they are killed. Under any other name (update.exe) it notes its start in
// "<name>.started" in its working folder and ends.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int PortOfNginx() {
  FILE* file = std::fopen("conf\\port.conf", "rb");
  if (!file) return 0;
  char line[256] = {};
  size_t length = std::fread(line, 1, sizeof line - 1, file);
  std::fclose(file);
  line[length] = '\0';
  const char* colon = std::strrchr(line, ':');
  return colon ? std::atoi(colon + 1) : 0;
}

int PortOfPhp(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-b") == 0)
      if (const char* colon = std::strrchr(argv[i + 1], ':')) return std::atoi(colon + 1);
  return 0;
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
  CreateDirectoryA("logs", nullptr);
  if (FILE* file = std::fopen("logs\\requests.log", "ab")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

// The file below html\ the target names, or a short page.
std::string Answer(const std::string& requestLine) {
  size_t start = requestLine.find(' ') + 1;
  std::string path = requestLine.substr(start, requestLine.find_first_of(" ?", start) - start);
  std::string file = "html" + path;
  for (char& c : file)
    if (c == '/') c = '\\';
  std::string body = "<html><body>ok</body></html>";
  if (path.find("..") == std::string::npos)
    if (FILE* stream = std::fopen(file.c_str(), "rb")) {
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
  int port = php ? PortOfPhp(argc, argv) : PortOfNginx();
  SOCKET server = Listen(port);
  if (!php) ServeHttp(server);
  for (;;) {
    SOCKET client = accept(server, nullptr, nullptr);
    if (client != INVALID_SOCKET) closesocket(client);
  }
}
