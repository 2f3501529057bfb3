#include "HelvaneKit/following/ReadAlong.h"

#include <QString>

#include <gtest/gtest.h>

// The hearing engines weigh a phrase by how many plain words it has.
TEST(ReadAlongPlainWords, CountAcrossScriptsMarksAndPunctuation) {
    const struct {
        const char* text;
        qsizetype words;
    } cases[] = {
        {"", 0},
        {" - ... ?", 0},
        {"Hello, world!", 2},
        {"it's 3 o'clock", 5},
        {"Bugün İstanbul'dayız", 3},
        {"我們今天開會", 6},
        {"Zoom 会议 at 10", 5},
        {"สวัสดี", 4},
        {"e\u0301te\u0301 déjà", 2},
        {"안녕하세요 여러분", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAlong::plainWords(QString::fromUtf8(c.text)).size(), c.words) << c.text;
    }
}
