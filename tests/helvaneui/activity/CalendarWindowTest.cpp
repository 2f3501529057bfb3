// The planning calendar as the app shows it: a small host's real window on
// the test's own X server under openbox, drawn by OpenGL (Mesa) in the
// threaded render loop with the animations running, clicked through real X
// input (XTest). After every mode change and month step the header, the
// grid or strip and the agenda are drawn on screen (no blank grid after the
// fade); the segments, the arrows, Today, a day cell, Add and a row reach
// the host; and once every spring and fade has ended the window draws no
// frame at all.

#include "FocusWalk.h"
#include "RealWindow.h"

#include "HelvaneUI/activity/CalendarModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QLocale>
#include <QSGRendererInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

#include <cstdlib>
#include <iostream>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using calendartest::local;
using realwindow::desktop;
using realwindow::RealView;
using State = CalendarItem::State;

namespace {

QList<CalendarItem> plans() {
    auto item = [](const char* id, QDateTime start, State state) {
        CalendarItem entry;
        entry.id = QString::fromLatin1(id);
        entry.start = std::move(start);
        entry.title = u"Plan "_s + entry.id;
        entry.color = QColor(90, 160, 255);
        entry.state = state;
        entry.who = u"Ada's AI"_s;
        return entry;
    };
    CalendarItem late = item("late", local(2025, 3, 12, 9, 0), State::late);
    late.note = u"deadline was 08:30"_s;
    late.provider = ProviderKind::claude;
    CalendarItem done = item("done", local(2025, 3, 12, 11, 0), State::done);
    done.end = local(2025, 3, 12, 11, 45);
    return {late, done, item("blocked", local(2025, 3, 12, 14, 0), State::blocked),
            item("next", local(2025, 3, 20, 10, 0), State::planned)};
}

// The host: it owns the selected day and the mode, and hears the view's
// changes to them and its Add and row taps.
struct Host {
    QDateTime selected;
    QString mode;
    QList<QDateTime> added;
    QStringList opened;
};

class CalendarWindowScene {
public:
    explicit CalendarWindowScene(int width = 420) {
        QLocale::setDefault(QLocale(u"en_US"_s));
        clock_.setNow(local(2025, 3, 12, 15, 0).toUTC());
        model_ = std::make_unique<CalendarModel>(local(2025, 3, 12, 15, 0), CalendarMode::month);
        model_->setHeaderParts({u"weekday"_s, u"day"_s, u"month"_s});
        model_->setItems(plans());
        model_->setOnAdd([this](const QDateTime& day) { host.added.append(day); });
        model_->setOnOpen([this](const CalendarItem& entry) { host.opened.append(entry.id); });
        QObject::connect(model_.get(), &CalendarModel::selectedChanged, model_.get(),
                         [this] { host.selected = model_->selected(); });
        QObject::connect(model_.get(), &CalendarModel::modeChanged, model_.get(),
                         [this] { host.mode = model_->modeName(); });
        view_ = std::make_unique<RealView>(
            "CalendarMonthView { objectName: \"calendar\"; x: 12; y: 12; width: " + QByteArray::number(width) + " }",
            QSize(width + 24, 600), u"Planning calendar"_s, [this](QQuickItem& root) {
                root.findChild<QObject*>(u"calendar"_s)
                    ->setProperty("model", QVariant::fromValue(static_cast<QObject*>(model_.get())));
            });
    }
    ~CalendarWindowScene() {
        view_.reset();
        model_.reset();
        QLocale::setDefault(QLocale::c());
    }
    CalendarWindowScene(const CalendarWindowScene&) = delete;
    CalendarWindowScene& operator=(const CalendarWindowScene&) = delete;

    RealView& view() { return *view_; }
    CalendarModel& model() { return *model_; }
    QQuickItem* item(const char* name) const {
        return calendartest::findItem(view_->view()->contentItem(), QString::fromLatin1(name));
    }

    // A click through X at the item's centre; returns once a frame drawn
    // after it has been swapped, so the items stand where they are drawn.
    void click(QQuickItem* target) {
        ASSERT_TRUE(target);
        const qsizetype before = view_->frames().size();
        desktop().click(view_->onScreen(target, QPointF(target->width() / 2, target->height() / 2)));
        testsupport::runUntil([&] { return view_->frames().size() > before; }, 2s);
    }
    void click(const char* name) { click(item(name)); }

    // The day cells of the month grid, row by row.
    QList<QQuickItem*> cells() const {
        QList<QQuickItem*> found;
        for (QQuickItem* row : item("calendarGridBody")->childItems()) {
            for (QQuickItem* cell : row->childItems()) {
                if (cell->property("cell").isValid() && cell->height() > 0) {
                    found.append(cell);
                }
            }
        }
        return found;
    }

    // The day cells of the week strip, from the week's first day.
    QList<QQuickItem*> stripCells() const {
        QList<QQuickItem*> found;
        for (QQuickItem* column : item("calendarStripBody")->childItems()) {
            for (QQuickItem* cell : column->childItems()) {
                if (cell->property("cell").isValid()) {
                    found.append(cell);
                }
            }
        }
        return found;
    }

    // The window as the screen shows it once everything has settled.
    QImage picture() {
        EXPECT_TRUE(settled());
        EXPECT_TRUE(view_->settle());
        const QPoint corner = view_->view()->mapToGlobal(QPoint(0, 0));
        return view_->screen().copy(QRect(corner, view_->view()->size()));
    }

    // A key through X; returns once a frame drawn after it has been swapped.
    void key(const char* name) {
        const qsizetype before = view_->frames().size();
        realwindow::desktop().key(QString::fromLatin1(name));
        testsupport::runUntil([&] { return view_->frames().size() > before; }, 2s);
    }

    // Walks the Tab order once through X, each stop checked for its ring on
    // the screen: the days' surface is one stop of it, after the controls
    // and before the agenda's Add, and no day is a stop of its own.
    void expectOneTabStop(const QString& surface) {
        const QList<focuswalk::Stop> stops = focuswalk::walk(
            *view_->view(), [] { realwindow::desktop().key(u"Tab"_s); }, [&] { return picture(); });
        QStringList names;
        for (const focuswalk::Stop& stop : stops) {
            names << stop.name;
        }
        EXPECT_EQ(names.count(surface), 1) << names.join(u", "_s).toStdString();
        EXPECT_EQ(names.filter(u"CalendarDayCell"_s).size(), 0) << "a day is a Tab stop of its own";
        EXPECT_EQ(names.indexOf(surface), names.indexOf(u"calendarNext"_s) + 1);
        EXPECT_EQ(names.indexOf(u"calendarAdd"_s), names.indexOf(surface) + 1);
        focuswalk::expectRingsAtEveryStop(stops, {surface});
    }
    // Tabs on until the item has the keyboard.
    static bool tabOnTo(QQuickItem* surface) {
        return testsupport::runUntil([&] {
            if (surface->hasActiveFocus()) {
                return true;
            }
            realwindow::desktop().key(u"Tab"_s);
            return false;
        });
    }

    // The keyboard's ring the days of `surface` share: a direct child of
    // the item Tab stops on (each day, a button, carries a ring of its own).
    static QQuickItem* keyRing(QQuickItem* surface) {
        QQuickItem* ring = nullptr;
        for (QQuickItem* child : surface->childItems()) {
            ring = child->objectName() == u"focusRing"_s ? child : ring;
        }
        return ring;
    }

    // The day of the cell the ring stands round, none while it is hidden.
    static QString ringedDay(QQuickItem* ring, QQuickItem* surface, const QList<QQuickItem*>& days) {
        if (!ring->isVisible()) {
            return {};
        }
        const QPointF centre = ring->mapToItem(surface, QPointF(ring->width() / 2, ring->height() / 2));
        for (QQuickItem* cell : days) {
            const QRectF place = cell->mapRectToItem(surface, QRectF(0, 0, cell->width(), cell->height()));
            if (place.contains(centre)) {
                return cell->property("cell").toMap().value(u"day"_s).toString();
            }
        }
        return {};
    }

    // Whether the screen shows the ring's top and bottom unlike the picture
    // before the keyboard came.
    bool ringShown(QQuickItem* ring, const QImage& before) {
        const QImage now = picture();
        const QRect area = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())).toAlignedRect();
        int unlike = 0;
        for (const int y : {area.top() + 1, area.bottom() - 1}) {
            const QRgb a = now.pixel(area.center().x(), y);
            const QRgb b = before.pixel(area.center().x(), y);
            unlike +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >= 36;
        }
        return unlike == 2;
    }

    // Waits until the grid's fade and every selection ring have ended and
    // the window has drawn its last frame (none for a tenth of a second).
    bool settled() {
        QObject* fade = view_->find("calendarGridFade");
        return testsupport::runUntil([&] {
            bool running = fade->property("running").toBool();
            for (QQuickItem* cell : cells() + stripCells()) {
                const QQuickItem* ring = calendartest::findItem(cell, u"calendarDayRing"_s);
                running = running || (ring && ring->opacity() > 0 && ring->opacity() < 1);
            }
            const QList<qint64> frames = view_->frames();
            return !running && (frames.isEmpty() || view_->now() - frames.last() > 100'000'000);
        });
    }

    // Whether the item has an extent on screen and something is drawn in it.
    ::testing::AssertionResult drawn(const char* name) {
        QQuickItem* shown = item(name);
        if (!shown || !shown->isVisible() || shown->width() <= 0 || shown->height() <= 0) {
            return ::testing::AssertionFailure() << name << " has no extent";
        }
        const QRect area(view_->onScreen(shown, QPointF(0, 0)), QSize(int(shown->width()), int(shown->height())));
        // The frame that shows the last change may still be on its way.
        if (!testsupport::runUntil([&] { return walk::drawnIn(view_->screen(), area); }, 3s)) {
            return ::testing::AssertionFailure() << name << " is blank on screen";
        }
        return ::testing::AssertionSuccess();
    }

    Host host;

private:
    testsupport::FakeClock clock_;
    std::unique_ptr<CalendarModel> model_;
    std::unique_ptr<RealView> view_;
};

}  // namespace

TEST(CalendarWindow, ModesStepsTodayDaysAddAndRowsThroughRealClicks) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    CalendarWindowScene scene;
    ASSERT_EQ(scene.view().view()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    ASSERT_TRUE(scene.settled());
    EXPECT_TRUE(scene.drawn("calendarHeader"));
    EXPECT_TRUE(scene.drawn("calendarMonthGrid"));
    EXPECT_TRUE(scene.drawn("calendarAgenda"));
    EXPECT_TRUE(
        scene.view().screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"calendar-window-month"_s)));

    struct ModeCase {
        const char* segment;
        const char* mode;
        const char* middle;
    };
    const ModeCase modes[] = {{"calendarSegment-week", "week", "calendarWeekStrip"},
                              {"calendarSegment-day", "day", nullptr},
                              {"calendarSegment-month", "month", "calendarMonthGrid"}};
    for (const ModeCase& c : modes) {
        SCOPED_TRACE(c.mode);
        scene.click(c.segment);
        ASSERT_TRUE(testsupport::runUntil([&] { return scene.host.mode == QLatin1String(c.mode); }));
        ASSERT_TRUE(scene.settled());
        EXPECT_TRUE(scene.drawn("calendarHeader"));
        EXPECT_TRUE(scene.drawn("calendarAgenda"));
        if (c.middle) {
            EXPECT_TRUE(scene.drawn(c.middle));
        }
        EXPECT_EQ(scene.item("calendarWeekStrip")->isVisible(), QByteArrayView(c.mode) == "week");
        EXPECT_EQ(scene.item("calendarMonthGrid")->isVisible(), QByteArrayView(c.mode) == "month");
        EXPECT_TRUE(scene.view().screen().save(
            testsupport::artefactPath(u"helvaneui-activity"_s, u"calendar-window-%1"_s.arg(QLatin1String(c.mode)))));
    }

    // The arrows step the month; the new grid is drawn after its fade.
    scene.click("calendarNext");
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.model().gridKey() == 4; }));
    EXPECT_EQ(scene.host.selected, local(2025, 4, 12, 15, 0));
    ASSERT_TRUE(scene.settled());
    EXPECT_TRUE(scene.drawn("calendarMonthGrid"));
    EXPECT_EQ(scene.item("calendarGridBody")->opacity(), 1);
    EXPECT_TRUE(
        scene.view().screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"calendar-window-april"_s)));
    scene.click("calendarPrevious");
    scene.click("calendarPrevious");
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.model().gridKey() == 2; }));
    ASSERT_TRUE(scene.settled());
    EXPECT_TRUE(scene.drawn("calendarMonthGrid"));
    scene.click("calendarToday");
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.model().gridKey() == 3; }));
    EXPECT_EQ(scene.host.selected, local(2025, 3, 12, 15, 0));
    ASSERT_TRUE(scene.settled());
    EXPECT_TRUE(scene.drawn("calendarMonthGrid"));

    // A day cell: the host's selected day follows.
    const QList<QQuickItem*> cells = scene.cells();
    ASSERT_EQ(cells.size(), 42);
    scene.click(cells[3 * 7 + 4]);
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.host.selected == QDate(2025, 3, 20).startOfDay(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.item("calendarRow-0") != nullptr; }));
    scene.click("calendarAdd");
    ASSERT_TRUE(testsupport::runUntil([&] { return !scene.host.added.isEmpty(); }));
    scene.click("calendarRow-0");
    ASSERT_TRUE(testsupport::runUntil([&] { return !scene.host.opened.isEmpty(); }));
    EXPECT_EQ(scene.host.added, (QList<QDateTime>{QDate(2025, 3, 20).startOfDay()}));
    EXPECT_EQ(scene.host.opened, (QStringList{u"next"_s}));

    // Once every spring and fade has ended, nothing is drawn.
    ASSERT_TRUE(scene.settled());
    ASSERT_TRUE(scene.view().settle());
    const QList<qint64> idle = scene.view().watch(2s);
    std::cout << "[ figure ] calendar at rest: " << idle.size() << " frames in 2 s\n";
    EXPECT_TRUE(idle.isEmpty());
    EXPECT_EQ(scene.host.added.size(), 1) << "Add called once";
    EXPECT_EQ(scene.host.opened.size(), 1) << "the row opened once";
}

// The month grid from the keyboard: Tab stops on the grid once, not on
// each of its days, and its ring is drawn round the selected day; the
// arrow keys move the ring a day or a week, into the next month and back,
// the grid turning to the month of the day the keyboard is on; Return and
// Space select that day as a click does, and a day of the month shown is
// selected in place, without the grid fading.
TEST(CalendarWindow, TheMonthGridIsOneTabStopWorkedByTheArrowKeys) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    CalendarWindowScene scene;
    ASSERT_TRUE(scene.settled());
    RealView& view = scene.view();
    view.view()->requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return view.view()->isActive(); }));
    QQuickItem* grid = scene.item("calendarMonthGrid");
    ASSERT_TRUE(grid);
    QObject* fade = view.find("calendarGridFade");
    ASSERT_TRUE(fade);
    auto key = [&](const char* name) { scene.key(name); };
    const QImage start = scene.picture();

    scene.expectOneTabStop(u"calendarMonthGrid"_s);

    // Tab on to the grid.
    ASSERT_TRUE(CalendarWindowScene::tabOnTo(grid));
    QQuickItem* ring = CalendarWindowScene::keyRing(grid);
    ASSERT_TRUE(ring);
    auto ringedDay = [&] { return CalendarWindowScene::ringedDay(ring, grid, scene.cells()); };
    auto ringShown = [&] { return scene.ringShown(ring, start); };
    EXPECT_EQ(ringedDay(), u"2025-03-12"_s) << "the keyboard starts on the selected day";
    EXPECT_TRUE(ringShown());

    struct Press {
        const char* key;
        const char* day;
        int month;
    };
    const Press presses[] = {{"Right", "2025-03-13", 3}, {"Down", "2025-03-20", 3}, {"Left", "2025-03-19", 3},
                             {"Down", "2025-03-26", 3},  {"Down", "2025-04-02", 4}, {"Up", "2025-03-26", 3},
                             {"Up", "2025-03-19", 3}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.key);
        key(press.key);
        ASSERT_TRUE(testsupport::runUntil(
            [&] { return scene.model().keyDay().toString(Qt::ISODate) == QLatin1String(press.day); }));
        EXPECT_EQ(scene.model().gridKey(), press.month);
        ASSERT_TRUE(scene.settled());
        EXPECT_EQ(ringedDay(), QLatin1String(press.day));
        EXPECT_TRUE(ringShown());
        EXPECT_TRUE(scene.drawn("calendarMonthGrid"));
        EXPECT_EQ(scene.host.selected, QDateTime()) << "only a chosen day is selected";
        if (press.month == 4) {
            EXPECT_TRUE(view.screen().save(
                testsupport::artefactPath(u"helvaneui-activity"_s, u"calendar-window-keys-april"_s)));
        }
    }
    EXPECT_TRUE(
        view.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"calendar-window-keys-march"_s)));

    // Return and Space choose the day; the grid stays, drawn in place.
    QSignalSpy fades(fade, SIGNAL(started()));
    key("Return");
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.host.selected == QDate(2025, 3, 19).startOfDay(); }));
    key("Left");
    key("space");
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.host.selected == QDate(2025, 3, 18).startOfDay(); }));
    ASSERT_TRUE(scene.settled());
    EXPECT_EQ(fades.count(), 0) << "the grid faded in again for a day of its own month";
    EXPECT_EQ(ringedDay(), u"2025-03-18"_s);
    EXPECT_TRUE(grid->hasActiveFocus()) << "the keyboard stays on the grid";

    // Tab leaves the grid for the agenda, and the ring goes.
    realwindow::desktop().key(u"Tab"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !grid->hasActiveFocus(); }));
    EXPECT_FALSE(ring->isVisible());
}

// The week strip from the keyboard, as the month grid: Tab stops on the
// strip once, not on each of its days, its ring round the selected day;
// Left and Right move the ring a day within the week, Home and End to its
// first and last day, and Return and Space select that day as a click
// does.
TEST(CalendarWindow, TheWeekStripIsOneTabStopWorkedByTheArrowKeys) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    CalendarWindowScene scene;
    scene.click("calendarSegment-week");
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.host.mode == u"week"_s; }));
    RealView& view = scene.view();
    view.view()->requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return view.view()->isActive(); }));
    QQuickItem* strip = scene.item("calendarWeekStrip");
    ASSERT_TRUE(strip);
    const QImage start = scene.picture();

    scene.expectOneTabStop(u"calendarWeekStrip"_s);
    ASSERT_TRUE(CalendarWindowScene::tabOnTo(strip));
    QQuickItem* ring = CalendarWindowScene::keyRing(strip);
    ASSERT_TRUE(ring);
    auto ringedDay = [&] { return CalendarWindowScene::ringedDay(ring, strip, scene.stripCells()); };
    EXPECT_EQ(ringedDay(), u"2025-03-12"_s) << "the keyboard starts on the selected day";
    EXPECT_TRUE(scene.ringShown(ring, start));

    // The week of Wednesday 12 March 2025 runs from Sunday 9 to Saturday 15.
    struct Press {
        const char* key;
        const char* day;
    };
    const Press presses[] = {{"Right", "2025-03-13"}, {"Home", "2025-03-09"},  {"Left", "2025-03-09"},
                             {"End", "2025-03-15"},   {"Right", "2025-03-15"}, {"Left", "2025-03-14"}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.key);
        scene.key(press.key);
        ASSERT_TRUE(testsupport::runUntil(
            [&] { return scene.model().stripKeyDay().toString(Qt::ISODate) == QLatin1String(press.day); }));
        ASSERT_TRUE(scene.settled());
        EXPECT_EQ(ringedDay(), QLatin1String(press.day));
        EXPECT_TRUE(scene.ringShown(ring, start));
        EXPECT_TRUE(scene.drawn("calendarWeekStrip"));
        EXPECT_EQ(scene.host.selected, QDateTime()) << "only a chosen day is selected";
    }
    EXPECT_TRUE(
        view.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"calendar-window-strip-keys"_s)));

    // Return and Space choose the day, and the keyboard stays on the strip.
    scene.key("Return");
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.host.selected == QDate(2025, 3, 14).startOfDay(); }));
    scene.key("Home");
    scene.key("space");
    ASSERT_TRUE(testsupport::runUntil([&] { return scene.host.selected == QDate(2025, 3, 9).startOfDay(); }));
    ASSERT_TRUE(scene.settled());
    EXPECT_EQ(ringedDay(), u"2025-03-09"_s);
    EXPECT_TRUE(strip->hasActiveFocus()) << "the keyboard stays on the strip";

    // Tab leaves the strip for the agenda, and the ring goes.
    realwindow::desktop().key(u"Tab"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !strip->hasActiveFocus(); }));
    EXPECT_FALSE(ring->isVisible());
}

namespace {

class CalendarHeaderWindow : public ::testing::TestWithParam<int> {};

}  // namespace

// At every width the calendar takes, with the year's longest month and
// weekday names: the controls stay inside the view and are drawn, and the
// month is drawn whole, with the year beside it, never over it.
TEST_P(CalendarHeaderWindow, TheMonthAndYearNeverOverlapOrCutAndTheControlsFitTheView) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    const int width = GetParam();
    CalendarWindowScene scene(width);
    scene.model().selectDay(QDate(2025, 9, 10));
    ASSERT_TRUE(scene.settled());
    QQuickItem* calendar = scene.item("calendar");
    ASSERT_TRUE(calendar);
    auto placed = [&](QQuickItem* shown) {
        return shown->mapRectToItem(calendar, QRectF(0, 0, shown->width(), shown->height()));
    };
    for (const char* name : {"calendarModePicker", "calendarPrevious", "calendarToday", "calendarNext"}) {
        SCOPED_TRACE(name);
        QQuickItem* control = scene.item(name);
        ASSERT_TRUE(control);
        const QRectF at = placed(control);
        EXPECT_GE(at.left(), 0);
        EXPECT_LE(at.right(), calendar->width()) << "runs past the view's right edge";
        EXPECT_TRUE(scene.drawn(name));
    }
    QQuickItem* month = scene.item("calendarMonth");
    QQuickItem* year = scene.item("calendarYear");
    ASSERT_TRUE(month && year);
    EXPECT_TRUE(scene.drawn("calendarMonth"));
    EXPECT_FALSE(month->property("truncated").toBool()) << "the month is cut";
    EXPECT_GE(month->width(), month->implicitWidth()) << "the month is cut";
    EXPECT_LE(placed(month).right(), calendar->width());
    if (year->isVisible()) {
        EXPECT_FALSE(year->property("truncated").toBool()) << "the year is cut";
        EXPECT_GE(placed(year).left(), placed(month).right()) << "the year is drawn over the month";
        EXPECT_LE(placed(year).right(), calendar->width());
        for (const char* name : {"calendarModePicker", "calendarPrevious"}) {
            const QRectF control = placed(scene.item(name));
            EXPECT_FALSE(control.intersects(placed(year))) << "the year runs into " << name;
        }
    }
    for (const char* name : {"calendarModePicker", "calendarPrevious"}) {
        EXPECT_FALSE(placed(scene.item(name)).intersects(placed(month))) << "the month runs into " << name;
    }
    EXPECT_TRUE(scene.view().screen().save(
        testsupport::artefactPath(u"helvaneui-activity"_s, u"calendar-window-header-%1"_s.arg(width))));
}

INSTANTIATE_TEST_SUITE_P(Widths, CalendarHeaderWindow, ::testing::Values(320, 360, 400, 420, 520),
                         [](const auto& info) { return std::to_string(info.param); });
