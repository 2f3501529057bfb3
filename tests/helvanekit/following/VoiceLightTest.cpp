#include "HelvaneKit/following/VoiceLight.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QStringList fiveWords = {"one", "two", "three", "four", "five"};  // starts 0 4 8 14 19, total 24

QStringList sameWords(int count) {
    return QStringList(count, QStringLiteral("wwww"));  // each 5 letters with its space
}

TEST(VoiceLight, ANewValueIsAtRest) {
    const VoiceLight light;
    EXPECT_EQ(light.pace(), 14);
    EXPECT_EQ(light.lit(), 0);
    EXPECT_EQ(light.left().count(), 0);
    EXPECT_FALSE(light.atEnd());
}

TEST(VoiceLight, TicksWithoutWordsChangeNothing) {
    VoiceLight light;
    light.tick(0.2s, true, 3);
    EXPECT_EQ(light, VoiceLight());
    EXPECT_EQ(light.pace(), 14);
    light.line({}, 0);
    light.tick(0.2s, true, 3);
    EXPECT_EQ(light.light(), 0);
    EXPECT_EQ(light.lit(), 0);
}

TEST(VoiceLight, ANewLineStartsAtTheReadWord) {
    VoiceLight light;
    light.line(fiveWords, 2);
    EXPECT_EQ(light.light(), 8);
    EXPECT_EQ(light.lit(), 3);
    EXPECT_EQ(light.word(), 2);
    EXPECT_DOUBLE_EQ(light.left().count(), 16.0 / 14.0);
    light.line(fiveWords, 0);
    EXPECT_EQ(light.lit(), 0);
    light.line(fiveWords, 9);
    EXPECT_EQ(light.light(), 24);
    EXPECT_EQ(light.lit(), 5);
    EXPECT_TRUE(light.atEnd());
}

TEST(VoiceLight, TheVoiceCarriesTheLightAtMostFourWordsAhead) {
    VoiceLight light;
    light.line(sameWords(10), 0);
    for (int i = 0; i < 400; ++i) {
        light.tick(0.05s, true, 0);
    }
    // the place stops at the start of word 4 (20 letters); the light rests
    // 0.3 × pace beyond it
    EXPECT_NEAR(light.light(), 20 + 0.3 * 14, 0.01);
    EXPECT_EQ(light.lit(), 5);
    EXPECT_FALSE(light.atEnd());

    // Silence: after 1.5 s the light falls back at twice the pace.
    const double before = light.light();
    for (int i = 0; i < 6; ++i) {
        light.tick(0.25s, false, 0);
    }
    EXPECT_NEAR(light.light(), before, 1e-9);
    light.tick(0.25s, false, 0);
    light.tick(0.25s, false, 0);
    EXPECT_NEAR(light.light(), before - 2 * 0.25 * 14 * 2, 1e-9);
    for (int i = 0; i < 10; ++i) {
        light.tick(0.25s, false, 0);
    }
    EXPECT_EQ(light.light(), 0);
}

TEST(VoiceLight, ConfirmingTheLastWordReachesTheEnd) {
    VoiceLight light;
    light.line(fiveWords, 0);
    light.tick(0.1s, true, 5);
    EXPECT_EQ(light.lit(), 5);
    EXPECT_TRUE(light.atEnd());
    EXPECT_EQ(light.left().count(), 0);
}

TEST(VoiceLight, LearnsThePaceFromConfirmedWords) {
    struct Case {
        int firstRead;
        int secondRead;
        int ticksBetween;
        double pace;
    };
    const Case cases[] = {
        {1, 21, 16, 18.2},  // 100 letters in 2 s: 50, clamped to 26
        {1, 5, 40, 11.9},   // 20 letters in 5 s: 4, counted as 8
    };
    for (const Case& c : cases) {
        VoiceLight light;
        light.line(sameWords(40), 0);
        // ticks of 0.125 s with the voice on: a confirmation at tick n
        // belongs to the voicing of tick n − 6 (the newest 0.65 s old)
        int read = 0;
        for (int tick = 1; tick <= 8 + c.ticksBetween; ++tick) {
            if (tick == 8) {
                read = c.firstRead;
            }
            if (tick == 8 + c.ticksBetween) {
                read = c.secondRead;
            }
            light.tick(0.125s, true, read);
            if (tick == 8) {
                EXPECT_EQ(light.pace(), 14);
            }
        }
        EXPECT_NEAR(light.pace(), c.pace, 1e-9);
        // a new line keeps the learnt pace
        light.line(fiveWords, 0);
        EXPECT_NEAR(light.pace(), c.pace, 1e-9);
    }
}

TEST(VoiceLight, EqualityLooksAtTheLineAndTheLightOnly) {
    VoiceLight a;
    VoiceLight b;
    a.line(fiveWords, 1);
    b.line(fiveWords, 1);
    b.tick(0.1s, false, 1);  // a clock of its own, light unmoved
    EXPECT_EQ(a, b);
    b.tick(0.1s, true, 1);
    EXPECT_NE(a, b);
}

}  // namespace
