/*
 * Keeps one walk::Desktop for the whole process. start() creates it on the first call and drops it
 * again when the window manager reports an error, so a later call tries afresh; desktop() may be
 * called only after a start() that returned an empty string.
 */
#include "CanvasDesktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace canvasdesktop {

namespace {

std::unique_ptr<walk::Desktop> sharedCanvasDesktop;

// The window manager goes before the program's last windows.
class CanvasDesktopEnvironment : public ::testing::Environment {
    void TearDown() override { sharedCanvasDesktop.reset(); }
};

// GoogleTest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const canvasDesktopEnvironment =
    ::testing::AddGlobalTestEnvironment(new CanvasDesktopEnvironment);

}  // namespace

QString start() {
    if (sharedCanvasDesktop) {
        return {};
    }
    sharedCanvasDesktop = std::make_unique<walk::Desktop>();
    const QString started = sharedCanvasDesktop->startWindowManager();
    if (!started.isEmpty()) {
        sharedCanvasDesktop.reset();
    }
    return started;
}

walk::Desktop& desktop() {
    return *sharedCanvasDesktop;
}

}  // namespace canvasdesktop
