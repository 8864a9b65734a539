// The Windows shell waits with PortAccepts until the web server listens before it asks for the start page.
#include <gtest/gtest.h>

#include "platform/net.h"
#include "support/loopback_server.h"

TEST(PortAccepts, TrueOnlyWhileSomethingListensOnLoopback) {
  int port = 0;
  {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response("200 OK", ""); });
    port = server.Port();
    EXPECT_TRUE(PortAccepts(port));
  }
  EXPECT_FALSE(PortAccepts(port));
  EXPECT_FALSE(PortAccepts(0));
}
