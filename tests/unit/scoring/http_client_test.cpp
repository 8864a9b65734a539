/*
 * Runs the HTTP client against loopback servers that give canned answers and record the requests
 * they receive, so a test can check both what was sent and what the caller got back. A failed
 * exchange gives HttpGet's caller an empty text but HttpPost's caller an error text, while a
 * completed answer other than 200 gives both an empty text. Where the platform's HTTP library
 * decides the outcome, the expectations come from the constants chosen by _WIN32.
 */
#include "scoring/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/http.h"
#include "platform/net.h"
#include "support/loopback_server.h"

namespace {

LoopbackServer::Answer Always(const std::string& response) {
  // The response is captured by value because the server calls this after the argument, often a
  // temporary, is gone.
  return [response](const std::string&) { return response; };
}

// Without a line break, find gives npos and the whole request is returned.
std::string RequestLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }

#ifdef _WIN32
// WinINet resolves dot segments and puts a slash before a relative path; its code for a refused connection.
constexpr bool kPathAsGiven = false;
constexpr const char* kRefusedError = "12029";
// An answer that is not HTTP but ends in a blank line: WinINet keeps what follows its first line as the body.
constexpr const char* kNotHttpBody = "\r\n";
#else
constexpr bool kPathAsGiven = true;
constexpr const char* kRefusedError = "7";
constexpr const char* kNotHttpBody = "";
#endif

// A port that can be bound has no listener, so connecting to it is refused. Gives 0 if none of the
// 1000 ports can be bound.
int UnusedPort() {
  for (int port = 47000; port < 48000; ++port)
    if (CanBindPort(port)) return port;
  return 0;
}

}  // namespace

TEST(HttpGet, PutsOneSlashBeforeThePathAndSendsItUnchanged) {
  // HttpGet adds its slash even when the path already has one, so "/exam/type/word" goes out with
  // two.
  struct Case {
    std::string path, requestLine;
  } cases[] = {
      {"logout.php", "GET /logout.php HTTP/1.1"},
      {"exam/type/word", "GET /exam/type/word HTTP/1.1"},
      {"/exam/type/word", "GET //exam/type/word HTTP/1.1"},
      {"a/../b", kPathAsGiven ? "GET /a/../b HTTP/1.1" : "GET /b HTTP/1.1"},
      {"", "GET / HTTP/1.1"},
  };
  for (const Case& c : cases) {
    LoopbackServer server(Always(LoopbackServer::Response("200 OK", "12|1001.doc|7")));
    EXPECT_EQ(HttpGet("127.0.0.1", server.Port(), c.path), "12|1001.doc|7") << c.path;
    // An assertion that ends the test, since the next line indexes the first request.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(RequestLine(server.Requests()[0]), c.requestLine);
  }
}

TEST(HttpGet, NamesTheProgramAsAgent) {
  LoopbackServer server(Always(LoopbackServer::Response("200 OK", "")));
  HttpGet("127.0.0.1", server.Port(), "x");
  // The line breaks on both sides pin the whole header line, so a longer agent name would not
  // match.
  EXPECT_NE(server.Requests().at(0).find("\r\nUser-Agent: unit_tests\r\n"), std::string::npos);
}

TEST(HttpGet, OnlyStatus200YieldsTheBody) {
  // The 302 here carries no target, so there is nothing to follow and it counts as an answer that
  // is not 200.
  for (const char* status : {"404 Not Found", "500 Internal Server Error", "302 Found", "204 No Content"}) {
    LoopbackServer server(Always(LoopbackServer::Response(status, "error page")));
    EXPECT_EQ(HttpGet("127.0.0.1", server.Port(), "x"), "") << status;
    EXPECT_EQ(HttpPost("127.0.0.1", server.Port(), "/x", {{"a", "1"}}), "") << status;
  }
}

TEST(HttpGet, ReadsLongAndChunkedBodiesWhole) {
  std::string body;
  // The running numbers make a lost, repeated or swapped piece visible, which a body of one
  // repeated letter would not.
  for (int i = 0; body.size() < 300000; ++i) body += std::to_string(i) + ",";
  LoopbackServer plain(Always(LoopbackServer::Response("200 OK", body)));
  EXPECT_EQ(HttpGet("127.0.0.1", plain.Port(), "x"), body);
  EXPECT_EQ(HttpPost("127.0.0.1", plain.Port(), "/x", {}), body);

  // Two chunks of 5 and 6 bytes, then the zero chunk that ends the body; the sizes and line breaks
  // must not show up in the result.
  LoopbackServer chunked(Always("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n"));
  EXPECT_EQ(HttpGet("127.0.0.1", chunked.Port(), "x"), "hello world");
}

TEST(HttpGet, BrokenServersGiveTheEmptyText) {
  LoopbackServer closesAtOnce(Always(""));
  EXPECT_EQ(HttpGet("127.0.0.1", closesAtOnce.Port(), "x"), "");
  LoopbackServer garbage(Always("this is not http\r\n\r\n"));
  EXPECT_EQ(HttpGet("127.0.0.1", garbage.Port(), "x"), kNotHttpBody);
  EXPECT_EQ(HttpGet("127.0.0.1", UnusedPort(), "x"), "");
  EXPECT_EQ(HttpGet("", UnusedPort(), "x"), "");
}

TEST(HttpGet, KeepsWhatArrivedBeforeTheConnectionBroke) {
  // Announces 100 bytes but sends 7; the caller gets those 7 rather than an empty text.
  LoopbackServer server(Always("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n12|1001"));
  EXPECT_EQ(HttpGet("127.0.0.1", server.Port(), "x"), "12|1001");
}

TEST(HttpGet, CutsABodyAt64Megabytes) {
  // 64 << 20 is 67108864 bytes; the server sends 4096 more, and exactly that surplus is dropped.
  const size_t limit = 64u << 20;
  LoopbackServer server(Always(LoopbackServer::Response("200 OK", std::string(limit + 4096, 'x'))));
  std::string body = HttpGet("127.0.0.1", server.Port(), "x");
  EXPECT_EQ(body.size(), limit);
}

TEST(HttpSend, GivesUpOnAServerThatSendsNothing) {
  // No value means no answer at all, so the client's own stall limit has to end the exchange.
  LoopbackServer server([](const std::string&) { return std::nullopt; });
  HttpExchange exchange;
  exchange.host = "127.0.0.1";
  exchange.port = server.Port();
  exchange.method = "GET";
  exchange.target = "/x";
  exchange.stallSeconds = 1;
  auto start = std::chrono::steady_clock::now();
  HttpReply reply = HttpSend(exchange);
  EXPECT_NE(reply.error, 0u);
  EXPECT_EQ(reply.status, 0);
  // Leaves a slow machine plenty of room beyond the one-second stall limit, yet fails if that
  // limit is ignored for long.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(HttpPost, SendsTheFieldsEncodedInNameOrderWithTheTwoHeaders) {
  LoopbackServer server(Always(LoopbackServer::Response("200 OK", "ok")));
  // Listed out of name order on purpose: the body must come out as bid, msg, rid, rs, score, type.
  // The four high bytes of msg are encoded as they stand, with no change of character set.
  HttpFields fields{{"type", "word"}, {"score", "8"}, {"rs", "1"}, {"rid", "12"},
                    {"msg", "\xB8\xF1\xCA\xBD<br>a&b=c+d%e f"}, {"bid", "7"}};
  EXPECT_EQ(HttpPost("127.0.0.1", server.Port(), "/index.php/score", fields), "ok");
  const std::string request = server.Requests().at(0);
  const std::string body = "bid=7&msg=%B8%F1%CA%BD%3Cbr%3Ea%26b%3Dc%2Bd%25e+f&rid=12&rs=1&score=8&type=word";
  EXPECT_EQ(RequestLine(request), "POST /index.php/score HTTP/1.1");
  const std::vector<std::string> lines{"Accept: text*/*", "Content-Type: application/x-www-form-urlencoded",
                                       "User-Agent: session", "Content-Length: " + std::to_string(body.size())};
  for (const std::string& line : lines)
    EXPECT_NE(request.find("\r\n" + line + "\r\n"), std::string::npos) << line;
  // An Expect header would have the client wait for the server's interim go-ahead before it sends
  // the body.
  EXPECT_EQ(request.find("Expect:"), std::string::npos);
  // Skips the four characters of the blank line that ends the headers.
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
}

TEST(HttpPost, UsesThePathExactlyAsGiven) {
  LoopbackServer server(Always(LoopbackServer::Response("200 OK", "")));
  // Unlike HttpGet, HttpPost adds no slash of its own; the one expected on Windows comes from
  // WinINet.
  HttpPost("127.0.0.1", server.Port(), "save.php", {});
  HttpPost("127.0.0.1", server.Port(), "//save.php", {});
  EXPECT_EQ(RequestLine(server.Requests().at(0)), kPathAsGiven ? "POST save.php HTTP/1.1" : "POST /save.php HTTP/1.1");
  EXPECT_EQ(RequestLine(server.Requests().at(1)), "POST //save.php HTTP/1.1");
  EXPECT_EQ(server.Requests().at(0).substr(server.Requests().at(0).find("\r\n\r\n") + 4), "");
}

TEST(HttpPost, ReportsAFailedExchangeAsTheErrorText) {
  const std::string refused = HttpPost("127.0.0.1", UnusedPort(), "/x", {{"a", "1"}});
  // The error text is returned in place of a body, so the caller sees the failure in the same
  // string that would carry an answer.
  EXPECT_EQ(refused, "Internet Exception\r\nm_dwError" + std::string(kRefusedError) + ",m_dwContextError1");
  LoopbackServer closesAtOnce(Always(""));
  const std::string closed = HttpPost("127.0.0.1", closesAtOnce.Port(), "/x", {{"a", "1"}});
  // rfind from position 0 tests for the prefix alone; the error number after it is left open.
  EXPECT_EQ(closed.rfind("Internet Exception\r\nm_dwError", 0), 0u) << closed;
  EXPECT_TRUE(closed.ends_with(",m_dwContextError1"));
}

// A site that answers its first request (every request when `always`) with a redirect of `status` to
// `location` (PORT stands for the site's own port), and every other one with its request line as the body.
struct RedirectingSite {
  // Declared before `server`, so it exists before the first request can arrive and is destroyed
  // after the server. Atomic because the handler runs while the test's own thread waits in the
  // client.
  std::atomic<int> answered{0};
  LoopbackServer server;
  RedirectingSite(const std::string& status, const std::string& location, bool always = false)
      : server([this, status, location, always](const std::string& request) -> std::optional<std::string> {
          std::string line = RequestLine(request);
          // The counter goes up first, whatever `always` says. The body becomes, for example, "GET
          // /abs", so the client's return value shows which method and target it followed with.
          if (answered++ > 0 && !always) return LoopbackServer::Response("200 OK", line.substr(0, line.find(" HTTP/")));
          std::string where = location;
          // Filled in when answering, because the port is known only once the server exists.
          if (size_t at = where.find("PORT"); at != std::string::npos)
            where.replace(at, 4, std::to_string(server.Port()));
          return "HTTP/1.1 " + status + "\r\n" + (where.empty() ? "" : "Location: " + where + "\r\n") +
                 "Content-Length: 0\r\n\r\n";
        }) {}
};

TEST(HttpGet, FollowsRedirectsThatStayOnTheSite) {
  // The relative target "word?x=1#frag" is resolved against /start/list/x, which gives
  // /start/list/word?x=1; the fragment is not sent. A target with no path asks for "/", and the
  // scheme may be in capitals.
  struct Case {
    std::string status, location, followedTo;
  } cases[] = {
      {"302 Found", "/question/exam/type/word", "GET /question/exam/type/word"},
      {"301 Moved Permanently", "word?x=1#frag", "GET /start/list/word?x=1"},
      {"307 Temporary Redirect", "http://127.0.0.1:PORT/abs", "GET /abs"},
      {"308 Permanent Redirect", "HTTP://127.0.0.1:PORT", "GET /"},
  };
  for (const Case& c : cases) {
    RedirectingSite site(c.status, c.location);
    EXPECT_EQ(HttpGet("127.0.0.1", site.server.Port(), "start/list/x"), c.followedTo) << c.location;
    EXPECT_EQ(site.server.Requests().size(), 2u) << c.location;
  }
}

// A redirect off the site is never followed: the request fails as a whole (the text there would be
// someone else's), as does one that never ends. (A redirect without a target is an answer that is not 200.)
TEST(HttpGet, RedirectLeavingTheSiteFailsTheRequest) {
  const std::string failed = "Internet Exception\r\nm_dwError12156,m_dwContextError1";
  // Another host, scheme or port each counts as leaving the site. So does localhost, although it
  // names the same machine: the host text is what must match.
  for (const std::string location : {"http://192.0.2.1/question", "https://127.0.0.1:PORT/x", "http://127.0.0.1:1/x",
                                     "http://localhost:PORT/x", "//192.0.2.1/x", "ftp://127.0.0.1/x", "/start/again"}) {
    bool endless = location == "/start/again";
    // One site per method, because a site counts its requests and redirects the first one only,
    // unless endless.
    RedirectingSite get("302 Found", location, endless), post("302 Found", location, endless);
    EXPECT_EQ(HttpGet("127.0.0.1", get.server.Port(), "start/x"), "") << location;
    EXPECT_EQ(HttpPost("127.0.0.1", post.server.Port(), "/start/x", {{"a", "1"}}), failed) << location;
    size_t requests = endless ? 6u : 1u;  // the first request and five redirects
    // A single request proves that the client stopped at the redirect.
    EXPECT_EQ(get.server.Requests().size(), requests) << location;
    EXPECT_EQ(post.server.Requests().size(), requests) << location;
  }
}

// A report the site redirects still arrives: 307 and 308 post it again to the new target, the other
// redirects fetch the new target as a browser would.
TEST(HttpPost, FollowsRedirectsAsABrowserDoes) {
  struct Case {
    std::string status, followedBy, body;
  } cases[] = {
      {"307 Temporary Redirect", "POST /report.php", "a=1"},
      {"308 Permanent Redirect", "POST /report.php", "a=1"},
      {"303 See Other", "GET /report.php", ""},
      {"302 Found", "GET /report.php", ""},
  };
  for (const Case& c : cases) {
    RedirectingSite site(c.status, "/report.php");
    EXPECT_EQ(HttpPost("127.0.0.1", site.server.Port(), "/start/report.php", {{"a", "1"}}), c.followedBy) << c.status;
    ASSERT_EQ(site.server.Requests().size(), 2u) << c.status;
    const std::string second = site.server.Requests()[1];
    // After a switch to GET the form body must be gone; with 307 and 308 it is sent again in full.
    EXPECT_EQ(second.substr(second.find("\r\n\r\n") + 4), c.body) << c.status;
  }
}

TEST(FormBody, EncodesEveryByteButTheUnreservedOnes) {
  EXPECT_EQ(FormBody({}), "");
  EXPECT_EQ(FormBody({{"a", "1"}, {"b", "x y"}}), "a=1&b=x+y");
  // Letters, digits and * - . _ pass unchanged, while the tilde becomes %7E. The bytes 0x80 and
  // 0xFF must give two hex digits each, so they have to be treated as unsigned.
  EXPECT_EQ(FormBody({{"k", "AZaz09*-._~!'()/?:;\r\n\x80\xFF"}}), "k=AZaz09*-._%7E%21%27%28%29%2F%3F%3A%3B%0D%0A%80%FF");
}
