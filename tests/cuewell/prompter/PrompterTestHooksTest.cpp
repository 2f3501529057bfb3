#include "CallSession.h"
#include "PanelFixture.h"

using namespace std::chrono_literals;

namespace {

class PrompterTestHooks : public promptertests::CallSession {};

// A phrase taken as the other side's is a transcript line and one of their
// recent phrases, and the AI is asked about it at once.
TEST_F(PrompterTestHooks, APhraseGivenAsTheOtherSidesIsNotedAndAsked) {
    begin();
    prompter.theySaidForTest(QStringLiteral("What does it cost?"));
    ASSERT_FALSE(prompter.callTranscript().recentThem().isEmpty());
    EXPECT_EQ(prompter.callTranscript().recentThem().last().text, QStringLiteral("What does it cost?"));
    ASSERT_EQ(asked().size(), 1);
    EXPECT_TRUE(asked().front().contains(QStringLiteral("What does it cost?"))) << asked().front().toStdString();
}

class PrompterPanelHooks : public PanelFixture {};

TEST_F(PrompterPanelHooks, ThePanelGoesBehindOtherWindowsAndTheSeeThroughPointIsSet) {
    // Without a panel there is nothing to put behind.
    prompter->behindForTest();
    showPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->behind);
    prompter->behindForTest();
    EXPECT_TRUE(panel->behind);
    EXPECT_TRUE(panel->ignoresMouseEvents());

    prompter->waterForTest(QPointF(12, 3));
    EXPECT_EQ(prompter->water(), QPointF(12, 3));
    prompter->waterForTest(std::nullopt);
    EXPECT_EQ(prompter->water(), std::nullopt);
}

// Hiding always saves the session's settings, also when the panel was not
// showing.
TEST_F(PrompterPanelHooks, HidingSavesTheSettingsAlsoWhenThePanelIsHidden) {
    prompter->restore();
    ASSERT_FALSE(prompter->shown());
    prompter->setInstant(true);
    prompter->hide();
    EXPECT_TRUE(defaults.flag(QStringLiteral("prompter.instant")));
    prompter->setInstant(false);
    prompter->hide();
    EXPECT_FALSE(defaults.flag(QStringLiteral("prompter.instant")));
}

}  // namespace
