#include "Cuewell/ai/LoginEnvironment.h"
#include "support/EventLoop.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace {

// The login shell is asked once per run, on the real clock. Learning it
// before the first test keeps every agent test free of that wait, also the
// tests that run on a fake clock.
class LearnLoginPath : public testing::Environment {
public:
    void SetUp() override {
        LoginEnvironment::start();
        ASSERT_TRUE(testsupport::runUntil([] { return LoginEnvironment::learned(); }));
    }
};

[[maybe_unused]] testing::Environment* const learnLoginPath = testing::AddGlobalTestEnvironment(new LearnLoginPath);

}  // namespace
