// The update notchScreen's model: the outline's size for every page on the notchScreen
// and on the island, with and without measured heights, and how a height
// report refits the outline one turn of the event loop later.

#include "Cuewell/updater/views/UpdateNotchModel.h"
#include "support/EventLoop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Page = UpdateNotchModel::Page;

const UpdateNotchModel::Screen notchScreen{32, 190, false};
const UpdateNotchModel::Screen islandScreen{32, 190, true};

UpdateRelease readyRelease(const QString& version) {
    return {version, {}, {}, QStringList{"Faster answers"}, {}};
}

}  // namespace

TEST(UpdateNotchModel, SizesOfEveryPageOnTheNotchAndTheIsland) {
    struct Case {
        UpdateNotchModel::Screen screen;
        std::optional<Page> page;
        std::optional<double> measured;
        QSizeF size;
    };
    const Page ready = Page::ready(readyRelease("1.4"));
    const Page installing = Page::installing("1.4");
    const Page notes = Page::whatsNew({{"1.4", {"One"}}});
    UpdateNotchModel::Screen housedScreen = notchScreen;
    housedScreen.housed = true;
    const Case cases[] = {
        // Closed, it draws nothing where no housing hides it.
        {notchScreen, std::nullopt, std::nullopt, {218, 0}},
        {housedScreen, std::nullopt, std::nullopt, {218, 32}},
        {housedScreen, ready, std::nullopt, {458, 40 + 90 + 16}},
        {islandScreen, std::nullopt, std::nullopt, {180, 36}},
        {notchScreen, Page::back(), std::nullopt, {402, 32}},
        {islandScreen, Page::back(), std::nullopt, {190, 36}},
        // Before a measurement: 90, 40 and 200 points of content.
        {notchScreen, ready, std::nullopt, {458, 40 + 90 + 16}},
        {islandScreen, ready, std::nullopt, {430, 16 + 90 + 16}},
        {notchScreen, installing, std::nullopt, {358, 40 + 40 + 14}},
        {islandScreen, installing, std::nullopt, {330, 16 + 40 + 14}},
        {notchScreen, notes, std::nullopt, {508, 40 + 200 + 18}},
        {islandScreen, notes, std::nullopt, {480, 16 + 200 + 18}},
        // Measured.
        {notchScreen, ready, 60, {458, 40 + 60 + 16}},
        {islandScreen, installing, 24, {330, 16 + 24 + 14}},
        {notchScreen, notes, 300, {508, 40 + 300 + 18}},
        // The notes' outline stops growing at 420 points of content.
        {notchScreen, notes, 600, {508, 40 + 420 + 18}},
        {islandScreen, notes, 421, {480, 16 + 420 + 18}},
        // The back page is never measured.
        {notchScreen, Page::back(), 80, {402, 32}},
    };
    for (const Case& c : cases) {
        UpdateNotchModel model(c.screen);
        EXPECT_EQ(model.shape(), model.closedSize());
        if (!c.page) {
            EXPECT_EQ(model.shape(), c.size);
            continue;
        }
        if (c.measured) {
            model.measured(*c.measured, *c.page);
        }
        model.go(*c.page);
        EXPECT_EQ(model.shape(), c.size) << "island " << c.screen.island << " kind " << c.page->number();
        EXPECT_TRUE(model.open());
        model.leave();
        EXPECT_FALSE(model.open());
        EXPECT_EQ(model.shape(), model.closedSize());
        EXPECT_EQ(model.page(), c.page) << "the page stays while the content fades";
    }
}

TEST(UpdateNotchModel, AHeightReportRefitsTheOutlineOneTurnLaterOnlyWhenItMovedMoreThanHalfAPoint) {
    UpdateNotchModel model(notchScreen);
    const Page ready = Page::ready(readyRelease("1.4"));
    model.go(ready);
    model.measured(100, ready);
    testsupport::drainEvents();
    ASSERT_EQ(model.shape(), QSizeF(458, 40 + 100 + 16));

    QSignalSpy shapes(&model, &UpdateNotchModel::shapeChanged);
    model.measured(100.4, ready);
    testsupport::drainEvents();
    EXPECT_EQ(shapes.count(), 0);
    EXPECT_EQ(model.heights().value(0), 100);

    model.measured(101, ready);
    EXPECT_EQ(shapes.count(), 0) << "the refit waits for the next turn";
    testsupport::drainEvents();
    EXPECT_EQ(shapes.count(), 1);
    EXPECT_EQ(model.shape(), QSizeF(458, 40 + 101 + 16));

    // A height of a page no longer shown is kept, and fits it next time.
    model.measured(70, ready);
    model.go(Page::installing("1.4"));
    testsupport::drainEvents();
    EXPECT_EQ(model.shape(), QSizeF(358, 40 + 40 + 14));
    model.go(ready);
    EXPECT_EQ(model.shape(), QSizeF(458, 40 + 70 + 16));
    // Nor does a closing panel refit.
    model.measured(90, ready);
    model.leave();
    testsupport::drainEvents();
    EXPECT_EQ(model.shape(), model.closedSize());
}

TEST(UpdateNotchModel, PagesAreEqualByWhatTheirKindShows) {
    EXPECT_EQ(Page::ready(readyRelease("1.4")), Page::ready(readyRelease("1.4")));
    EXPECT_NE(Page::ready(readyRelease("1.4")), Page::ready(readyRelease("1.5")));
    EXPECT_EQ(Page::installing("1.4"), Page::installing("1.4"));
    EXPECT_NE(Page::installing("1.4"), Page::ready(readyRelease("1.4")));
    EXPECT_EQ(Page::back(), Page::back());
    EXPECT_NE(Page::whatsNew({{"1.4", {"a"}}}), Page::whatsNew({{"1.4", {"b"}}}));
    EXPECT_EQ((QList<int>{Page::ready({}).number(), Page::installing({}).number(), Page::back().number(),
                          Page::whatsNew({}).number()}),
              (QList<int>{0, 1, 2, 3}));

    // The same payload again notifies nothing; the payloads stay per kind.
    UpdateNotchModel model(islandScreen);
    QSignalSpy pages(&model, &UpdateNotchModel::pageChanged);
    model.go(Page::ready(readyRelease("1.4")));
    model.go(Page::ready(readyRelease("1.4")));
    EXPECT_EQ(pages.count(), 1);
    model.go(Page::installing("1.5"));
    EXPECT_EQ(model.readyVersion(), "1.4");
    EXPECT_EQ(model.installingVersion(), "1.5");
    EXPECT_EQ(model.kind(), 1);
}
