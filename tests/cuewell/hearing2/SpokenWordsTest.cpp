#include "Cuewell/hearing/SpokenWords.h"

#include <QString>

#include <gtest/gtest.h>

TEST(SpokenWords, CountsPlainWords)
{
    const struct {
        const char* text;
        int words;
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
    for (const auto& c : cases)
        EXPECT_EQ(SpokenWords::count(QString::fromUtf8(c.text)), c.words) << c.text;
}
