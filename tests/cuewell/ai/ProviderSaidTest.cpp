/*
 * Runs provider messages through ProviderSaid::shown() and compares the single sentence that comes
 * out, with keys masked and white space tidied.
 */
#include "Cuewell/ai/ProviderSaid.h"

#include <gtest/gtest.h>

TEST(ProviderSaid, AProvidersWordsAreShownAsOneSentenceWithoutKeyOrClosingStop) {
    struct Case {
        const char* said;
        const char* shown;
    };
    // A stop ends the sentence only when a space follows: the dot inside gpt-4.1 stays, while the
    // one before Pick cuts off the rest.
    const Case cases[] = {
        {"Incorrect API key provided: sk-proj-****\u2026abcd. You can find your API key at "
         "https://platform.openai.com/account/api-keys.",
         "Incorrect API key provided: [key]"},
        {"Overloaded", "Overloaded"},
        {"Server error..", "Server error"},
        {"Try again later!", "Try again later"},
        {"  spread\n over lines.  ", "spread over lines"},
        {"The model gpt-4.1 is not available. Pick another.", "The model gpt-4.1 is not available"},
        {"key AIzaSyA1b2C3d4E5f6G7h8 is not valid", "key [key] is not valid"},
        {"...", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProviderSaid::shown(QString::fromUtf8(c.said)), QString::fromUtf8(c.shown)) << c.said;
    }
}
