/*
 * Checks that the listed PresentationStore operations end the process when called from a worker
 * thread, with a message naming the operation. The death checks run in child processes, so one
 * death doesn't stop the loop over the others.
 */
#include "StoreFixture.h"

#include <functional>
#include <thread>

namespace {

// Runs the operation on a worker thread, as a careless host would.
void onWorker(const std::function<void()>& operation) {
    // Joining before the return keeps the references captured by the operation valid, and
    // destroying a joinable std::thread would itself end the process.
    std::thread worker(operation);
    worker.join();
}

using StoreDeathTest = StoreTest;

TEST_F(StoreDeathTest, CheckedOperationsStopOffTheGuiThread) {
    // In this style the child starts the test binary anew and runs up to the check, instead of
    // going on from a bare fork, which is fragile once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PresentationStore& s = *store;
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"shown", [&] { (void)s.shown(); }},
        {"submit", [&] { (void)s.submit(); }},
        {"editQueued", [&] { (void)s.editQueued(QStringLiteral("r1"), Surface::notch); }},
        {"reconcile",
         [&] { s.reconcile(QStringLiteral("r1"), QStringLiteral("m"), std::nullopt, MessageDelivery::accepted); }},
        {"appendAssistant", [&] { s.appendAssistant(reply(QStringLiteral("m"), QStringLiteral("t"))); }},
        {"setStreaming", [&] { s.setStreaming(QStringLiteral("r1"), QStringLiteral("t"), ProjectScope()); }},
        {"turnInFlight", [&] { (void)s.turnInFlight(); }},
        {"homeFocus", [&] { (void)s.homeFocus(QDateTime()); }},
        {"homeEarlier", [&] { (void)s.homeEarlier(QDateTime(), QDateTime(), QDateTime(), 1); }},
    };
    for (const auto& [name, operation] : operations) {
        // The pattern is searched in the child's error output, so a death with some other message
        // fails the check.
        EXPECT_DEATH(onWorker(operation), std::string("PresentationStore::") + name + " called off the GUI thread")
            << name;
    }
}

}  // namespace
