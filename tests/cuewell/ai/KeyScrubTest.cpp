#include "Cuewell/ai/KeyScrub.h"

#include <gtest/gtest.h>

TEST(KeyScrub, TakesOutWhatIsShapedLikeAKeyAndLeavesWords) {
    struct Case {
        const char* text;
        const char* scrubbed;
    };
    const Case cases[] = {
        {"Incorrect API key provided: sk-proj-****************abcd.", "Incorrect API key provided: [key]."},
        {"Incorrect API key provided: sk-proj-****…abcd. You can find",
         "Incorrect API key provided: [key]. You can find"},
        {"invalid x-api-key", "invalid x-api-key"},
        {"API key not valid: AIzaSyA1b2C3d4E5f6G7h8", "API key not valid: [key]"},
        {"token 0123456789abcdefghij0123 expired", "token [key] expired"},
        {"internationalisationalisms are long words", "internationalisationalisms are long words"},
        {"the server answered with status 401", "the server answered with status 401"},
        {"masked ********************xyz", "masked [key]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyScrub::apply(QString::fromUtf8(c.text)), QString::fromUtf8(c.scrubbed)) << c.text;
    }
    EXPECT_EQ(KeyScrub::apply("said mykey here", {"mykey"}), "said [key] here");
}
