// How the speaking-style and languages sections move, looked at halfway
// through on a stepped animation clock: the way cards fade into each other,
// the result rises from below, the cues row slides down from above, a new
// topic fades over the old one, so does the recording's status line in the
// colour it had, the measured pace fades in, and a refinement chip's symbol
// is replaced in place; under reduced motion nothing slides or grows, and a
// still picture does not move at all.

#include "SetupScene.h"
#include "TalkFixture.h"

#include "Cuewell/settings/views/Look.h"
#include "Cuewell/style/TalkChange.h"
#include "Cuewell/style/views/LanguagesModel.h"
#include "Cuewell/style/views/StyleMotion.h"
#include "Cuewell/style/views/TalkViewModel.h"
#include "HelvaneUI/foundation/MotionContext.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "support/SteppedAnimations.h"

using styletests::TalkFixture;
using namespace std::chrono_literals;

namespace {

// Between its ends, not at one of them.
bool midway(double value, double from, double to) {
    // The ends may come in either order, so a fade out is written as (1, 0). The margin is 5 % of
    // the distance: an opacity passes between 0.05 and 0.95, both excluded. With equal ends
    // nothing passes, so callers need two different ones.
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    const double margin = (high - low) * 0.05;
    return value > low + margin && value < high - margin;
}

QQuickItem* childNamed(QQuickItem* item, const char* name) {
    // Looks through the object tree at any depth. A null item gives null, so the result of a
    // failed lookup can be passed straight in.
    return item ? item->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// The items of that name under an item, in the order they are drawn
// (delegates included, which have no object parent).
QList<QQuickItem*> itemsNamed(QQuickItem* item, const char* name) {
    // Follows the visual tree through childItems(), which childNamed does not. A match is listed
    // before the matches inside it, and the item passed in is not tested itself. It must not be
    // null.
    QList<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == QLatin1String(name)) {
            found.append(child);
        }
        found.append(itemsNamed(child, name));
    }
    return found;
}

// The page in a window of its own, drawn as the app draws it or with the
// user's wish for less motion.
struct Page {
    // Builds the scene around a page that the caller owns, so both the clock and the page have to
    // be declared before this and outlive it. `still` is handed to the scene's look and is
    // separate from `reduceMotion`.
    Page(testsupport::SteppedAnimations& clock, TalkViewModel& page, bool reduceMotion, bool still = false)
        : scene("TalkView { width: 560; talk: page }", {{"page", QVariant::fromValue(&page)}}, QSize(600, 640),
                SceneLook{platform::DesktopAppearance::ColorScheme::dark, still}) {
        // The wish belongs to the window, so it can only be set once the scene has made one.
        WindowEnvironment::of(scene.window())->setReduceMotion(reduceMotion);
        // What is hidden takes its reduced place before anything is shown.
        clock.step(2s);
        // Draws one frame, so that sizes and positions are laid out before a test reads its
        // starting values.
        scene.grab();
    }
    SetupScene scene;
};

}  // namespace

TEST(StyleMotion, TheCurvesAndTheirStillForms) {
    // The argument is the wish for less motion: false gives the full curve, true the reduced one.
    EXPECT_EQ(StyleMotion::column(false), Look::spring());
    EXPECT_EQ(StyleMotion::column(true), motioncontext::reducedAnimation());
    // The column's height follows what caused the change: a switch of the way uses the same 0.18 s
    // curve as the cards' fade, and other changes use the spring.
    EXPECT_EQ(StyleMotion::resize(StyleMotion::Change::way, false), Motion::easeOut(0.18));
    EXPECT_EQ(StyleMotion::resize(StyleMotion::Change::column, false), Look::spring());
    // Fades stay fades; what slides, springs or grows does not.
    for (const bool reduce : {false, true}) {
        // Expected alike in both rounds of the loop, which shows that these curves ignore the wish
        // for less motion.
        EXPECT_EQ(StyleMotion::way(reduce), Motion::easeOut(0.18));
        EXPECT_EQ(StyleMotion::topic(reduce), Motion::easeOut(0.2));
        EXPECT_EQ(StyleMotion::toggle(reduce), Motion::easeOut(0.15));
        EXPECT_EQ(StyleMotion::crossFade(reduce), Motion::easeInOut(0.35));
        EXPECT_EQ(StyleMotion::lit(reduce), Motion::easeOut(0.25));
    }
    EXPECT_EQ(StyleMotion::pill(false), Motion::spring(0.32, 1.0));
    // The pill and the halo have no gentler curve; under reduced motion they go to their end at
    // once.
    EXPECT_FALSE(StyleMotion::pill(true).animated);
    EXPECT_EQ(StyleMotion::halo(false), Motion::easeOut(0.12));
    EXPECT_FALSE(StyleMotion::halo(true).animated);
    // Travel is the share of the distance that is slid, 1 for all of it and 0 for none. The swap
    // scale is the size a symbol grows from, where 1 means no growth. The tests below see both in
    // the moving items.
    EXPECT_EQ(StyleMotion::travel(false), 1);
    EXPECT_EQ(StyleMotion::travel(true), 0);
    EXPECT_EQ(StyleMotion::swapScale(false), 0.5);
    EXPECT_EQ(StyleMotion::swapScale(true), 1);
}

// Chips made by a repeater: the repeater is a child of the row too, of no
// size, and takes no place, so the row is as high as its lines.
TEST(FlowRowView, ARepeatersChipsMakeTheRowAsHighAsItsLines) {
    // Two chips need 40 + 7 + 40 = 87 of the 100 available. A third would need 134, so it wraps to
    // a second line.
    SetupScene scene(R"(
        FlowRow {
            objectName: "row"
            width: 100
            spacing: 7
            Repeater {
                model: 3
                delegate: Rectangle { implicitWidth: 40; implicitHeight: 20 }
            }
        }
    )",
                     {}, QSize(120, 120));
    scene.grab();
    // The height comes from the lines alone: 20 + 7 + 20 = 47.
    const QQuickItem* row = scene.find("row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->implicitHeight(), 47) << "two lines of 20 with one spacing";
}

// change() keeps the cause of the latest move, from which the curve for the column's height is
// chosen. The test alternates between the two causes, so that a value left over from the step
// before can be told from a new one.
TEST_F(TalkFixture, TheColumnFollowsTheWayWithTheFadeAndThePhaseWithTheSpring) {
    TalkViewModel page(*model);
    EXPECT_EQ(page.change(), StyleMotion::Change::column);
    page.pickWay(1);
    EXPECT_EQ(page.change(), StyleMotion::Change::way);
    // A word typed moves nothing, and leaves the last curve as it was.
    model->setTalk(QStringLiteral("I"));
    EXPECT_EQ(page.change(), StyleMotion::Change::column) << "the style text came: the result comes with the spring";
    model->setTalk(QStringLiteral("I talk"));
    EXPECT_EQ(page.change(), StyleMotion::Change::column);
    // Puts the cause back to `way`, so that the start of the recording is seen to turn it to
    // `column`.
    page.pickWay(0);
    EXPECT_EQ(page.change(), StyleMotion::Change::way);
    recording();
    EXPECT_EQ(page.change(), StyleMotion::Change::column);
    // Sound that arrives during the recording leaves the cause alone.
    plays(0.2F);
    EXPECT_EQ(page.change(), StyleMotion::Change::column);
}

TEST_F(TalkFixture, TheWayCardsFadeIntoEachOtherOverAFifthOfASecond) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        // The model is shared by both rounds and the first one ends on the other way, so each has
        // to start again from Say.
        model->setWay(TalkModel::Way::Say);
        testsupport::SteppedAnimations clock;
        TalkViewModel page(*model);
        Page shown(clock, page, reduce);
        // The fade is on the item around each card, which is why the parents are looked up.
        QQuickItem* say = shown.scene.find("sayCard")->parentItem();
        QQuickItem* ask = shown.scene.find("askCard")->parentItem();
        QQuickItem* area = shown.scene.find("wayArea");
        QQuickItem* pill = shown.scene.find("pill");
        // Read before the click, as the starting points for the midway checks.
        const double sayHeight = area->height();
        const double pillFrom = pill->x();
        shown.scene.click(shown.scene.find("way1"));
        // The step of zero lets the new animations begin, so that the 90 ms after it count from
        // their start. That is half of the 0.18 s fade. The other tests step the same way.
        clock.step(0ms);
        shown.scene.grab();
        clock.step(90ms);
        const QImage half = shown.scene.grab();
        if (!reduce) {
            SetupScene::keep(half, QStringLiteral("talk-way-halfway"));
        }
        // Halfway both cards are there, one fading out over the other.
        EXPECT_TRUE(say->isVisible());
        EXPECT_TRUE(midway(say->opacity(), 1, 0)) << say->opacity();
        EXPECT_TRUE(midway(ask->opacity(), 0, 1)) << ask->opacity();
        const double askHeight = ask->implicitHeight();
        // midway() can't hold between equal ends, so the cards must differ in height. The height
        // is checked in both rounds: it eases under reduced motion too.
        ASSERT_NE(askHeight, sayHeight);
        EXPECT_TRUE(midway(area->height(), sayHeight, askHeight)) << area->height();
        // The pill springs; under reduced motion it is there at once.
        if (reduce) {
            // The second place lies one pill's width and a gap of 4 to the right of the first.
            EXPECT_EQ(pill->x(), pillFrom + pill->width() + 4);
        } else {
            EXPECT_TRUE(midway(pill->x(), pillFrom, pillFrom + pill->width() + 4)) << pill->x();
        }
        // Now 290 ms after the click, so the 0.18 s fade is over. The spring may still be
        // settling, which is why the pill's place is checked only after another second.
        clock.step(200ms);
        shown.scene.grab();
        EXPECT_FALSE(say->isVisible());
        EXPECT_EQ(ask->opacity(), 1);
        EXPECT_EQ(area->height(), askHeight);
        clock.step(1s);
        EXPECT_EQ(pill->x(), pillFrom + pill->width() + 4);
    }
}

TEST_F(TalkFixture, TheResultRisesFromBelowWithTheSpringAndOnlyFadesUnderReducedMotion) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        // The second round has to begin without a style text again, or the result would already be
        // there and nothing would rise.
        model->setTalk(QString());
        testsupport::SteppedAnimations clock;
        TalkViewModel page(*model);
        Page shown(clock, page, reduce);
        QQuickItem* slot = shown.scene.find("resultSlot");
        QQuickItem* body = childNamed(slot, "slotBody");
        ASSERT_TRUE(slot && body);
        EXPECT_FALSE(slot->isVisible());
        model->setTalk(QStringLiteral("I talk in short sentences and I say look before a point."));
        clock.step(0ms);
        shown.scene.grab();
        clock.step(120ms);
        const QImage half = shown.scene.grab();
        if (!reduce) {
            SetupScene::keep(half, QStringLiteral("talk-result-rising"));
        }
        const double full = body->implicitHeight();
        // At rest the body lies 12 below the top of its slot, so this is how far it still has to
        // travel.
        const double offset = body->y() - 12;
        EXPECT_TRUE(slot->isVisible());
        EXPECT_TRUE(midway(body->opacity(), 0, 1)) << body->opacity();
        // The slot opens from nothing to the gap of 12 plus the body's height, in both rounds.
        // Reduced motion takes away the body's slide, not the opening of the space.
        EXPECT_TRUE(midway(slot->height(), 0, 12 + full)) << slot->height();
        if (reduce) {
            EXPECT_EQ(offset, 0) << "it slid under reduced motion";
        } else {
            // The body starts its whole height below its place and moves up to 0.
            EXPECT_TRUE(midway(offset, full, 0)) << offset << " of " << full;
            // Without clipping, the part of the body that is still below the slot's edge would be
            // drawn over what follows.
            EXPECT_TRUE(slot->clip());
        }
        clock.step(2s);
        shown.scene.grab();
        EXPECT_EQ(body->opacity(), 1);
        EXPECT_EQ(body->y(), 12);
        EXPECT_EQ(slot->height(), 12 + full);

        // "Clear" takes it away the same way.
        shown.scene.click(shown.scene.find("clearStyle"));
        clock.step(0ms);
        clock.step(120ms);
        shown.scene.grab();
        // The slot must stay visible until the body has faded out; hiding it as soon as the text
        // is cleared would cut the move short.
        EXPECT_TRUE(slot->isVisible()) << "it left at once";
        EXPECT_TRUE(midway(body->opacity(), 1, 0)) << body->opacity();
        clock.step(2s);
        shown.scene.grab();
        EXPECT_FALSE(slot->isVisible());
    }
}

TEST_F(TalkFixture, AStillPictureIsDrawnAsTheMovesEnd) {
    testsupport::SteppedAnimations clock;
    TalkViewModel page(*model);
    // Full motion with `still` set, so a jump to the end here can't come from the wish for less
    // motion.
    Page shown(clock, page, false, true);
    model->setTalk(QStringLiteral("I talk in short sentences and I say look before a point."));
    // The clock is not stepped after the change. The first picture must already show the end
    // values, the same ones that the moving result reaches above.
    shown.scene.grab();
    QQuickItem* body = childNamed(shown.scene.find("resultSlot"), "slotBody");
    EXPECT_EQ(body->opacity(), 1);
    EXPECT_EQ(body->y(), 12);
    page.pickWay(1);
    shown.scene.grab();
    EXPECT_FALSE(shown.scene.find("sayCard")->isVisible());
    EXPECT_EQ(shown.scene.find("askCard")->parentItem()->opacity(), 1);
}

TEST_F(TalkFixture, ANewTopicFadesOverTheOld) {
    testsupport::SteppedAnimations clock;
    TalkViewModel page(*model);
    Page shown(clock, page, false);
    QQuickItem* topic = shown.scene.find("topic");
    QQuickItem* leaving = childNamed(topic, "leavingText");
    QQuickItem* current = childNamed(topic, "currentText");
    ASSERT_TRUE(leaving && current);
    // Kept before the click, to tell afterwards which of the two stacked texts holds the old
    // topic.
    const QString first = current->property("text").toString();
    EXPECT_FALSE(leaving->isVisible());
    shown.scene.click(shown.scene.find("anotherTopic"));
    clock.step(0ms);
    // Half of the 0.2 s that StyleMotion::topic lasts.
    clock.step(100ms);
    SetupScene::keep(shown.scene.grab(), QStringLiteral("talk-topic-fading"));
    EXPECT_EQ(leaving->property("text").toString(), first);
    EXPECT_NE(current->property("text").toString(), first);
    EXPECT_TRUE(midway(leaving->opacity(), 1, 0)) << leaving->opacity();
    EXPECT_TRUE(midway(current->opacity(), 0, 1)) << current->opacity();
    // 300 ms in all, past the end of the fade. The old text is then hidden, not just transparent.
    clock.step(200ms);
    EXPECT_FALSE(leaving->isVisible());
    EXPECT_EQ(current->opacity(), 1);
}

TEST_F(TalkFixture, ARefinementChipsSymbolIsReplacedInPlace) {
    model->setTalk(QStringLiteral("I talk in short sentences and I say look before a point."));
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        testsupport::SteppedAnimations clock;
        TalkViewModel page(*model);
        Page shown(clock, page, reduce);
        QQuickItem* result = shown.scene.find("result");
        const QList<QQuickItem*> symbols = itemsNamed(result, "chipSymbol");
        // One symbol is expected per refinement, and this also makes sure that the list is not
        // empty before first() is called.
        ASSERT_EQ(symbols.size(), TalkChange::allCases().size());
        QQuickItem* symbol = symbols.first();
        QQuickItem* leaving = childNamed(symbol, "leavingSymbol");
        QQuickItem* current = childNamed(symbol, "currentSymbol");
        // The model keeps the choice between the rounds. The first toggle turns the refinement on,
        // from plus to checkmark, and the second turns it off again, so the expected names are
        // reversed under reduced motion.
        page.toggleChange(0);
        clock.step(0ms);
        // Just under half of the 0.15 s that StyleMotion::toggle lasts.
        clock.step(70ms);
        shown.scene.grab();
        EXPECT_EQ(leaving->property("name").toString(), reduce ? "checkmark" : "plus");
        EXPECT_EQ(current->property("name").toString(), reduce ? "plus" : "checkmark");
        EXPECT_TRUE(midway(leaving->opacity(), 1, 0)) << leaving->opacity();
        EXPECT_TRUE(midway(current->opacity(), 0, 1)) << current->opacity();
        if (reduce) {
            // Under reduced motion the two symbols still fade into each other but keep their full
            // size.
            EXPECT_EQ(leaving->scale(), 1);
            EXPECT_EQ(current->scale(), 1);
        } else {
            // The old symbol shrinks towards 0.5 while the new one grows from it, the value of
            // swapScale(false).
            EXPECT_TRUE(midway(leaving->scale(), 1, 0.5)) << leaving->scale();
            EXPECT_TRUE(midway(current->scale(), 0.5, 1)) << current->scale();
        }
        clock.step(200ms);
        EXPECT_FALSE(leaving->isVisible());
        EXPECT_EQ(current->scale(), 1);
    }
}

TEST_F(TalkFixture, TheCopyLinkShowsItsSymbolAndTurnsToCopied) {
    // The links to copy the question and paste the answer are on the Ask card, so that way is
    // chosen before the page is built.
    model->setWay(TalkModel::Way::Ask);
    testsupport::SteppedAnimations clock;
    TalkViewModel page(*model);
    Page shown(clock, page, false);
    QQuickItem* copy = shown.scene.find("copyQuestion");
    QQuickItem* symbol = copy->findChild<QQuickItem*>(QStringLiteral("currentSymbol"));
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->property("name").toString(), "doc.on.doc");
    QQuickItem* paste = shown.scene.find("pasteAnswer");
    EXPECT_EQ(paste->findChild<QQuickItem*>(QStringLiteral("pasteSymbol"))->property("name").toString(),
              "doc.on.clipboard");
    shown.scene.click(copy);
    clock.step(0ms);
    clock.step(1s);
    // The same item is read before and after: its name changes while the item stays. A second
    // after the click the link still says "Copied".
    EXPECT_EQ(symbol->property("name").toString(), "checkmark");
    EXPECT_EQ(copy->findChild<QQuickItem*>(QStringLiteral("currentText"))->property("text").toString(), "Copied");
}

TEST_F(TalkFixture, TheCuesRowSlidesDownFromAboveAsASecondLanguageComes) {
    LanguagesModel languages(prompter);
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        // One prompter serves both rounds, so the second language left by the first is taken away
        // before the scene is built.
        prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
        testsupport::SteppedAnimations clock;
        SetupScene scene("LanguagesView { width: 560; languages: section }",
                         {{"section", QVariant::fromValue(&languages)}}, QSize(600, 620));
        WindowEnvironment::of(scene.window())->setReduceMotion(reduce);
        clock.step(2s);
        scene.grab();
        QQuickItem* slot = scene.find("cuesSlot");
        QQuickItem* body = childNamed(slot, "slotBody");
        QQuickItem* note = scene.find("languagesNote");
        // Measured in the scene, because the note may be moved through an item around it without a
        // change of its own y.
        const double noteFrom = note->mapToScene(QPointF()).y();
        EXPECT_FALSE(slot->isVisible());
        prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("tr-TR"));
        clock.step(0ms);
        scene.grab();
        clock.step(100ms);
        const QImage half = scene.grab();
        if (!reduce) {
            SetupScene::keep(half, QStringLiteral("languages-cues-sliding"));
        }
        const double full = body->implicitHeight();
        EXPECT_TRUE(midway(body->opacity(), 0, 1)) << body->opacity();
        if (reduce) {
            // The body rests 10 below the top of its slot, and under reduced motion it is there
            // from the start.
            EXPECT_EQ(body->y(), 10);
        } else {
            // Negative, since this row comes from above: it starts its whole height over its place
            // and moves down to 0.
            EXPECT_TRUE(midway(body->y() - 10, -full, 0)) << body->y();
        }
        // The note below moves down with it.
        const double noteTo = noteFrom + 10 + full;
        EXPECT_TRUE(midway(note->mapToScene(QPointF()).y(), noteFrom, noteTo)) << note->mapToScene(QPointF()).y();
        clock.step(2s);
        scene.grab();
        EXPECT_EQ(body->opacity(), 1);
        EXPECT_EQ(body->y(), 10);
        EXPECT_DOUBLE_EQ(note->mapToScene(QPointF()).y(), noteTo);
    }
}

TEST_F(TalkFixture, TheRecordingStatusFadesIntoTheNextInTheColourItHad) {
    testsupport::SteppedAnimations clock;
    TalkViewModel page(*model);
    Page shown(clock, page, false);
    recording();
    // Quiet sound without any words yet, which leads to the "Keep going…" line. The second that
    // follows lets the change to that line finish, so that only the next one is seen moving.
    plays(0.05F, 4);
    clock.step(1s);
    shown.scene.grab();
    QQuickItem* status = shown.scene.find("recordingStatus");
    QQuickItem* leaving = childNamed(status, "leavingText");
    QQuickItem* current = childNamed(status, "currentText");
    ASSERT_TRUE(leaving && current);
    EXPECT_EQ(current->property("text").toString(), "Keep going\u2026");
    EXPECT_FALSE(leaving->isVisible());
    // Twenty-five words are enough for the line to change to its good form, in text and colour at
    // once.
    hears(wordsOf(25));
    clock.step(0ms);
    // About half of the 0.35 s that StyleMotion::crossFade lasts.
    clock.step(170ms);
    SetupScene::keep(shown.scene.grab(), QStringLiteral("talk-status-fading"));
    EXPECT_EQ(leaving->property("text").toString(), "Keep going\u2026");
    // The old text has to keep its own colour while it fades; a colour shared by both texts would
    // turn it green or otherwise wrong mid-fade.
    EXPECT_EQ(leaving->property("color").value<QColor>(), Look::soft()) << "the old words took the new colour";
    EXPECT_EQ(current->property("text").toString(), "Good. Stop whenever you like.");
    EXPECT_EQ(current->property("color").value<QColor>(), Look::good());
    EXPECT_TRUE(midway(leaving->opacity(), 1, 0)) << leaving->opacity();
    EXPECT_TRUE(midway(current->opacity(), 0, 1)) << current->opacity();
    // One line, cut at its end where the row is narrow.
    for (QQuickItem* text : {leaving, current}) {
        EXPECT_EQ(text->property("elide").toInt(), Qt::ElideRight);
        EXPECT_EQ(text->width(), status->width());
    }
    clock.step(400ms);
    EXPECT_FALSE(leaving->isVisible());
    EXPECT_EQ(current->opacity(), 1);
}

TEST_F(TalkFixture, ThePaceFadesInOnceItIsMeasured) {
    testsupport::SteppedAnimations clock;
    TalkViewModel page(*model);
    Page shown(clock, page, false);
    linked = {PrompterModel::haiku};
    recording();
    // Six stretches of speech with pauses between them, each buffer taken
    // at its own moment.
    for (int stretch = 0; stretch < 6; ++stretch) {
        // Each round is 40 loud buffers followed by 25 nearly silent ones, so the measurement
        // finds separate stretches with pauses between them.
        for (int buffer = 0; buffer < 65; ++buffer) {
            plays(buffer < 40 ? 0.1F : 0.0001F);
        }
    }
    // Well over the ten words below which no pace is given.
    hears(wordsOf(40));
    model->finish();
    // Moves the model on to Writing. The animation clock is stepped on its own further down, so
    // the fade of the pace is still at its beginning there.
    advance(900ms);
    ASSERT_EQ(model->phase(), TalkModel::Phase::Writing);
    // The pace is shown only if there is one, so a sample that was too short has to stop the test
    // here and not look like a missing fade.
    ASSERT_TRUE(model->measured().has_value());
    QQuickItem* pace = shown.scene.find("measuredPace");
    ASSERT_TRUE(pace);
    clock.step(0ms);
    clock.step(170ms);
    SetupScene::keep(shown.scene.grab(), QStringLiteral("talk-pace-fading-in"));
    EXPECT_TRUE(pace->isVisible());
    EXPECT_TRUE(midway(pace->opacity(), 0, 1)) << pace->opacity();
    // 570 ms in all, by which time the pace is fully drawn.
    clock.step(400ms);
    EXPECT_EQ(pace->opacity(), 1);
}
