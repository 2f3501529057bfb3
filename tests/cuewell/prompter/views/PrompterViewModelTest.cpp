// The view model over a real session: it follows the session's changes,
// notifies only on real ones, and every press reaches the session.

#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/prompter/views/PanelKinds.h"
#include "Platform/defaults/Defaults.h"
#include "support/FakeClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The members depend on one another in the order they are declared: the folder must exist before
// the defaults take a path in it, the session is made over those defaults, and the view model over
// the session. C++ takes them down in reverse, so the model goes before the session it follows.
// The fake clock comes first and so outlives everything that may still be waiting on time.
class ViewOverSession : public ::testing::Test {
protected:
    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    PrompterViewModel model{prompter};
};

}  // namespace

TEST_F(ViewOverSession, TheStripFollowsTheSessionAndNotifiesOnRealChanges) {
    QSignalSpy strip(&model, &PrompterViewModel::stripChanged);
    QSignalSpy frame(&model, &PrompterViewModel::frameChanged);
    prompter.setActive(true);
    prompter.setShown(true);
    EXPECT_EQ(model.frame().value("face").toInt(), int(PanelKinds::Face::Live));
    const Prompter::Line line = Prompter::Line::make(QStringLiteral("Offer the May start"), PrompterKind::note);
    prompter.setLines({line});
    // The stage names a line by its id, not by its place in the list. The line goes in first here,
    // so the strip can find it and show it as the stage line.
    prompter.setStage(line.id);
    EXPECT_EQ(model.strip().value("main").toInt(), int(PanelKinds::MainLine::StageLine));
    const QVariantList stage = model.strip().value("stage").toList();
    ASSERT_EQ(stage.size(), 1);
    EXPECT_EQ(stage.at(0).toMap().value("id").toString(), line.id.toString(QUuid::WithoutBraces));

    // The setup above has already caused notices, so the checks below count from here instead of
    // from zero.
    const qsizetype stripChanges = strip.size();
    const qsizetype frameChanges = frame.size();
    // Heard words belong to the strip alone: one more strip notice, and none for the frame.
    prompter.setHeard(QStringLiteral("so"));
    EXPECT_EQ(frame.size(), frameChanges);
    EXPECT_EQ(strip.size(), stripChanges + 1);
    EXPECT_EQ(model.strip().value("status").toString(), u"so");
    // The session does change here, but with heard words in the status the strip looks the same as
    // before, so no second notice may go out.
    prompter.setThinking(true);
    EXPECT_EQ(strip.size(), stripChanges + 1);
}

// Each setting is read before its press and compared with its opposite after, so the test holds
// whatever value restore() leaves.
TEST_F(ViewOverSession, PressesReachTheSession) {
    prompter.restore();
    const bool instant = prompter.instant();
    model.press(int(PanelKinds::Press::Instant));
    EXPECT_EQ(prompter.instant(), !instant);
    const bool listen = prompter.listen();
    model.press(int(PanelKinds::Press::Listen));
    EXPECT_EQ(prompter.listen(), !listen);
    const bool watch = prompter.watch();
    model.press(int(PanelKinds::Press::Screen));
    EXPECT_EQ(prompter.watch(), !watch);
    // Here watch is still the value from before the press. If it was on, it is off now and there
    // are six chips; if it was off, it is on now and there are five.
    EXPECT_EQ(model.controls().value("chips").toList().size(), watch ? 6 : 5);
}

TEST_F(ViewOverSession, HoveringShowsHelpInTheStatusSlot) {
    prompter.setActive(true);
    model.tell(true, QStringLiteral("watch"));
    EXPECT_EQ(model.strip().value("slot").toInt(), int(PanelKinds::StatusSlot::HoverHint));
    // The help tells what the chip does in its present state, so the expected sentence is picked
    // by the session's own setting.
    EXPECT_EQ(model.strip().value("hint").toString(),
              prompter.watch() ? u"Follows your screen: when they show something new, you get a line on it"
                               : u"Off: your screen isn't looked at. Press to follow what they show");
    model.tell(false, QStringLiteral("watch"));
    EXPECT_EQ(model.strip().value("slot").toInt(), int(PanelKinds::StatusSlot::StatusText));
}

TEST_F(ViewOverSession, SubmittingEmptiesTheQuestionField) {
    QSignalSpy question(&model, &PrompterViewModel::questionChanged);
    // A question of spaces alone is emptied on submitting just like a real one, so no blanks stay
    // behind in the field.
    model.setQuestion(QStringLiteral("   "));
    model.submitQuestion();
    EXPECT_TRUE(model.question().isEmpty());
    model.setQuestion(QStringLiteral(" what's their budget? "));
    model.submitQuestion();
    EXPECT_TRUE(model.question().isEmpty());
    // Two notices for each round: one when the text is set, one when submitting clears it.
    EXPECT_EQ(question.size(), 4);
}

TEST_F(ViewOverSession, ADropLightsTheEdgeForAMoment) {
    // A drag held over the panel lights the edge and leaving puts it out at once, with no time
    // passing on the clock. A drop, below, lights it for a set time instead.
    model.setTarget(true);
    EXPECT_EQ(model.frame().value("dropOpacity").toDouble(), 1);
    model.setTarget(false);
    EXPECT_EQ(model.frame().value("dropOpacity").toDouble(), 0);
    model.take({QUrl::fromLocalFile(folder.filePath(QStringLiteral("notes.txt")))});
    EXPECT_EQ(model.frame().value("dropOpacity").toDouble(), 1);
    clock.advance(std::chrono::milliseconds(100));
    // This drop comes at 100 ms. The edge is still lit at 179 ms and dark at 180 ms, which is 80
    // ms after this drop and not after the first one.
    model.take({QUrl::fromLocalFile(folder.filePath(QStringLiteral("more.txt")))});
    clock.advance(std::chrono::milliseconds(79));
    EXPECT_EQ(model.frame().value("dropOpacity").toDouble(), 1);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(model.frame().value("dropOpacity").toDouble(), 0);
}

TEST_F(ViewOverSession, AStreamingLineRecomputesOnlyWhatShowsIt) {
    prompter.setActive(true);
    prompter.setShown(true);
    // The test keeps this one line and hands it over again with more text each time. Its id stays
    // the same, so it remains the stage line throughout.
    Prompter::Line line = Prompter::Line::make(QString(), PrompterKind::say);
    prompter.setStage(line.id);
    QSignalSpy strip(&model, &PrompterViewModel::stripChanged);
    QSignalSpy frame(&model, &PrompterViewModel::frameChanged);
    QSignalSpy controls(&model, &PrompterViewModel::controlsChanged);
    QSignalSpy explanation(&model, &PrompterViewModel::explanationChanged);
    QSignalSpy water(&model, &PrompterViewModel::waterChanged);
    for (int i = 0; i < 5; ++i) {
        line.text += QStringLiteral("word%1 ").arg(i);
        prompter.setLines({line});
    }
    // Five growths of the text give exactly five strip notices. The other four looks don't show
    // the line's words, so even one notice from them means that too much was recomputed.
    EXPECT_EQ(strip.size(), 5);
    EXPECT_EQ(frame.size() + controls.size() + explanation.size() + water.size(), 0);
    prompter.setMicLevel(0.4f);
    EXPECT_EQ(strip.size(), 6);
    EXPECT_EQ(frame.size() + controls.size(), 0);
}

TEST_F(ViewOverSession, LooksRecomputedPieceByPieceMatchLooksComputedWhole) {
    // Every kind of change, one after another, each recomputing only what
    // it reaches; at each step a view made afresh over the same session
    // shows the same.
    const Prompter::Line first = Prompter::Line::make(QStringLiteral("We can start in May"), PrompterKind::say);
    // Not const like the first line, because a later step marks two words of it as read and hands
    // the lines over again.
    Prompter::Line second = Prompter::Line::make(QStringLiteral("Ask when their board meets"), PrompterKind::note);
    // Listening and screen watching change before the call, where they
    // only store the choice.
    const std::function<void()> steps[] = {
        [&] { prompter.setListen(!prompter.listen()); },
        [&] { prompter.setWatch(!prompter.watch()); },
        [&] { prompter.setActive(true); },
        [&] { prompter.setShown(true); },
        [&] {
            prompter.setLines({first, second});
        },
        [&] { prompter.setStage(second.id); },
        [&] { prompter.setBack(1); },
        [&] { prompter.setWaiting(second.id); },
        [&] { prompter.setHeard(QStringLiteral("and the budget")); },
        [&] { prompter.setStatus(QStringLiteral("Screen watching paused")); },
        [&] { prompter.setThinking(true); },
        [&] { prompter.setRunning(PrompterModel::codex); },
        [&] { prompter.setExplanation(QStringLiteral("WANT: a date")); },
        [&] { prompter.setExplainsUnder(true); },
        [&] { prompter.setOpen(Prompter::Side::left); },
        [&] { prompter.setWater(QPointF(120, 40)); },
        [&] { prompter.setMicOn(true); },
        [&] { prompter.setSpoken(QStringLiteral("tr-TR")); },
        [&] { prompter.setFocus(true); },
        [&] {
            // This changes only the test's own copy; the session learns of it through setLines.
            second.read = 2;
            prompter.setLines({first, second});
        },
        [&] { prompter.setBack(0); },
        [&] { prompter.setPlacement(PrompterPlacement::island); },
    };
    int step = 0;
    for (const auto& change : steps) {
        // A failure names its step, counted from 0: step 0 is the change of listening, step 2 the
        // start of the call.
        SCOPED_TRACE(step++);
        change();
        // The fresh model computes every look from the session as it stands now, while the
        // fixture's model has carried its looks along since before the first step. A change that
        // forgets to refresh one of the compared looks shows up here as a difference.
        PrompterViewModel fresh(prompter);
        EXPECT_EQ(model.frame(), fresh.frame());
        EXPECT_EQ(model.strip(), fresh.strip());
        EXPECT_EQ(model.controls(), fresh.controls());
        EXPECT_EQ(model.focus(), fresh.focus());
        EXPECT_EQ(model.explanation(), fresh.explanation());
    }
}
