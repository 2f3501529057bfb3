// The stage model on the virtual clock, with pages drawn by the test: the
// first beat, pieces coming in and going again, the zoom, the change of
// slides and its end, and the drawings kept and dropped.

#include "Cuewell/talks/views/StageModel.h"
#include "Cuewell/talks/views/StagePages.h"
#include "SlidePdf.h"

#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Pages drawn at once as small pictures of one colour a slide; the
// drawings ahead wait until the test delivers them.
class HeldPages : public StagePages {
public:
    // One call of drawLater, kept whole so a test can choose when it is answered, or answer it
    // after the model has moved on.
    struct Request {
        int slide = 0;
        QSet<int> apart;
        double width = 0;
        // A QPointer turns null when its object is destroyed, so an answer for a receiver that is
        // gone can be told apart and left out.
        QPointer<QObject> receiver;
        Delivery delivery;
    };

    // The hue steps by 30 degrees a slide, so slides 0 to 11 differ and slide 12 would repeat
    // slide 0. The same picture stands for both images, and no piece is drawn apart.
    static StageModel::Drawn drawing(int slide) {
        QImage picture(16, 9, QImage::Format_RGBA8888_Premultiplied);
        picture.fill(QColor::fromHsv(slide * 30 % 360, 200, 200));
        return {picture, picture, {}};
    }

    // Answers within the call and records what was asked, so a test can check which slide was
    // drawn now, at what width and with which pieces apart.
    std::optional<StageModel::Drawn> draw(int slide, const QSet<int>& apart, const QList<DeckBlock>&,
                                          double width) override {
        drawnNow.append(slide);
        lastApart = apart;
        lastWidth = width;
        return drawing(slide);
    }
    void drawLater(int slide, const QSet<int>& apart, const QList<DeckBlock>&, double width, QObject* receiver,
                   Delivery delivery) override {
        // Nothing is sent back here: the length of this list shows how many drawings are under way
        // at a time.
        requests.append({slide, apart, width, receiver, std::move(delivery)});
    }
    // Delivers the oldest drawing asked for; false when none is asked.
    bool deliver() {
        if (requests.isEmpty()) {
            return false;
        }
        // Taken off the list before the delivery runs, because a delivery can make the model ask
        // for its next slide, which appends to this same list.
        Request request = requests.takeFirst();
        // A request without a receiver is used up unanswered and still counts as delivered, so
        // deliverAll goes on to the next one.
        if (request.receiver) {
            request.delivery(drawing(request.slide));
        }
        return true;
    }
    void deliverAll() {
        // Also answers the requests that the deliveries themselves add, so it ends only when the
        // model asks for nothing more.
        while (deliver()) {
        }
    }

    QList<int> drawnNow;
    QSet<int> lastApart;
    double lastWidth = 0;
    QList<Request> requests;
};

// Places are fractions of the slide, not pixels: each piece is a fifth of the slide wide and a
// tenth high.
DeckBlock stagePiece(double x, double y) {
    return {QString(), QRectF(x, y, 0.2, 0.1), std::nullopt};
}

// A deck of `count` slides with five pieces each, "shown" from a PDF.
Deck stageDeck(int count, const QString& name = QStringLiteral("talk")) {
    Deck deck;
    deck.name = name;
    // HeldPages never reads this path; it only has to differ between decks of different names.
    deck.pdf = QStringLiteral("/nowhere/%1.pdf").arg(name);
    for (int slide = 0; slide < count; ++slide) {
        DeckSlide page;
        for (int piece = 0; piece < 5; ++piece) {
            // The pieces run down the diagonal from 0.1 to 0.7, so the last one ends at 0.9 across
            // and 0.8 down, still on the slide.
            page.pieces.append(stagePiece(0.1 + 0.15 * piece, 0.1 + 0.15 * piece));
        }
        deck.slides.append(page);
    }
    return deck;
}

Beat stageBeat(int slide, QList<int> show, std::optional<Beat::How> how = std::nullopt,
               std::optional<bool> big = std::nullopt) {
    Beat beat;
    beat.slide = slide;
    beat.show = std::move(show);
    beat.how = how;
    beat.big = big;
    beat.say = QStringLiteral("words");
    return beat;
}

// Slide 0: a bare beat, then pieces 3, 1 and 2, then 4; one beat on every
// other slide.
Flow stageFlow(int count) {
    // Three beats belong to slide 0, so the beat of a later slide stands at its number plus two:
    // beats[3] is slide 1 and beats[9] is slide 7. Piece 0 of slide 0 is in no beat.
    Flow flow;
    flow.beats = {stageBeat(0, {}), stageBeat(0, {3, 1, 2}), stageBeat(0, {4})};
    for (int slide = 1; slide < count; ++slide) {
        flow.beats.append(stageBeat(slide, {0}));
    }
    return flow;
}

// Records the moments the waiting set changes, on the virtual clock.
struct WaitingLog {
    struct Entry {
        std::chrono::nanoseconds at;
        QSet<int> waiting;
        Motion motion;
    };
    QList<Entry> entries;

    WaitingLog(StageModel& model, platform::Clock& clock) {
        // The model is read while the signal is being sent, so an entry holds the waiting set and
        // its motion as they stand at that moment, not as they end up.
        QObject::connect(&model, &StageModel::waitingChanged, &model, [this, &model, &clock] {
            entries.append({clock.uptime(), model.waiting(), model.waitingMotion()});
        });
    }
};

// Member order matters: the clock is built before the model and destroyed after it, so it is there
// for the model's whole life.
class StageModelTest : public testing::Test {
protected:
    // Each waiting delivery holds the pages it came from.
    ~StageModelTest() override { pages->requests.clear(); }

    void loadDeck(int count = 8) {
        deck = stageDeck(count);
        flow = stageFlow(count);
        model.load(deck, flow, pages, QSizeF(1728, 1117), 2);
    }
    // The cache holds only the slides around the one on stage and the
    // leaving one, whatever was delivered before the last change.
    void expectCacheAroundStage() {
        for (const int key : model.slides().keys()) {
            // One slide behind and two ahead. With slide 6 on stage, 5 to 8 may be kept, and slide
            // 1 only if it is the one leaving.
            const bool near = key >= model.slide() - 1 && key <= model.slide() + 2;
            const bool leaving = model.old() && model.old()->slide == key;
            EXPECT_TRUE(near || leaving) << "slide " << key << " kept with " << model.slide() << " on stage";
        }
    }

    testsupport::FakeClock clock;
    std::shared_ptr<HeldPages> pages = std::make_shared<HeldPages>();
    StageModel model;
    Deck deck;
    Flow flow;
};

TEST_F(StageModelTest, LoadShowsSlideZeroAtOnceAndDrawsTheNextTwoInTurn) {
    loadDeck();
    EXPECT_EQ(model.slide(), 0);
    EXPECT_EQ(model.into(), 1.0);
    EXPECT_FALSE(model.old());
    EXPECT_EQ(model.size(), QSizeF(1728, 1117));
    // 1728 points at scale 2, 1.25 times over.
    EXPECT_DOUBLE_EQ(model.width(), 4320);
    EXPECT_EQ(pages->drawnNow, QList<int>{0});
    // Pieces 1 to 4 come in on later beats, so they are drawn apart. Piece 0 is in no beat and
    // stays part of the slide's own picture.
    EXPECT_EQ(pages->lastApart, (QSet<int>{1, 2, 3, 4}));
    EXPECT_EQ(model.waiting(), (QSet<int>{1, 2, 3, 4}));
    // Slides ahead are asked for one at a time: slide 2 is requested only once slide 1 has been
    // delivered.
    ASSERT_EQ(pages->requests.size(), 1);
    EXPECT_EQ(pages->requests[0].slide, 1);
    pages->deliver();
    ASSERT_EQ(pages->requests.size(), 1);
    EXPECT_EQ(pages->requests[0].slide, 2);
    pages->deliver();
    EXPECT_EQ(model.slides().keys(), (QList<int>{0, 1, 2}));

    // A wide screen is drawn at most 5120 pixels wide.
    model.load(deck, flow, pages, QSizeF(3840, 2160), 2);
    // Without the limit this would be 3840 × 2 × 1.25 = 9600 pixels.
    EXPECT_DOUBLE_EQ(model.width(), 5120);
}

// The first beat belongs to slide 2, so neither its pieces nor its zoom may be applied to slide 0.
TEST_F(StageModelTest, AFlowStartingOnALaterSlideShowsSlideZeroBare) {
    deck = stageDeck(4);
    flow.beats = {stageBeat(2, {1}, std::nullopt, true), stageBeat(2, {2})};
    model.load(deck, flow, pages, QSizeF(1280, 720), 1);
    EXPECT_EQ(model.slide(), 0);
    EXPECT_TRUE(model.waiting().isEmpty());
    EXPECT_FALSE(model.closer());
}

TEST_F(StageModelTest, ADeckWithoutSlidesShowsNothing) {
    deck = stageDeck(0);
    model.load(deck, flow, pages, QSizeF(1280, 720), 1);
    EXPECT_EQ(model.slide(), -1);
    EXPECT_TRUE(model.slides().isEmpty());
    // With no slides there is nowhere to go: the stage stays at -1 even when asked for slide 0.
    model.go(0, {}, std::nullopt);
    EXPECT_EQ(model.slide(), -1);
}

TEST_F(StageModelTest, PiecesOfABeatComeInOneAfterAnotherInItsOrder) {
    loadDeck();
    const WaitingLog log(model, clock);
    model.go(0, {}, stageBeat(0, {3, 1, 2}, Beat::How::grow));
    clock.advance(1s);
    ASSERT_EQ(log.entries.size(), 3);
    // Piece 3 leaves the waiting set at once, then 1 and 2 follow 120 ms apart in the order of the
    // beat, not of their numbers. Piece 4 belongs to a later beat and keeps waiting.
    const QList<std::pair<std::chrono::milliseconds, QSet<int>>> expected = {
        {0ms, {1, 2, 4}}, {120ms, {2, 4}}, {240ms, {4}}};
    const auto start = log.entries[0].at;
    for (qsizetype index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(log.entries[index].at - start, expected[index].first) << index;
        EXPECT_EQ(log.entries[index].waiting, expected[index].second) << index;
        EXPECT_EQ(log.entries[index].motion, StageModel::come(false)) << index;
    }
    EXPECT_EQ(model.how().value(3), Beat::How::grow);
    EXPECT_EQ(model.how().value(1), Beat::How::grow);
}

TEST_F(StageModelTest, UnderReducedMotionPiecesComeInTogether) {
    loadDeck();
    model.setReduceMotion(true);
    const WaitingLog log(model, clock);
    model.go(0, {}, stageBeat(0, {3, 1, 2}));
    ASSERT_EQ(log.entries.size(), 1);
    EXPECT_EQ(log.entries[0].waiting, QSet<int>{4});
    EXPECT_EQ(log.entries[0].motion, Motion::easeInOut(0.25));
    // No timer is left behind, so all three pieces came in with the single change above and no
    // later step follows.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(StageModelTest, PiecesAlreadyInOnlyChangeHowTheyCame) {
    loadDeck();
    model.go(0, {}, stageBeat(0, {3, 1, 2}, Beat::How::wipe));
    clock.advance(1s);
    const WaitingLog log(model, clock);
    // The second argument names the pieces already in. Since 3 and 1 are among them, the waiting
    // set stays the same and no signal is sent, yet their manner is still replaced. Piece 2 is not
    // in this beat and keeps its wipe.
    model.go(0, {1, 2, 3}, stageBeat(0, {3, 1}, Beat::How::up));
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(model.how().value(3), Beat::How::up);
    EXPECT_EQ(model.how().value(2), Beat::How::wipe);
    // A beat without a manner leaves it to the stage.
    model.go(0, {}, stageBeat(0, {3}));
    EXPECT_FALSE(model.how().contains(3));
}

TEST_F(StageModelTest, SteppingBackWithinASlideHidesLaterPiecesTogether) {
    loadDeck();
    model.go(0, {}, stageBeat(0, {3, 1, 2}));
    model.go(0, {1, 2, 3}, stageBeat(0, {4}));
    clock.advance(1s);
    EXPECT_TRUE(model.waiting().isEmpty());
    const WaitingLog log(model, clock);
    // Nothing is in and nothing is shown, so all four pieces wait again. They go in one change
    // with a short ease, not step by step as they came.
    model.go(0, {}, stageBeat(0, {}));
    ASSERT_EQ(log.entries.size(), 1);
    EXPECT_EQ(log.entries[0].waiting, (QSet<int>{1, 2, 3, 4}));
    EXPECT_EQ(log.entries[0].motion, Motion::easeInOut(0.25));
}

TEST_F(StageModelTest, ANewBeatBringsInWhatTheLastOneStillHadToBring) {
    loadDeck();
    // Piece 3 is in at once; 1 and 2 are still due at 120 and 240 ms, and the clock does not move
    // before the next beat.
    model.go(0, {}, stageBeat(0, {3, 1, 2}));
    // The next beat before piece 2's step: 1 and 2 are in at once, 4 comes.
    model.go(0, {1, 2, 3}, stageBeat(0, {4}));
    EXPECT_TRUE(model.waiting().isEmpty());
    clock.advance(1s);
    // The steps left over from the first beat must not put an older waiting set back when their
    // time passes.
    EXPECT_TRUE(model.waiting().isEmpty());
}

TEST_F(StageModelTest, ABigBeatZoomsToTheUnionOfItsPiecesAndTheNextZoomsOut) {
    loadDeck();
    model.go(0, {}, stageBeat(0, {1, 2}, std::nullopt, true));
    ASSERT_TRUE(model.closer());
    // Piece 1 starts at 0.25 and piece 2 at 0.4 in both directions, so the union starts at 0.25,
    // 0.25 and is 0.35 wide and 0.25 high.
    EXPECT_EQ(*model.closer(), deck.slides[0].pieces[1].rect.united(deck.slides[0].pieces[2].rect));
    EXPECT_EQ(model.closerMotion(), StageModel::zoom(false));
    model.go(0, {1, 2}, stageBeat(0, {3}));
    EXPECT_FALSE(model.closer());
    EXPECT_EQ(model.closerMotion(), StageModel::zoom(false));
    // Pieces outside the slide's list give no rectangle.
    model.go(0, {}, stageBeat(0, {7, 9}, std::nullopt, true));
    EXPECT_FALSE(model.closer());
    model.setReduceMotion(true);
    model.go(0, {}, stageBeat(0, {1}, std::nullopt, true));
    EXPECT_EQ(model.closerMotion(), Motion::easeInOut(0.3));
}

TEST_F(StageModelTest, AChangeOfSlidesRunsIntoOneAndThenForgetsTheLeavingSlide) {
    loadDeck();
    model.go(0, {}, stageBeat(0, {1, 2}, std::nullopt, true));
    const std::optional<QRectF> zoomed = model.closer();
    model.go(1, {}, flow.beats[3], Beat::Enter::push);
    EXPECT_EQ(model.slide(), 1);
    EXPECT_TRUE(model.forward());
    EXPECT_EQ(model.enter(), Beat::Enter::push);
    // The change is first set to its start without motion, and goes to 1 only on the next turn of
    // the clock. Set to 1 straight away, it would leave no starting point to move from.
    EXPECT_EQ(model.into(), 0.0);
    EXPECT_EQ(model.intoMotion(), Motion::none());
    ASSERT_TRUE(model.old());
    // The leaving slide keeps the zoom it had, so it does not jump back to full size as it goes.
    EXPECT_EQ(*model.old(), (StageModel::Leaving{0, zoomed}));
    EXPECT_TRUE(model.waiting().isEmpty());
    EXPECT_EQ(model.turn(), 2);
    clock.advance(0ms);
    EXPECT_EQ(model.into(), 1.0);
    EXPECT_EQ(model.intoMotion(), StageModel::change(false));
    const int settle = StageModel::change(false).durationMs;
    // Checks both sides of the end: one millisecond before it the leaving slide is still held, and
    // at the end itself it is gone.
    clock.advance(std::chrono::milliseconds(settle - 1));
    EXPECT_TRUE(model.old());
    clock.advance(1ms);
    EXPECT_FALSE(model.old());
    expectCacheAroundStage();
}

TEST_F(StageModelTest, GoingToALowerSlideIsBackwardAndFadesByDefault) {
    loadDeck();
    model.go(7, {}, flow.beats[9], Beat::Enter::zoom);
    model.go(5, {}, flow.beats[7]);
    EXPECT_FALSE(model.forward());
    // No entry was given, and the zoom of the change before does not carry over.
    EXPECT_EQ(model.enter(), Beat::Enter::fade);
    EXPECT_EQ(model.old()->slide, 7);
    EXPECT_TRUE(model.slides().contains(5));
    // A jump far back keeps the drawing of the slide that leaves, so it
    // shows while it goes.
    clock.advance(2s);
    // Slide 5 lies outside the 0 to 3 kept around slide 1, so only its leaving keeps it in the
    // cache.
    model.go(1, {}, flow.beats[3]);
    EXPECT_EQ(model.old()->slide, 5);
    EXPECT_TRUE(model.slides().contains(5));
    EXPECT_TRUE(model.slides().contains(1));
}

TEST_F(StageModelTest, TwoQuickChangesKeepTheSlideThatWasComingIn) {
    loadDeck();
    model.go(1, {}, flow.beats[3]);
    clock.advance(300ms);
    model.go(2, {}, flow.beats[4]);
    EXPECT_EQ(model.old()->slide, 1);
    const int settle = StageModel::change(false).durationMs;
    // The first change's end passes without touching the second's.
    clock.advance(std::chrono::milliseconds(settle - 300 + 1));
    ASSERT_TRUE(model.old());
    EXPECT_EQ(model.old()->slide, 1);
    clock.advance(300ms);
    EXPECT_FALSE(model.old());
}

TEST_F(StageModelTest, UnderReducedMotionAChangeEasesInAShortTime) {
    loadDeck();
    model.setReduceMotion(true);
    model.go(1, {}, flow.beats[3], Beat::Enter::push);
    clock.advance(0ms);
    EXPECT_EQ(model.intoMotion(), Motion::easeInOut(0.3));
    clock.advance(300ms);
    EXPECT_FALSE(model.old());
}

TEST_F(StageModelTest, TheCacheKeepsTheSlidesAroundTheStageAsTheTalkMoves) {
    loadDeck(12);
    // Single steps, a step back, jumps both ways and both ends of the deck, where the slides
    // around the stage are cut short.
    const QList<int> walk = {1, 2, 3, 2, 6, 7, 10, 11, 4, 0};
    for (const int slide : walk) {
        model.go(slide, {}, std::nullopt);
        expectCacheAroundStage();
        EXPECT_TRUE(model.slides().contains(slide)) << slide;
        pages->deliverAll();
        expectCacheAroundStage();
        for (int ahead = slide + 1; ahead <= std::min(slide + 2, 11); ++ahead) {
            EXPECT_TRUE(model.slides().contains(ahead)) << ahead << " after " << slide;
        }
        clock.advance(2s);
        // Four slides around the stage and one leaving make five at the most.
        EXPECT_LE(model.slides().size(), 5);
    }
}

TEST_F(StageModelTest, DrawingsAheadThatCameTooLateAreDropped) {
    loadDeck();
    // The talk jumps on before the drawing of slide 1 comes back.
    model.go(6, {}, flow.beats[8]);
    ASSERT_GE(pages->requests.size(), 1);
    EXPECT_EQ(pages->requests[0].slide, 1);
    pages->deliver();
    EXPECT_FALSE(model.slides().contains(1));
    // Another deck is loaded before the drawing of its slides ahead: the
    // old deck's drawings are not kept.
    pages->requests.clear();
    model.load(deck, flow, pages, QSizeF(1280, 720), 1);
    ASSERT_EQ(pages->requests.size(), 1);
    const HeldPages::Request late = pages->requests.takeFirst();
    Deck other = stageDeck(8, QStringLiteral("other"));
    model.load(other, flow, pages, QSizeF(1280, 720), 1);
    pages->requests.clear();
    // Called directly, since the request is no longer in the list. Slide 1 would be among the
    // slides around the stage in the new deck as well, so its number alone cannot tell that the
    // drawing is stale.
    late.delivery(HeldPages::drawing(late.slide));
    EXPECT_FALSE(model.slides().contains(late.slide));
    // The late drawing must not set off a request for the next slide either.
    EXPECT_TRUE(pages->requests.isEmpty());
}

TEST_F(StageModelTest, UnloadForgetsTheDeckAndKeepsWhereTheStageWas) {
    loadDeck();
    model.go(3, {}, flow.beats[5]);
    model.unload();
    EXPECT_TRUE(model.slides().isEmpty());
    EXPECT_FALSE(model.deck());
    EXPECT_EQ(model.slide(), 3);
    // Without a deck the call changes nothing, so the slide the stage was on is still known.
    model.go(4, {}, std::nullopt);
    EXPECT_EQ(model.slide(), 3);
}

struct CloserCase {
    QRectF rect;
    QSizeF size;
    double scale;
    QSizeF offset;
};

TEST(StageModelCloserTest, TheZoomFillsAtMostSeventyPercentAndStaysOnTheSlide) {
    // The scale follows 0.7 over the larger side, held between 1.15 and 2.4: 0.7 / 0.02 = 35
    // becomes 2.4, and 0.7 / 1 becomes 1.15. The last row gives 0.7 / 0.35 = 2. Centring its
    // corner piece would take an offset of 650 by 350, but at scale 2 the slide's edge allows only
    // 500 by 250.
    const QList<CloserCase> cases = {
        {QRectF(0.49, 0.49, 0.02, 0.02), QSizeF(1000, 500), 2.4, QSizeF(0, 0)},
        {QRectF(0, 0, 1, 1), QSizeF(1000, 500), 1.15, QSizeF(0, 0)},
        {QRectF(0, 0, 0.35, 0.3), QSizeF(1000, 500), 2, QSizeF(500, 250)},
    };
    for (const CloserCase& zoom : cases) {
        const StageModel::Zoom result = StageModel::closer(zoom.rect, zoom.size);
        EXPECT_NEAR(result.scale, zoom.scale, 1e-9) << zoom.rect.width();
        EXPECT_NEAR(result.offset.width(), zoom.offset.width(), 1e-9) << zoom.rect.width();
        EXPECT_NEAR(result.offset.height(), zoom.offset.height(), 1e-9) << zoom.rect.width();
    }
}

TEST(StageModelPdfTest, TheRealPagesDrawTheSlideOnStageAndTheTwoAhead) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("deck.pdf"));
    QList<slidepdf::Page> pagesOfDeck;
    for (int page = 0; page < 4; ++page) {
        pagesOfDeck.append(
            {{800, 450}, {{QStringLiteral("Slide %1").arg(page + 1), {80, 100}, 32}}, {QRectF(100, 200, 200, 150)}});
    }
    ASSERT_TRUE(slidepdf::write(path, pagesOfDeck));
    Deck deck = stageDeck(4);
    deck.pdf = path;
    for (DeckSlide& slide : deck.slides) {
        // The second piece covers the picture on the page: 100, 200, 200 and 150 points on a page
        // of 800 by 450 give these fractions.
        slide.pieces = {stagePiece(0.08, 0.12), {QString(), QRectF(0.125, 0.444, 0.25, 0.333), std::nullopt}};
    }
    Flow flow;
    flow.beats = {stageBeat(0, {0}), stageBeat(0, {1}), stageBeat(1, {0})};
    StageModel model;
    model.load(deck, flow, PdfStagePages::open(path), QSizeF(640, 360), 1);
    ASSERT_TRUE(model.slides().contains(0));
    // 640 points at scale 1, 1.25 times over.
    EXPECT_EQ(model.slides()[0].whole.width(), 800);
    // Piece 0 comes with the slide's first beat, which shows from the start, so only piece 1 is
    // drawn apart.
    EXPECT_EQ(model.slides()[0].pieces.keys(), QList<int>{1});
    // The slides ahead arrive through the event loop, so the test has to let it run until all
    // three are there.
    ASSERT_TRUE(testsupport::runUntil([&] { return model.slides().size() == 3; }));
    EXPECT_EQ(model.slides().keys(), (QList<int>{0, 1, 2}));
    EXPECT_FALSE(model.slides()[2].whole.isNull());
    EXPECT_FALSE(PdfStagePages::open(folder.filePath(QStringLiteral("missing.pdf"))));
}

}  // namespace
