/*
 * Creates one desktop on the first desktop() call, starts its window manager, and returns the same
 * object until a global GoogleTest environment destroys it after the tests.
 */
#include "ConversationDesktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace conversationdesktop {

namespace {

std::unique_ptr<walk::Desktop> sharedDesktop;

class ConversationDesktopEnvironment : public ::testing::Environment {
    // The window manager goes before the program's last windows.
    void TearDown() override { sharedDesktop.reset(); }
};

// GoogleTest takes ownership of the registered environment and deletes it itself.
[[maybe_unused]] ::testing::Environment* const conversationDesktopEnvironment =
    ::testing::AddGlobalTestEnvironment(new ConversationDesktopEnvironment);

}  // namespace

walk::Desktop& desktop() {
    if (!sharedDesktop) {
        sharedDesktop = std::make_unique<walk::Desktop>();
        // A non-empty result is the failure's text; it fails the calling test, yet the desktop is
        // still returned.
        const QString started = sharedDesktop->startWindowManager();
        EXPECT_TRUE(started.isEmpty()) << started.toStdString();
    }
    return *sharedDesktop;
}

}  // namespace conversationdesktop
