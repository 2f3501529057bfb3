/*
 * Builds one QML engine on the first request and ties its end to a GoogleTest global environment,
 * whose teardown runs after the last test.
 */
#include "support/SharedQmlEngine.h"

#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

namespace {

class SharedEngine : public ::testing::Environment {
public:
    QQmlEngine& engine() {
        if (!engine_) {
            engine_ = makeQmlEngine();
        }
        return *engine_;
    }

private:
    void TearDown() override {
        engine_.reset();
        drainEvents();
    }

    std::unique_ptr<QQmlEngine> engine_;
};

// GoogleTest owns and deletes the registered environment, so this pointer must not be deleted.
SharedEngine* const sharedEngine = static_cast<SharedEngine*>(::testing::AddGlobalTestEnvironment(new SharedEngine));

}  // namespace

QQmlEngine& sharedQmlEngine() {
    return sharedEngine->engine();
}

}  // namespace testsupport
