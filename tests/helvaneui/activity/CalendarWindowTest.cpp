// The planning calendar as the app shows it: a small host's real window on
// the test's own X server under openbox, drawn by OpenGL (Mesa) in the
// threaded render loop with the animations running, clicked through real X
// input (XTest). After every mode change and month step the header, the
// grid or strip and the agenda are drawn on screen (no blank grid after the
// fade); the segments, the arrows, Today, a day cell, Add and a row reach
// the host; and once every spring and fade has ended the window draws no
// frame at all.

#include "RealWindow.h"

#include "HelvaneUI/activity/CalendarModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QLocale>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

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
    CalendarWindowScene() {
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
            R"(CalendarMonthView { objectName: "calendar"; x: 12; y: 12; width: 420 })", QSize(444, 560),
            u"Planning calendar"_s, [this](QQuickItem& root) {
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

    // Waits until the grid's fade and every selection ring have ended and
    // the window has drawn its last frame (none for a tenth of a second).
    bool settled() {
        QObject* fade = view_->find("calendarGridFade");
        return testsupport::runUntil([&] {
            bool running = fade->property("running").toBool();
            for (QQuickItem* cell : cells()) {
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

TEST(CalendarWindow, TheHeaderFitsTheViewOnTheScreen) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    CalendarWindowScene scene;
    // The longest month and weekday names of the year.
    scene.model().selectDay(QDate(2025, 9, 10));
    ASSERT_TRUE(scene.settled());
    QQuickItem* calendar = scene.item("calendar");
    ASSERT_TRUE(calendar);
    for (const char* name : {"calendarModePicker", "calendarPrevious", "calendarToday", "calendarNext"}) {
        SCOPED_TRACE(name);
        QQuickItem* control = scene.item(name);
        ASSERT_TRUE(control);
        const QRectF at = control->mapRectToItem(calendar, QRectF(0, 0, control->width(), control->height()));
        EXPECT_LE(at.right(), calendar->width()) << "runs past the view's right edge";
        EXPECT_TRUE(scene.drawn(name));
    }
    EXPECT_TRUE(
        scene.view().screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"calendar-window-header"_s)));
}
