/*
 * Runs CheckAnswer::readsReady over a table of replies, each marked as whole or still arriving,
 * with the failing reply named by the scoped trace.
 */
#include "Cuewell/prompter/CheckAnswer.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckAnswer, ReadyMayBeDressedOrStillArrivingButNotASentenceOfItsOwn) {
    struct Case {
        const char* answer;
        bool whole;
        bool ready;
    };
    // "rea" passes while more may come, as a beginning of "ready", and fails once whole.
    const Case cases[] = {
        {"ready", true, true},       {"Ready.", true, true},
        {"I'm ready!", true, true},  {"  READY\n", true, true},
        {"rea", false, true},        {"rea", true, false},
        {"", true, false},           {"\u2014", true, false},
        {"Tell them", false, false}, {"Tell them the pilot starts in March, ready or not.", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(CheckAnswer::readsReady(QString::fromUtf8(c.answer), c.whole), c.ready);
    }
}

}  // namespace
