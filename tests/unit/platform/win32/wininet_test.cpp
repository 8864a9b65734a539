// WinINet on the wire: what the exam site's server and the update server receive, byte for byte.
#include <gtest/gtest.h>

#include "platform/download.h"
#include "platform/http.h"
#include "scoring/http_client.h"
#include "support/loopback_server.h"

namespace {

// The response is captured by value, so the answer stays valid after the temporary string passed
// in is gone.
LoopbackServer::Answer Always(const std::string& response) {
  return [response](const std::string&) { return response; };
}

TEST(WinInet, GetAndPostSendExactlyTheseBytes) {
  LoopbackServer server(Always(LoopbackServer::Response("200 OK", "ok")));
  const std::string host = "Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n";
  EXPECT_EQ(HttpGet("127.0.0.1", server.Port(), "question/exam/type/word"), "ok");
  EXPECT_EQ(HttpPost("127.0.0.1", server.Port(), "/index.php/score", {{"score", "8"}, {"msg", "a b"}}), "ok");
  ASSERT_EQ(server.Requests().size(), 2u);
  // The path was passed without a leading slash, and the request line must have one.
  EXPECT_EQ(server.Requests()[0], "GET /question/exam/type/word HTTP/1.1\r\n" + host +
                                      "User-Agent: unit_tests\r\n\r\n");
  // Headers added to the request go before the ones WinINet writes itself.
  EXPECT_EQ(server.Requests()[1], "POST /index.php/score HTTP/1.1\r\nAccept: text*/*\r\n"
                                  "Content-Type: application/x-www-form-urlencoded\r\n" +
                                      host + "Content-Length: 15\r\nUser-Agent: session\r\n\r\nmsg=a+b&score=8");
}

// Keeps the head and joins the pieces in the order they come, so a test can compare the whole body
// however it was split up.
class Collector : public DownloadReceiver {
 public:
  bool Head(const DownloadHead& h) override {
    head = h;
    return true;
  }
  bool Piece(std::string_view bytes) override {
    body.append(bytes);
    return true;
  }
  DownloadHead head;
  std::string body;
};

TEST(Download, AsksForTheRestWithRangeAndDeliversStatusRangeAndBody) {
  const std::string rest(100000, 'r');  // more than one piece
  LoopbackServer server([&](const std::string& request) {
    // The partial answer depends on the exact header line, so a wrong or missing Range shows up as
    // status 200 with the short body.
    if (request.find("\r\nRange: bytes=10-\r\n") == std::string::npos)
      return LoopbackServer::Response("200 OK", "whole");
    // Both ends of a range count: 10 to 100009 is 100000 bytes, out of 100010 with the ten already
    // there.
    return "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 10-100009/100010\r\nContent-Length: 100000\r\n"
           "Connection: close\r\n\r\n" + rest;
  });
  const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/update/setup.zip";

  Collector resumed;
  EXPECT_TRUE(Download(url, 10, resumed));
  EXPECT_EQ(resumed.head.status, 206);
  EXPECT_EQ(resumed.head.contentRange, "bytes 10-100009/100010");
  EXPECT_EQ(resumed.head.contentLength, 100000);
  EXPECT_EQ(resumed.body, rest);

  Collector whole;
  EXPECT_TRUE(Download(url, 0, whole));
  EXPECT_EQ(whole.head.status, 200);
  EXPECT_EQ(whole.body, "whole");
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[0].substr(0, server.Requests()[0].find("\r\n")), "GET /update/setup.zip HTTP/1.1");
  // An offset of 0 must ask for the whole file without a Range header.
  EXPECT_EQ(server.Requests()[1].find("Range:"), std::string::npos);

  Collector refused;
  // Nothing is expected to listen on port 1, so this fails while connecting; the next address
  // fails because it is no URL.
  EXPECT_FALSE(Download("http://127.0.0.1:1/x", 0, refused));
  EXPECT_FALSE(Download("not an address", 0, refused));
}

}  // namespace
