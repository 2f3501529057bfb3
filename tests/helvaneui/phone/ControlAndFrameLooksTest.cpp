// The looks of the phone counters, the segmented control's choices, the
// island's three looks and the live activity banner's texts.

#include "HelvaneUI/phone/PhoneControlLooks.h"
#include "HelvaneUI/phone/PhoneFrameLooks.h"
#include "HelvaneUI/phone/PhoneIslands.h"

#include <QColor>
#include <QFont>

#include <gtest/gtest.h>

TEST(PhoneSegmentedChoice, SelectionIndexAndArrowSteps) {
    const QVariantList options{QStringLiteral("activity"), QStringLiteral("results"), QStringLiteral("memory")};
    EXPECT_EQ(PhoneControlLooks::segmentIndex(options, QStringLiteral("results")), 1);
    // A value that is not among the options, an invalid QVariant included, gives -1, which the
    // steps below must handle as well.
    EXPECT_EQ(PhoneControlLooks::segmentIndex(options, QStringLiteral("elsewhere")), -1);
    EXPECT_EQ(PhoneControlLooks::segmentIndex(options, QVariant()), -1);
    EXPECT_EQ(PhoneControlLooks::segmentStep(options, QStringLiteral("results"), 1), 2);
    EXPECT_EQ(PhoneControlLooks::segmentStep(options, QStringLiteral("memory"), 1), 2) << "kept at the end";
    EXPECT_EQ(PhoneControlLooks::segmentStep(options, QStringLiteral("activity"), -1), 0);
    // With nothing selected a step forward lands on the first option and a step back on the last.
    // The step back needs its own rule: -1 - 1 held within the range would give 0, not 2.
    EXPECT_EQ(PhoneControlLooks::segmentStep(options, QStringLiteral("elsewhere"), 1), 0);
    EXPECT_EQ(PhoneControlLooks::segmentStep(options, QStringLiteral("elsewhere"), -1), 2);
    // With no options there is no index to land on, so the answer is -1 and callers must not use
    // it unchecked.
    EXPECT_EQ(PhoneControlLooks::segmentStep({}, QStringLiteral("results"), 1), -1);

    const QVariantMap selected = PhoneControlLooks::segmentLabel(true);
    const QVariantMap other = PhoneControlLooks::segmentLabel(false);
    EXPECT_EQ(selected.value("weight").toInt(), QFont::DemiBold);
    EXPECT_EQ(other.value("weight").toInt(), QFont::Normal);
    EXPECT_EQ(selected.value("color").value<QColor>(), QColor(Qt::white));
    // The other labels are set back by transparency as well as by weight; the margin absorbs the
    // rounding of the stored alpha.
    EXPECT_NEAR(other.value("color").value<QColor>().alphaF(), 0.8, 0.01);
    EXPECT_EQ(PhoneControlLooks::segmented().value("track").value<QColor>(), QColor(44, 44, 46));
    EXPECT_EQ(PhoneControlLooks::segmented().value("thumb").value<QColor>(), QColor(90, 90, 94));
}

TEST(PhoneIsland, ThreeLooks) {
    const PhoneIsland idle = PhoneIslands::idle();
    EXPECT_FALSE(idle.isLive());
    EXPECT_FALSE(idle.isAlert());
    EXPECT_EQ(PhoneFrameLooks::island(idle).value("width").toDouble(), 126);

    const PhoneIsland live = PhoneIslands::live(QStringLiteral("codex"), QStringLiteral("2 working"));
    EXPECT_TRUE(live.isLive());
    EXPECT_EQ(live.provider, QStringLiteral("codex"));
    // A provider name that is not known falls back to "custom", so the island still has a provider
    // to show.
    EXPECT_EQ(PhoneIslands::live(QStringLiteral("nobody"), {}).provider, QStringLiteral("custom"));
    const QVariantMap liveLook = PhoneFrameLooks::island(live);
    EXPECT_EQ(liveLook.value("width").toDouble(), 176);
    EXPECT_EQ(liveLook.value("padding").toDouble(), 10);
    EXPECT_EQ(liveLook.value("markSize").toDouble(), 20);
    EXPECT_EQ(liveLook.value("dotColor").value<QColor>(), QColor(0x8A, 0xBD, 0x9C));

    const QVariantMap alert = PhoneFrameLooks::island(PhoneIslands::alert(QStringLiteral("Needs you")));
    // A width of 0 stands for no fixed width: the alert grows with its text, and maxWidth is its
    // limit.
    EXPECT_EQ(alert.value("width").toDouble(), 0) << "as wide as it needs";
    EXPECT_EQ(alert.value("padding").toDouble(), 14);
    EXPECT_EQ(alert.value("spacing").toDouble(), 8);
    EXPECT_EQ(alert.value("alertColor").value<QColor>(), QColor(0xC9, 0xAA, 0x84));
    EXPECT_EQ(alert.value("maxWidth").toDouble(), 393);
    // The height is the same in all three looks, so a change of look alters only the width and
    // what is inside.
    for (const QVariantMap& look : {PhoneFrameLooks::island(idle), liveLook, alert}) {
        EXPECT_EQ(look.value("height").toDouble(), 37);
    }
}

TEST(LiveActivityBanner, CountsAndDot) {
    struct Case {
        qint64 working;
        qint64 ready;
        const char* workingText;
        const char* readyText;
        bool dot;
    };
    // The dot follows the working count alone and needs it above zero. A count of -2 is written
    // out as it is, not raised to 0, yet leaves the dot off.
    const Case cases[] = {
        {0, 0, "0", "0 ready", false},
        {1, 4, "1", "4 ready", true},
        {-2, 1, "-2", "1 ready", false},
        {12, 30, "12", "30 ready", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        const QVariantMap look = PhoneFrameLooks::banner(c.working, c.ready);
        EXPECT_EQ(look.value("workingText").toString(), QString::fromLatin1(c.workingText));
        EXPECT_EQ(look.value("readyText").toString(), QString::fromLatin1(c.readyText));
        EXPECT_EQ(look.value("dotActive").toBool(), c.dot);
    }
    // The spoken label puts the name, the task and both counts in one comma-separated line, using
    // the same "ready" wording as the drawn text.
    EXPECT_EQ(PhoneFrameLooks::bannerLabel(QStringLiteral("Codex"), QStringLiteral("Refactoring"), 2, 0),
              QStringLiteral("Codex, Refactoring, 2, 0 ready"));
    const QColor fill = PhoneFrameLooks::banner(0, 0).value("fill").value<QColor>();
    // rgb() ignores the alpha, which is checked on its own: 0.92 of 255 rounds to 235, or about
    // 0.922, within the margin.
    EXPECT_EQ(fill.rgb(), QColor(28, 28, 30).rgb());
    EXPECT_NEAR(fill.alphaF(), 0.92, 0.005);
}

TEST(PhoneCounters, ReadAsOneElement) {
    // Value and label are joined by a space and the counters by a comma, so the strip is read out
    // as one phrase.
    EXPECT_EQ(PhoneControlLooks::countersLabel({QVariantList{"3", "resources"}, QVariantList{"1", "working"}}),
              QStringLiteral("3 resources, 1 working"));
    EXPECT_FALSE(PhoneControlLooks::counterHasDivider(0));
    EXPECT_TRUE(PhoneControlLooks::counterHasDivider(2));
}
