#include "scoring/http_client.h"

#include <cstdio>
#include <optional>

#include "base/diagnostics.h"
#include "platform/http.h"
#include "platform/process.h"

namespace {

constexpr size_t kMaxBody = 64u << 20;
constexpr int kMaxRedirects = 5;
// WinINet's code for a redirect it cannot follow, used on every platform so the site reads one text.
constexpr unsigned kRedirectFailed = 12156;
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

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The request target a redirect's Location leads to, when it stays on the request's host and port: a path,
// a path relative to the current target's folder, or an http URL of the same host and port. nullopt for a
// redirect that leaves the site (another host, port or scheme).
std::optional<std::string> RedirectTarget(const HttpExchange& exchange, std::string location) {
  location = location.substr(0, location.find('#'));
  if (location.empty()) return exchange.target;
  std::string lower = LowerAscii(location);
  size_t authority = lower.rfind("http://", 0) == 0 ? 7 : lower.rfind("//", 0) == 0 ? 2 : 0;
  if (authority == 0 && lower.find(':') < lower.find_first_of("/?")) return std::nullopt;  // another scheme
  if (authority != 0) {
    size_t pathStart = std::min(location.find_first_of("/?", authority), location.size());
    std::string hostPort = lower.substr(authority, pathStart - authority);
    size_t colon = hostPort.rfind(':');
    std::string host = hostPort.substr(0, colon);
    std::string port = colon == std::string::npos ? "80" : hostPort.substr(colon + 1);
    if (host != LowerAscii(exchange.host) || port != std::to_string(exchange.port)) return std::nullopt;
    std::string path = location.substr(pathStart);
    return path.empty() || path[0] != '/' ? "/" + path : path;
  }
  if (location[0] == '/') return location;
  std::string folder = exchange.target.substr(0, exchange.target.find('?'));
  return folder.substr(0, folder.rfind('/') + 1) + location;
}

// Sends the exchange and follows the site's redirects, at most kMaxRedirects of them, as a browser does:
// 307 and 308 repeat the request, the others fetch the new target with GET. A redirect that cannot be
// followed is the exchange's error.
HttpReply SendFollowingRedirects(HttpExchange exchange) {
  for (int redirects = 0;; ++redirects) {
    HttpReply reply = HttpSend(exchange);
    // A redirect without a target is an answer like any other that is not 200.
    if (reply.error != 0 || !IsRedirect(reply.status) || reply.location.empty()) return reply;
    std::optional<std::string> target = RedirectTarget(exchange, reply.location);
    if (!target || redirects == kMaxRedirects) {
      Diagnose(exchange.method + " " + exchange.target + ": redirect to \"" + reply.location + "\" not followed");
      reply.error = kRedirectFailed;
      return reply;
    }
    exchange.target = *target;
    if (reply.status != 307 && reply.status != 308 && exchange.method != "GET") {
      exchange.method = "GET";
      exchange.body.clear();
      exchange.headers.clear();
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
  HttpReply reply = SendFollowingRedirects(Exchange(GetExeName(), std::move(host), port, "GET", "/" + path, limits));
  return reply.status == 200 ? reply.body : std::string();
}

std::string HttpPost(std::string host, int port, std::string path, HttpFields fields, const HttpLimits& limits) {
  HttpExchange exchange = Exchange("session", std::move(host), port, "POST", std::move(path), limits);
  exchange.headers.assign(std::begin(kPostHeaders), std::end(kPostHeaders));
  exchange.body = FormBody(fields);
  HttpReply reply = SendFollowingRedirects(exchange);
  if (reply.error != 0) {
    char text[96];
    std::snprintf(text, sizeof text, "Internet Exception\r\nm_dwError%u,m_dwContextError%u", reply.error, 1u);
    return text;
  }
  return reply.status == 200 ? reply.body : std::string();
}
