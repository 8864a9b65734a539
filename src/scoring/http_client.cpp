#include "scoring/http_client.h"

#include <cstdio>

#include "platform/http.h"
#include "platform/process.h"

namespace {

constexpr size_t kMaxBody = 64u << 20;
constexpr const char* kPostHeaders[] = {"Accept: text*/*", "Content-Type: application/x-www-form-urlencoded"};

HttpExchange Exchange(std::string agent, std::string host, int port, std::string method, std::string target,
                      const HttpLimits& limits) {
  HttpExchange exchange;
  exchange.agent = std::move(agent);
  exchange.host = std::move(host);
  exchange.port = port;
  exchange.method = std::move(method);
  exchange.target = std::move(target);
  exchange.stallSeconds = limits.stallSeconds;
  exchange.totalSeconds = limits.totalSeconds;
  exchange.maxBody = kMaxBody;
  return exchange;
}

void AppendEncoded(std::string& out, const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
                 c == '-' || c == '.' || c == '_';
    if (plain) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}

}  // namespace

std::string FormBody(const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    AppendEncoded(body, name);
    body += '=';
    AppendEncoded(body, value);
  }
  return body;
}

std::string HttpGet(std::string host, int port, std::string path, const HttpLimits& limits) {
  HttpReply reply = HttpSend(Exchange(GetExeName(), std::move(host), port, "GET", "/" + path, limits));
  return reply.status == 200 ? reply.body : std::string();
}

std::string HttpPost(std::string host, int port, std::string path, HttpFields fields, const HttpLimits& limits) {
  HttpExchange exchange = Exchange("session", std::move(host), port, "POST", std::move(path), limits);
  exchange.headers.assign(std::begin(kPostHeaders), std::end(kPostHeaders));
  exchange.body = FormBody(fields);
  HttpReply reply = HttpSend(exchange);
  if (reply.error != 0) {
    char text[96];
    std::snprintf(text, sizeof text, "Internet Exception\r\nm_dwError%u,m_dwContextError%u", reply.error, 1u);
    return text;
  }
  return reply.status == 200 ? reply.body : std::string();
}
