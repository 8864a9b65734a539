// Registers the test automation server for the whole run of the COM tests.
#include <gtest/gtest.h>

#include "test_server.h"

namespace {

class TestServerEnvironment : public testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(RegisterTestServer()); }
  void TearDown() override { UnregisterTestServer(); }
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new TestServerEnvironment);

}  // namespace
