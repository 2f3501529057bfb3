// The flow editor's screen: its sentence and colour, the talk's minutes,
// the progress and the control labels as rules and over a real flow run;
// closing and "Full screen" keep the lines; the screen drawn in real
// windows in every look.

#include "Cuewell/talks/views/EditorLooks.h"
#include "Cuewell/talks/views/FlowLook.h"
#include "Cuewell/talks/views/FlowWindow.h"
#include "FlowEditorFixture.h"

#include "Cuewell/settings/views/Look.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace flowfixture;

namespace {

// Adds the two states most tests here start from: the editor drawn in a window, and a rehearsal
// under way. Both need make() first, since it moves the run into the editor. An ASSERT that fails
// inside a helper returns from that helper only, and the calling test goes on.
class FlowEditorTest : public FlowEditorFixture {
protected:
    // The editor over the run, laid out in a window of the test's display.
    void showEditor() {
        // The scene gets a bare pointer to the editor, which the fixture keeps alive by letting go
        // of the scene first in TearDown().
        scene = std::make_unique<SetupScene>(
            FlowWindow::view(), QVariantMap{{u"editor"_s, QVariant::fromValue(editor.get())}}, FlowWindow::size());
        ASSERT_TRUE(scene->root());
        // The order matters to the tests that follow: once the opening focus clearing is over, it
        // can't take the keyboard from an item a test gives it to, and once the list stands still
        // a click or a picture finds the rows where they are drawn.
        focusCleared();
        listSettled();
        testsupport::drainEvents();
    }
    void rehearseInEditor() {
        // The callback hands over the tap, which the fixture keeps in place of a real listener's
        // use of it. A rehearsal is on exactly when aloud() is not null, which the next line makes
        // sure of.
        flowRun().read([this](Aloud::Tap given) { tap = std::move(given); });
        ASSERT_TRUE(editor->aloud());
    }
};

// Two lines on the first slide and one on the second, shared by the tests. The second line shows
// piece 1, and the third comes in with a push.
const QList<Beat> threeLines = {beatLine(0, u"Good morning, everyone"_s), beatLine(0, u"This is the plan"_s, {1}),
                                beatLine(1, u"And here is the chart"_s, {}, Beat::Enter::push)};

}  // namespace

TEST(EditorLooks, MinutesRoundHalvesUpAndAreAtLeastOne) {
    // 0 and 20 seconds would round to 0 and are lifted to 1. 89 s is 1.48 min and stays 1, while
    // 90 s is 1.5 and becomes 2. 150 s is 2.5 and must give 3, which rounding halves to even would
    // not.
    const std::pair<double, int> cases[] = {{0, 1}, {20, 1}, {30, 1}, {89, 1}, {90, 2}, {150, 3}, {629, 10}};
    for (const auto& [seconds, minutes] : cases) {
        EXPECT_EQ(editorlooks::minutes(seconds), minutes) << seconds;
    }
}

TEST(EditorLooks, ProgressStandsAtTheCurrentPointOfTheTalk) {
    // Lines done plus the share of the current one, over the number of lines: (1 + 0.5) / 4 =
    // 0.375. The last two cases are the edges: no lines gives 0 instead of a division by zero, and
    // (4 + 1) / 4 = 1.25 is held at 1.
    EXPECT_DOUBLE_EQ(editorlooks::progress(1, 0.5, 4), 0.375);
    EXPECT_DOUBLE_EQ(editorlooks::progress(3, 1, 4), 1);
    EXPECT_DOUBLE_EQ(editorlooks::progress(0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(editorlooks::progress(4, 1, 4), 1);
}

TEST(EditorLooks, TheSentenceSaysWhatIsHappening) {
    struct Case {
        const char* name;
        editorlooks::State state;
        QString text;
        QColor colour;
    };
    const QString note = u"The prompter is running. Stop it first."_s;
    // The rows run from the strongest state to the weakest: silence beats being away from the
    // text, then come rehearsing, the preview, a note, and last the idle sentence. The note is set
    // in the away, rehearsing and preview rows to show that it gives way to them. The idle row's
    // 150 seconds read as 3 min, the same rounding as minutes().
    const Case cases[] = {
        {"silent and away",
         {true, true, true, false, std::nullopt, 60},
         u"I can't hear you yet. Is the right microphone on?"_s,
         Look::warn()},
        {"away",
         {true, false, true, false, note, 60},
         u"That's not in your text, so I'm waiting here. Go on reading whenever you like."_s,
         Look::warn()},
        {"rehearsing",
         {true, false, false, false, note, 60},
         u"Just read, at your own pace. Stop and it waits; read another line and it goes there."_s,
         Look::faint()},
        {"preview",
         {false, false, false, true, note, 60},
         u"Running by itself, just to look. It isn't listening. To go at your pace, press Read it out loud."_s,
         Look::faint()},
        {"a note", {false, false, false, false, note, 60}, note, Look::soft()},
        {"idle",
         {false, false, false, false, std::nullopt, 150},
         u"About 3 min. Read it out loud here first: the slides follow your voice, and only you see it."_s,
         Look::faint()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const editorlooks::Info info = editorlooks::info(c.state);
        EXPECT_EQ(info.text, c.text);
        EXPECT_EQ(info.colour, c.colour);
    }
}

// Walks one editor through its states in order, each step starting from what the last one left.
// previewOrPause() has three outcomes here: it plays when idle, pauses when playing, and during a
// rehearsal ends that and plays.
TEST_F(FlowEditorTest, TheControlsFollowTheRun) {
    make(threeLines);
    EXPECT_EQ(editor->readLabel(), u"Read it out loud"_s);
    EXPECT_EQ(editor->readSymbol(), u"mic.fill"_s);
    EXPECT_EQ(editor->previewLabel(), u"Preview"_s);
    EXPECT_TRUE(editor->info().startsWith(u"About 1 min."_s)) << editor->info().toStdString();
    EXPECT_EQ(editor->lineText(), u"Good morning, everyone"_s);
    editor->previewOrPause();
    EXPECT_EQ(editor->previewLabel(), u"Pause"_s);
    EXPECT_EQ(editor->previewSymbol(), u"pause.fill"_s);
    EXPECT_TRUE(editor->info().startsWith(u"Running by itself"_s));
    rehearseInEditor();
    EXPECT_FALSE(editor->playing()) << "reading stops the preview first";
    EXPECT_EQ(editor->readLabel(), u"Stop"_s);
    EXPECT_EQ(editor->readSymbol(), u"stop.fill"_s);
    EXPECT_TRUE(editor->info().startsWith(u"Just read"_s));
    // Preview during a rehearsal ends the rehearsal and plays.
    editor->previewOrPause();
    EXPECT_EQ(editor->aloud(), nullptr);
    EXPECT_TRUE(editor->playing());
    editor->previewOrPause();
    EXPECT_FALSE(editor->playing());
    editor->nextLine();
    EXPECT_EQ(editor->at(), 1);
    EXPECT_DOUBLE_EQ(editor->progress(), 1.0 / 3);
    editor->lineBefore();
    EXPECT_EQ(editor->at(), 0);
}

TEST_F(FlowEditorTest, FullScreenWithThePreviewPlayingStopsSavesAndHandsOver) {
    make(threeLines);
    editor->rows()->write(0, u"Good evening, everyone"_s);
    editor->previewOrPause();
    ASSERT_TRUE(editor->playing());
    editor->fullScreen();
    EXPECT_FALSE(editor->playing());
    EXPECT_EQ(rehearsals, 1);
    // The stored flow is read straight after fullScreen(), with no events run in between, so a
    // save put off to a timer would fail here.
    EXPECT_EQ(show->flow()->beats[0].say, u"Good evening, everyone"_s) << "kept at once, not later";
}

TEST_F(FlowEditorTest, ClosingDuringARehearsalStopsTheReaderAndSaves) {
    make(threeLines);
    rehearseInEditor();
    // beats is a copy, so the change reaches the run only through setBeats(). It is made while the
    // reader is still on, so closed() has both a rehearsal to end and words to store.
    QList<Beat> beats = flowRun().beats();
    beats[2].say = u"And here is the new chart"_s;
    flowRun().setBeats(beats);
    // Closing is not a hand-over: the rehearsals count must stay at 0, unlike after fullScreen().
    editor->closed();
    EXPECT_EQ(editor->aloud(), nullptr);
    EXPECT_EQ(show->flow()->beats[2].say, u"And here is the new chart"_s);
    EXPECT_EQ(rehearsals, 0);
}

TEST_F(FlowEditorTest, TheScreenDrawsInEveryLookWithNoFieldFocused) {
    make(threeLines);
    for (const auto scheme :
         {platform::DesktopAppearance::ColorScheme::dark, platform::DesktopAppearance::ColorScheme::light}) {
        for (const bool still : {false, true}) {
            const bool dark = scheme == platform::DesktopAppearance::ColorScheme::dark;
            SCOPED_TRACE(std::string(dark ? "dark" : "light") + (still ? " still" : " live"));
            // Each of the four looks gets a new scene over the same editor, so nothing in the
            // editor may depend on the scene before it.
            scene = std::make_unique<SetupScene>(FlowWindow::view(),
                                                 QVariantMap{{u"editor"_s, QVariant::fromValue(editor.get())}},
                                                 FlowWindow::size(), SceneLook{scheme, still});
            ASSERT_TRUE(scene->root());
            EXPECT_EQ(scene->root()->implicitWidth(), 1049);
            EXPECT_EQ(scene->root()->implicitHeight(), 620);
            ASSERT_TRUE(scene->find("line0"));
            ASSERT_TRUE(scene->find("info"));
            EXPECT_TRUE(scene->find("currentLine")->isVisible());
            EXPECT_FALSE(scene->find("aloudLine")->isVisible());
            if (!still) {
                // The focus goes from every field shortly after the screen shows.
                ASSERT_TRUE(testsupport::runUntil([&] {
                    QQuickItem* focused = scene->window()->activeFocusItem();
                    // Only a text field counts as a failure; the keyboard may be on nothing or on
                    // some other control.
                    return !focused || !focused->inherits("QQuickTextEdit");
                }));
            }
            const QImage picture = scene->grab();
            SetupScene::keep(picture,
                             u"flow-editor-%1-%2"_s.arg(dark ? u"dark"_s : u"light"_s, still ? u"still"_s : u"live"_s));
            // The window's colour on the left and the panel, the lines drawn.
            EXPECT_TRUE(nearColour(picture.pixelColor(5, 600), Look::window(), 6));
            EXPECT_TRUE(nearColour(picture.pixelColor(1040, 600), Look::window(), 6));
        }
    }
}

// Every control of the editor with a tooltip shows it once the pointer has
// rested on it, not as it passes over the lines.
TEST_F(FlowEditorTest, TooltipsWaitForThePointerToRest) {
    make({beatLine(0, u"Good morning, everyone"_s), beatLine(0, u"This is the plan"_s, {1}, std::nullopt, true),
          beatLine(1, u"And here is the chart"_s, {}, Beat::Enter::push)});
    // The line with the piece is made the current one before the scene is built, so its row is
    // drawn as current from the start.
    flowRun().go(1);
    scene = std::make_unique<SetupScene>(
        FlowWindow::view(), QVariantMap{{u"editor"_s, QVariant::fromValue(editor.get())}}, FlowWindow::size());
    ASSERT_TRUE(scene->root());
    QQuickItem* line = scene->find("line1");
    ASSERT_TRUE(line);
    const char* onTheLine[] = {"shownPiece", "bigMoment", "addLine", "removeLine"};
    const char* inTheEditor[] = {"lineBefore", "readButton", "previewButton", "nextLine", "fullScreen"};
    QList<std::pair<QString, QQuickItem*>> controls;
    for (const char* name : onTheLine) {
        // Every row has controls of these names, so they are looked up inside line1 and not in the
        // whole scene. A control that isn't found goes into the list as null and fails in the loop
        // below, where the trace gives its name.
        controls.append({QString::fromLatin1(name), findItem(line, QString::fromLatin1(name))});
    }
    for (const char* name : inTheEditor) {
        controls.append({QString::fromLatin1(name), scene->find(name)});
    }
    for (const auto& [name, control] : controls) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(control);
        QObject* tooltip = tooltipOf(control);
        ASSERT_TRUE(tooltip);
        EXPECT_FALSE(tooltip->property("text").toString().isEmpty());
        // The pointer isn't moved here; the wait is checked through the delay set on the attached
        // tooltip.
        EXPECT_EQ(tooltip->property("delay").toInt(), FlowLook::tooltipMilliseconds);
    }
}

// A line taken out in the editor's list: the list draws the line's row a
// last time as it lets it go, and reads its head without a warning.
TEST_F(FlowEditorTest, ALineTakenOutOfTheListLeavesNoWarning) {
    make(threeLines);
    showEditor();
    QQuickItem* remove = findItem(scene->find("line0"), u"removeLine"_s);
    ASSERT_TRUE(remove && remove->isVisible() && remove->isEnabled());
    scene->click(remove);
    ASSERT_EQ(flowRun().beats().size(), 2);
    // Rows are named by position, so taking out the first line leaves line0 and line1, and it is
    // line2 that goes.
    EXPECT_TRUE(testsupport::runUntil([&] { return scene->find("line2") == nullptr; })) << "the row stayed";
    scene->grab();
}

// Tab goes on from the last line's controls to the buttons under the
// preview, which show the ring while they have the keyboard and take Return
// and Space as a click.
TEST_F(FlowEditorTest, TheButtonsUnderThePreviewTakeTabReturnAndSpace) {
    make(threeLines);
    // Set before the editor is shown, so that showEditor() waits out the scroll to the last line.
    flowRun().go(2);
    showEditor();
    QQuickItem* add = findItem(scene->find("line2"), u"addLine"_s);
    ASSERT_TRUE(add && add->isVisible());
    // The keyboard starts on the last line's "+", so a single Tab has to cross from the list to
    // the buttons.
    add->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(scene->window(), Qt::Key_Tab);
    testsupport::drainEvents();
    QQuickItem* before = scene->window()->activeFocusItem();
    ASSERT_TRUE(before);
    ASSERT_EQ(before->objectName(), u"lineBefore"_s) << "the line's bin takes no press, and Tab passes it";
    QQuickItem* ring = before->findChild<QQuickItem*>(u"focusRing"_s);
    ASSERT_TRUE(ring && ring->isVisible());
    const QImage picture = scene->grab();
    SetupScene::keep(picture, u"flow-editor-keyboard-on-the-line-before"_s);
    // The ring item being visible doesn't prove it was painted, so the bright pixels around the
    // button are counted as well.
    EXPECT_GT(ringPixels(picture, before->mapRectToScene(QRectF(0, 0, before->width(), before->height()))), 20);
    QTest::keyClick(scene->window(), Qt::Key_Return);
    testsupport::drainEvents();
    EXPECT_EQ(flowRun().at(), 1);
    QTest::keyClick(scene->window(), Qt::Key_Space);
    testsupport::drainEvents();
    EXPECT_EQ(flowRun().at(), 0);
    EXPECT_TRUE(before->hasActiveFocus());
}
