// The planning calendar drawn offscreen in its three modes, dark and light,
// under the software and the OpenGL renderer, without a warning (the
// pictures are kept); and what the drawn view holds: the grid or the strip
// by mode, six rows of seven cells, the agenda's rows with their bars and
// strike, Add only for a host that takes additions, and taps on a day and
// a row.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/CalendarModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/HostZone.h"

#include <QLocale>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "CalendarTestSupport.h"

using namespace Qt::StringLiterals;
using calendartest::local;
using Scheme = platform::DesktopAppearance::ColorScheme;
using State = CalendarItem::State;

namespace {

// A day of the host's: five entries on 14 March 2025 in every state.
QList<CalendarItem> hostItems() {
    // The id doubles as the title, so "late" is drawn as "Entry late" and a row can be traced back
    // to its entry. The start is on 14 March at a full hour; a caller that needs another day or an
    // end sets it afterwards.
    auto item = [](const char* id, int hour, std::optional<State> state) {
        CalendarItem entry;
        entry.id = QString::fromLatin1(id);
        entry.start = local(2025, 3, 14, hour, 0);
        entry.title = u"Entry "_s + entry.id;
        entry.color = QColor(90, 160, 255);
        entry.state = state;
        return entry;
    };
    // Only this entry and "waiting" carry a note and a name in who. The agenda test counts on
    // both: noted rows have the taller bar, and the load line counts one entry for each of the two
    // names.
    CalendarItem late = item("late", 8, State::late);
    late.note = u"deadline was 08:30"_s;
    late.who = u"Ada's AI"_s;
    late.provider = ProviderKind::claude;
    CalendarItem done = item("done", 9, State::done);
    done.end = local(2025, 3, 14, 9, 45);
    done.detail = u"Atlas"_s;
    CalendarItem waiting = item("waiting", 10, State::waiting);
    waiting.note = u"waiting for keys"_s;
    waiting.who = u"You"_s;
    CalendarItem allDay = item("allday", 0, State::planned);
    // Starting at hour 0 as well, this entry comes before "late" at 8 in start order.
    allDay.allDay = true;
    CalendarItem blocked = item("blocked", 11, State::blocked);
    blocked.provider = ProviderKind::gemini;
    // Built for 14 March, then moved to the 18th below, so that day has exactly one entry and the
    // 14th keeps five.
    CalendarItem other = item("other", 9, State::running);
    other.start = local(2025, 3, 18, 9, 0);
    // Deliberately not in start order: the all-day entry stands fourth here and must still be
    // drawn as the agenda's first row.
    return {late, done, waiting, allDay, blocked, other};
}

// Finds hidden items too and gives null only when no item has the name. A test therefore checks
// isVisible() for a part that is switched off, and null for an agenda row that does not exist.
QQuickItem* shownItem(const OffscreenWindow& scene, const char* name) {
    return calendartest::findItem(scene.window()->contentItem(), QString::fromLatin1(name));
}

bool drawnArea(QQuickItem* shown) {
    return shown && shown->isVisible() && shown->width() > 0 && shown->height() > 0;
}

// The day cells drawn for the mode: the grid's 42 or the strip's 7.
QList<QQuickItem*> cellsOf(const OffscreenWindow& scene, CalendarMode mode) {
    // Cells are collected depth first in child order, so in the month grid row r, column c is at
    // index r * 7 + c.
    QList<QQuickItem*> cells;
    QQuickItem* holder = shownItem(scene, mode == CalendarMode::week ? "calendarWeekStrip" : "calendarGridBody");
    // A std::function, because the lambda calls itself by name.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            // A cell is taken whole and not searched further. Anything else, a cell of no height
            // included, is only walked through for cells below it.
            if (child->property("cell").isValid() && child->height() > 0) {
                cells.append(child);
            } else {
                walk(child);
            }
        }
    };
    // Without the holder the list stays empty, which the callers see as a wrong count or a ring
    // that never shows.
    if (holder) {
        walk(holder);
    }
    return cells;
}

// The assertion returns from this helper alone, so the calling test goes on after a failed tap.
// Events are drained after the click so that the caller sees its effects.
void tap(const OffscreenWindow& scene, QQuickItem* target) {
    ASSERT_TRUE(target);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, centre.toPoint());
    testsupport::drainEvents();
}

class CalendarScene : public ::testing::Test {
protected:
    // The members are built before this body runs, so the zone is already Berlin when the time is
    // converted: 15:00 on 12 March is 14:00 UTC. The default locale is process-wide, hence the
    // reset in the destructor; en_US gives the English names and the weeks that start on Sunday.
    CalendarScene() {
        QLocale::setDefault(QLocale(u"en_US"_s));
        clock.setNow(local(2025, 3, 12, 15, 0).toUTC());
    }
    ~CalendarScene() override { QLocale::setDefault(QLocale::c()); }

    // The view is handed a plain pointer to the model, so the model must outlive the returned
    // scene. The tests declare the model first, which destroys the scene before it.
    std::unique_ptr<OffscreenWindow> show(CalendarModel& model, OffscreenWindow::Look look = {}) {
        auto scene = std::make_unique<OffscreenWindow>(
            R"(
                Rectangle { anchors.fill: parent; color: Environment.palette.background }
                CalendarMonthView { objectName: "calendar"; x: 10; y: 10; width: 400 }
            )",
            420, 640, look);
        scene->find("calendar")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
        testsupport::drainEvents();
        return scene;
    }

    testsupport::HostZone zone{"Europe/Berlin"};
    testsupport::FakeClock clock;
};

// The name becomes both the test's suffix and part of the picture's file name, so it must be
// unique and hold only letters, digits or underscores.
struct CalendarVariant {
    const char* name;
    CalendarMode mode;
    Scheme scheme;
};

class CalendarLooksDrawn : public CalendarScene, public ::testing::WithParamInterface<CalendarVariant> {};

}  // namespace

TEST_P(CalendarLooksDrawn, RendersWithoutAWarning) {
    // Two days after the clock's 12 March, so the selected day and today are different cells.
    CalendarModel model(local(2025, 3, 14, 9, 0), GetParam().mode);
    model.setHeaderParts({u"weekday"_s, u"day"_s, u"month"_s});
    model.setItems(hostItems());
    model.setOnAdd([](const QDateTime&) {});
    const std::unique_ptr<OffscreenWindow> scene = show(model, {true, GetParam().scheme, false, false});
    // The selected day's ring springs in as the host's model arrives.
    if (GetParam().mode != CalendarMode::day) {
        // The cells are looked up again on each poll, and one ring at full opacity ends the wait.
        // Grabbing earlier could catch the ring half drawn; day mode shows neither grid nor strip,
        // so it has no ring to wait for.
        EXPECT_TRUE(testsupport::runUntil([&] {
            bool ringing = false;
            for (QQuickItem* cell : cellsOf(*scene, GetParam().mode)) {
                const QQuickItem* ring = calendartest::findItem(cell, u"calendarDayRing"_s);
                ringing = ringing || (ring && ring->opacity() == 1);
            }
            return ringing;
        }));
    }
    const QImage image = scene->grab();
    ASSERT_FALSE(image.isNull());
    // Part of the file name, so a run under one renderer does not overwrite the pictures of the
    // other.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-activity"_s, u"calendar-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    // Both parts are checked in every mode; in day mode both must be hidden.
    EXPECT_EQ(shownItem(*scene, "calendarWeekStrip")->isVisible(), GetParam().mode == CalendarMode::week);
    EXPECT_EQ(shownItem(*scene, "calendarMonthGrid")->isVisible(), GetParam().mode == CalendarMode::month);
    EXPECT_TRUE(drawnArea(shownItem(*scene, "calendarHeader")));
    EXPECT_TRUE(drawnArea(shownItem(*scene, "calendarAgenda")));
    EXPECT_EQ(scene->find("calendarMonth")->property("text").toString(), u"March"_s);
    // The header parts were given as weekday, day, month, yet the line puts the month before the
    // day, as en_US does.
    EXPECT_EQ(scene->find("calendarHeaderLine")->property("text").toString(), u"Friday, March 14"_s);
    testsupport::drainEvents();
}

INSTANTIATE_TEST_SUITE_P(Modes, CalendarLooksDrawn,
                         ::testing::Values(CalendarVariant{"dayDark", CalendarMode::day, Scheme::dark},
                                           CalendarVariant{"weekDark", CalendarMode::week, Scheme::dark},
                                           CalendarVariant{"monthDark", CalendarMode::month, Scheme::dark},
                                           CalendarVariant{"dayLight", CalendarMode::day, Scheme::light},
                                           CalendarVariant{"weekLight", CalendarMode::week, Scheme::light},
                                           CalendarVariant{"monthLight", CalendarMode::month, Scheme::light}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarScene, TheAgendaDrawsItsRowsBarsAndStrikeAndNoAddWithoutTheHostsCallback) {
    CalendarModel model(local(2025, 3, 14, 9, 0), CalendarMode::month);
    model.setItems(hostItems());
    const std::unique_ptr<OffscreenWindow> scene = show(model);
    EXPECT_FALSE(shownItem(*scene, "calendarAdd")->isVisible());
    EXPECT_FALSE(shownItem(*scene, "calendarEmpty")->isVisible());
    // Of the day's five entries only two name somebody; the other three are left out of the line.
    EXPECT_EQ(scene->find("calendarLoadLine")->property("text").toString(), u"Ada's AI 1 · You 1"_s);
    // In start order: the all-day entry first.
    QStringList titles;
    for (int row = 0; row < 5; ++row) {
        QQuickItem* shown = shownItem(*scene, qPrintable(u"calendarRow-%1"_s.arg(row)));
        ASSERT_TRUE(shown) << row;
        titles.append(calendartest::findItem(shown, u"calendarRowTitle"_s)->property("text").toString());
        // Rows 1 and 3 are "late" and "waiting", the two with a note; row 2, the struck one, is
        // "done".
        const bool noted = row == 1 || row == 3;
        EXPECT_EQ(calendartest::findItem(shown, u"calendarRowBar"_s)->height(), noted ? 44 : 30) << row;
        EXPECT_EQ(calendartest::findItem(shown, u"calendarRowStrike"_s)->isVisible(), row == 2) << row;
    }
    EXPECT_EQ(titles, (QStringList{u"Entry allday"_s, u"Entry late"_s, u"Entry done"_s, u"Entry waiting"_s,
                                   u"Entry blocked"_s}));
    // The sixth entry belongs to 18 March and must not get a row here.
    EXPECT_FALSE(shownItem(*scene, "calendarRow-5"));
    // A row tapped with no host callback does nothing.
    tap(*scene, shownItem(*scene, "calendarRow-1"));

    // Set while the view is already on screen: Add has to appear without the scene being built
    // again.
    model.setOnAdd([](const QDateTime&) {});
    testsupport::drainEvents();
    EXPECT_TRUE(shownItem(*scene, "calendarAdd")->isVisible());
    // A day without entries, so the rows go and the empty notice takes their place.
    model.selectDay(QDate(2025, 3, 15));
    testsupport::drainEvents();
    EXPECT_TRUE(shownItem(*scene, "calendarEmpty")->isVisible());
    EXPECT_FALSE(shownItem(*scene, "calendarLoadLine")->isVisible());
    EXPECT_FALSE(shownItem(*scene, "calendarRow-0"));
}

TEST_F(CalendarScene, TappingADayRowAndAddReachTheHost) {
    CalendarModel model(local(2025, 3, 14, 9, 0), CalendarMode::month);
    model.setItems(hostItems());
    QList<QDateTime> added;
    QStringList opened;
    model.setOnAdd([&](const QDateTime& day) { added.append(day); });
    model.setOnOpen([&](const CalendarItem& entry) { opened.append(entry.id); });
    const std::unique_ptr<OffscreenWindow> scene = show(model);
    auto* grid = shownItem(*scene, "calendarGridBody");
    ASSERT_TRUE(grid);
    // The grid starts on Sunday 23 February, as 1 March 2025 is a Saturday. Index 3 * 7 + 2 = 23
    // is thus 18 March, and the last one, 41, is 5 April.
    const QList<QQuickItem*> cells = cellsOf(*scene, CalendarMode::month);
    ASSERT_EQ(cells.size(), 42) << "six rows of seven";
    // 18 March is in the fourth row, on the Tuesday.
    tap(*scene, cells[3 * 7 + 2]);
    // A tapped day is selected from its midnight, not at the 9:00 the model began with; Add below
    // hands the host the same value.
    EXPECT_EQ(model.selected(), QDate(2025, 3, 18).startOfDay());
    // The agenda now shows the 18th, whose only entry is "other".
    ASSERT_TRUE(shownItem(*scene, "calendarRow-0"));
    tap(*scene, shownItem(*scene, "calendarRow-0"));
    EXPECT_EQ(opened, (QStringList{u"other"_s}));
    tap(*scene, shownItem(*scene, "calendarAdd"));
    EXPECT_EQ(added, (QList<QDateTime>{QDate(2025, 3, 18).startOfDay()}));
    // A day of the next month: the grid turns to April and fades in whole.
    tap(*scene, cells[5 * 7 + 6]);
    // The key is the number of the month shown, 4 for April.
    EXPECT_EQ(model.gridKey(), 4);
    QObject* fade = scene->find("calendarGridFade");
    ASSERT_TRUE(fade);
    // The opacity is read only after the animation has stopped, since during the fade it may be
    // anywhere below 1.
    ASSERT_TRUE(testsupport::runUntil([&] { return !fade->property("running").toBool(); }));
    EXPECT_EQ(grid->opacity(), 1);
}
