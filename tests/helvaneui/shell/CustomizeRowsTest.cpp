// The Customize page's rules against a real ShellState whose persist hook
// counts its calls: the drag arithmetic, the drag moving a page step by
// step with one write per step, Move earlier and Move later (also where
// nothing moves), hiding and showing, the listed rows, Reset toolbar's two
// writes, and the host's settings.

#include "ColourContrast.h"

#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/shell/CustomizeRows.h"
#include "support/LinuxWords.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using R = ShellRoute;

namespace {

// Rows are read and changed through the CustomizeRows calls QML would make, while the tests
// compare the real state's order, hidden pages and write count after each call.
class Customize : public ::testing::Test {
protected:
    void SetUp() override {
        state.persist = [this](ShellState&) { ++persisted; };
        rows.setState(&state);
    }
    // The retired list is static and outlives the fixture, so a page retired by one test would be
    // absent from the rows of the next if it were not cleared here.
    void TearDown() override { ShellLayout::retired().clear(); }

    const QList<R>& order() const { return state.layout().order; }
    // A page with no entry would give an empty map, whose place reads as 0, the same as the first
    // row. An unlisted page is therefore expected to have an entry with place -1.
    QVariantMap row(R route) const { return rows.rows().value(shellroute::rawValue(route)).toMap(); }

    // Declared before rows, which hold its address, so that it is destroyed after them.
    ShellState state{ShellLayout(), {}, {}};
    CustomizeRows rows;
    int persisted = 0;
};

}  // namespace

TEST(CustomizeDrag, StepsRoundHalvesAwayFromZeroAndTargetsClamp) {
    // A row is 35 points high and the step is the translation over 35, rounded with halves away
    // from zero: 17.4 / 35 is just under 0.5 and gives 0, 52.5 / 35 is 1.5 and gives 2. The step
    // itself has no upper limit, as 1000 gives 29 though there are only 14 rows. Clamping belongs
    // to dragStep.
    const struct {
        double translation;
        int steps;
    } steps[] = {{0, 0}, {17.4, 0}, {17.5, 1}, {-17.4, 0}, {-17.5, -1}, {52.4, 1}, {52.5, 2}, {-52.5, -2}, {1000, 29}};
    for (const auto& expected : steps) {
        EXPECT_EQ(CustomizeRows::steps(expected.translation), expected.steps) << expected.translation;
    }

    const QList<R> order = ShellLayout::defaultOrder();
    // A DragStep holds the place where the drag began, the place the page now takes and the offset
    // left to draw the row at. With no start given, the page's present place is used, which is 3
    // for Files.
    EXPECT_EQ(CustomizeRows::dragStep(order, R::files, std::nullopt, 17.4), (CustomizeRows::DragStep{3, 3, 17.4}));
    // Two places on take up 2 * 35 = 70 of the 52.5 points, so the row is drawn 17.5 above its new
    // place.
    EXPECT_EQ(CustomizeRows::dragStep(order, R::files, std::nullopt, 52.5), (CustomizeRows::DragStep{3, 5, 52.5 - 70}));
    // Only the rows really crossed are taken off the offset: from 3 to 0 is three rows, or 105
    // points, and the remaining -895 keeps the row under the pointer.
    EXPECT_EQ(CustomizeRows::dragStep(order, R::files, 3, -1000), (CustomizeRows::DragStep{3, 0, -1000 + 105}))
        << "past the first row it stays first, the row under the pointer";
    // The last of the 14 places is 13, ten rows from the start, hence 350 points.
    EXPECT_EQ(CustomizeRows::dragStep(order, R::files, 3, 1000), (CustomizeRows::DragStep{3, 13, 1000 - 350}));
    EXPECT_EQ(CustomizeRows::dragStep(order, R::customize, std::nullopt, 40), std::nullopt)
        << "a page not in the order does nothing";
}

TEST_F(Customize, ADragMovesThePageStepByStepAndBackRestoresTheOrder) {
    const QList<R> start = order();
    const QString files = u"files"_s;
    // A start of -1 means the drag is just beginning. The answer carries the start, 3, which the
    // caller passes back with each later move.
    QVariantMap step = rows.drag(files, -1, 17.4).toMap();
    EXPECT_EQ(step.value(u"start"_s).toInt(), 3);
    EXPECT_DOUBLE_EQ(step.value(u"dragY"_s).toDouble(), 17.4);
    EXPECT_EQ(order(), start);
    EXPECT_EQ(persisted, 0) << "nothing moved, nothing written";

    // Translations count from where the drag began, not from the last move, so the target is the
    // start plus the steps, 3 + 1, even after the order has changed under the drag.
    step = rows.drag(files, 3, 17.5).toMap();
    EXPECT_EQ(order().indexOf(R::files), 4);
    EXPECT_EQ(persisted, 1);
    EXPECT_DOUBLE_EQ(step.value(u"dragY"_s).toDouble(), 17.5 - 35);
    EXPECT_EQ(row(R::files).value(u"place"_s).toInt(), 4);

    rows.drag(files, 3, 52.5);
    EXPECT_EQ(order().indexOf(R::files), 5);
    EXPECT_EQ(persisted, 2);
    rows.drag(files, 3, 52.6);
    EXPECT_EQ(persisted, 2) << "a change within the same place writes nothing";

    rows.drag(files, 3, -10000);
    EXPECT_EQ(order().first(), R::files);
    rows.drag(files, 3, 10000);
    EXPECT_EQ(order().last(), R::files);
    // The two long drags wrote once each however many rows they crossed, making four writes, and
    // this return to place 3 is the fifth.
    rows.drag(files, 3, 0);
    EXPECT_EQ(order(), start) << "back where the drag began, the order is as it was";
    EXPECT_EQ(persisted, 5);
    // A name that is no page's gives an invalid QVariant, so the caller must test the answer
    // before reading a start or an offset from it.
    EXPECT_FALSE(rows.drag(u"nowhere"_s, -1, 40).isValid());
}

// Unlike a drag within one place, each of these calls writes even at the ends of the list, so four
// calls make four writes.
TEST_F(Customize, MoveEarlierAndLaterWriteOnceEvenWhenNothingMoves) {
    const QList<R> start = order();
    rows.moveEarlier(u"home"_s);
    EXPECT_EQ(order(), start);
    EXPECT_EQ(persisted, 1);
    rows.moveLater(u"widgets"_s);
    EXPECT_EQ(order(), start);
    EXPECT_EQ(persisted, 2);
    rows.moveLater(u"home"_s);
    EXPECT_EQ(order().mid(0, 2), (QList<R>{R::chat, R::home}));
    rows.moveEarlier(u"home"_s);
    EXPECT_EQ(order(), start);
    EXPECT_EQ(persisted, 4);
}

TEST_F(Customize, OnlyPagesThatAreNotCoreHideAndShow) {
    for (R route : shellroute::allCases()) {
        SCOPED_TRACE(shellroute::rawValue(route).toStdString());
        EXPECT_EQ(row(route).value(u"core"_s).toBool(), shellroute::isCore(route));
    }
    // The request is ignored for a core page whatever the caller asks: nothing is hidden and
    // nothing is written.
    for (R core : {R::home, R::chat, R::activity, R::map, R::results, R::projects}) {
        rows.toggleHidden(shellroute::rawValue(core));
    }
    EXPECT_TRUE(state.layout().hidden.isEmpty());
    EXPECT_EQ(persisted, 0);

    // The label and symbol name what a press would do, not how the page stands now, so a shown
    // page offers Hide.
    EXPECT_EQ(row(R::usage).value(u"toggleLabel"_s), u"Hide"_s);
    EXPECT_EQ(row(R::usage).value(u"toggleSymbol"_s), u"minus"_s);
    rows.toggleHidden(u"usage"_s);
    EXPECT_EQ(state.layout().hidden, QSet<R>{R::usage});
    EXPECT_EQ(persisted, 1);
    EXPECT_TRUE(row(R::usage).value(u"hidden"_s).toBool());
    EXPECT_EQ(row(R::usage).value(u"toggleLabel"_s), u"Show"_s);
    EXPECT_EQ(row(R::usage).value(u"toggleSymbol"_s), u"plus"_s);
    EXPECT_EQ(row(R::usage).value(u"place"_s).toInt(), 11) << "a hidden page stays in the list";
    rows.toggleHidden(u"usage"_s);
    EXPECT_TRUE(state.layout().hidden.isEmpty());
    EXPECT_EQ(persisted, 2);
}

TEST_F(Customize, RetiredAndMissingPagesAreNotListed) {
    // The two pages leave by different ways: History is still in the layout's order but retired,
    // while Calendar is taken out of the order itself. Both end with place -1, and 14 less 2
    // leaves 12 rows.
    ShellLayout::retired() = {R::history};
    state.editLayout([](ShellLayout& layout) { layout.order.removeAll(R::calendar); });
    EXPECT_EQ(rows.count(), 12);
    EXPECT_EQ(row(R::history).value(u"place"_s).toInt(), -1);
    EXPECT_EQ(row(R::calendar).value(u"place"_s).toInt(), -1);
    EXPECT_EQ(row(R::customize).value(u"place"_s).toInt(), -1);
    // Browser is at 9 in the default order, one after History, so places count the listed rows and
    // are not indexes into the layout's order.
    EXPECT_EQ(row(R::browser).value(u"place"_s).toInt(), 8) << "the rows close up round a retired page";
    // The list of pages does not shrink with the rows: it keeps the 14 of the default order and
    // Customize.
    EXPECT_EQ(rows.pages().size(), 15);
}

TEST_F(Customize, ResetRestoresTheDefaultOrderShowsEveryPageAndWritesTwice) {
    state.editLayout([](ShellLayout& layout) {
        layout.order = {R::customize, R::widgets, R::home};
        layout.hidden = {R::usage, R::todo};
        layout.hoverToOpen = false;
        layout.homePins = {u"clock"_s};
    });
    // Counting starts after the setting up, and the spy is made after it too, so that only what
    // reset does is measured.
    persisted = 0;
    QSignalSpy changed(&rows, &CustomizeRows::rowsChanged);
    rows.reset();
    EXPECT_EQ(order(), ShellLayout::defaultOrder());
    EXPECT_FALSE(order().contains(R::customize));
    EXPECT_TRUE(state.layout().hidden.isEmpty());
    EXPECT_EQ(persisted, 2);
    EXPECT_FALSE(state.layout().hoverToOpen) << "no other field of the layout changes";
    EXPECT_EQ(state.layout().homePins, QStringList{u"clock"_s});
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(rows.count(), 14);
}

TEST_F(Customize, OpenSettingsCallsTheHostWhenItGaveOne) {
    // With no host callback set, the call must simply return. The count of 1 below comes from the
    // second call alone.
    rows.openSettings();
    int opened = 0;
    rows.setOpenSettings([&] { ++opened; });
    rows.openSettings();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CustomizeRows::texts().value(u"settingsDetail"_s),
              u"How Helvane opens and closes at the top of the screen, your voice and your AI."_s);
}

TEST(CustomizeTexts, EveryTextReadsTrueOnLinux) {
    const QVariantMap texts = CustomizeRows::texts();
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        // The helper's answer must be empty for every text. The key is printed with a failure,
        // since the texts are walked as a map and have no other label.
        EXPECT_EQ(testsupport::untrueOnLinux(text.value().toString()), QString())
            << text.key().toStdString() << ": " << text.value().toString().toStdString();
    }
}

TEST(CustomizeMotion, SpringsUnlessMotionIsReduced) {
    // No state is set here, so the motions must be readable without one.
    CustomizeRows rows;
    EXPECT_EQ(rows.reorderMotion().response, 0.28);
    EXPECT_EQ(rows.reorderMotion().damping, 0.82);
    EXPECT_EQ(rows.returnMotion().response, 0.3);
    EXPECT_EQ(rows.returnMotion().damping, 0.8);
    rows.setReduceMotion(true);
    EXPECT_FALSE(rows.reorderMotion().animated);
    EXPECT_FALSE(rows.returnMotion().animated);
}

// A dragged row's title and symbol stay readable on the drag fill in
// either scheme: the dark green of the notch would hold the light window's
// near-black title at about 1:1.
TEST(CustomizeRowsLooks, TheDraggedRowReadsOnItsFill) {
    using colourcontrast::over;
    for (const Palette& palette : {Palette::dark(), Palette::light()}) {
        const QColor fill = CustomizeRows::dragFill(palette);
        // The fill has to be opaque for the ratios below to mean anything, as they are worked out
        // against the fill alone and not against what lies under it.
        EXPECT_EQ(fill.alpha(), 255);
        // Palette colours may be translucent, so each is first laid over the fill and the blended
        // colour is the one measured.
        EXPECT_GE(colourcontrast::contrast(over(palette.primary, fill), fill), 7);
        EXPECT_GE(colourcontrast::contrast(over(palette.secondary, fill), fill), 4.5);
        EXPECT_GT(fill.greenF(), fill.redF()) << "green in both";
        for (const QColor& veil : {CustomizeRows::hoverFill(palette), CustomizeRows::divider(palette)}) {
            // The veils may lighten or darken the background depending on the scheme, so the
            // difference is taken without its sign. QColor counts lightness from 0 to 255.
            EXPECT_GE(std::abs(over(veil, palette.background).lightness() - palette.background.lightness()), 15)
                << "a hovered row and the divider show on the window";
        }
    }
    EXPECT_EQ(CustomizeRows::dragFill(Palette::dark()), QColor(23, 39, 31));
}
