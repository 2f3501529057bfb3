// The To-do page over a real shell state at a fixed now: the open and
// completed lists around the celebrated to-do, the empty notes, the add
// rule for blank drafts, the menu's items and enabling, the project hint,
// the due labels' symbols and colours; drawn offscreen in the four looks.

#include "HelvaneUI/shell/TodoPage.h"
#include "OffscreenWindow.h"
#include "PageLooks.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/HostZone.h"

#include <QQmlContext>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;
using State = QuickTask::State;

namespace {

QDateTime todoUtc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

QuickTask quickTodo(const QString& id, State state = State::captured) {
    return pageTodo(id, u"To-do "_s + id, state);
}

// Sets only the id and name that the menu and the hint are checked against; the other fields keep
// their defaults.
ShellProject listedProject(const QString& id, const QString& name) {
    ShellProject shown;
    shown.id = id;
    shown.name = name;
    return shown;
}

// Keeps the order of the rows, so comparing the result checks sorting as well as membership.
QStringList todoIdsOf(const QVariantList& rows) {
    QStringList ids;
    for (const QVariant& row : rows) {
        ids << row.toMap().value(u"id"_s).toString();
    }
    return ids;
}

QStringList menuTitlesOf(const QVariantList& menu) {
    QStringList titles;
    for (const QVariant& item : menu) {
        const QVariantMap entry = item.toMap();
        // A divider is told apart by its kind and shown as a dash, so one list comparison covers
        // both the entries and where the line falls.
        titles << (entry.value(u"kind"_s) == u"divider"_s ? u"—"_s : entry.value(u"title"_s).toString());
    }
    return titles;
}

class TodoPageTest : public ::testing::Test {
protected:
    // The clock is set before the page gets its state, so nothing is worked out from the real
    // time. The host starts without actions; a test that needs a callback sets it.
    TodoPageTest() {
        clock.setNow(todoUtc("2026-12-20T15:00:00Z"));
        state.persist = [this](ShellState&) { ++persisted; };
        page.setState(&state);
        page.setHost(&host);
    }

    testsupport::HostZone zone{"UTC"};
    testsupport::FakeClock clock;
    // The page is given the addresses of the state and the host, so both are declared before it
    // and are destroyed after it.
    ShellState state{ShellLayout{}, {}, {}};
    ShellHost host;
    TodoPage page;
    int persisted = 0;
};

}  // namespace

TEST_F(TodoPageTest, NotesFollowTheOpenAndCompletedLists) {
    EXPECT_EQ(page.emptyNote(), u"Nothing to do yet."_s);
    EXPECT_TRUE(page.completedTitle().isEmpty());
    // To-dos exist but none is open, so the note differs from the one for an empty list.
    state.setTodos({quickTodo(u"a"_s, State::done), quickTodo(u"b"_s, State::done)});
    EXPECT_EQ(page.emptyNote(), u"You’re all caught up."_s);
    EXPECT_EQ(page.completedTitle(), u"Completed (2)"_s);
    EXPECT_TRUE(page.openRows().isEmpty());
    // A proposed to-do counts as open, and one open to-do is enough to remove the note.
    state.setTodos({quickTodo(u"a"_s, State::proposed), quickTodo(u"b"_s, State::done)});
    EXPECT_TRUE(page.emptyNote().isEmpty());
}

TEST_F(TodoPageTest, ABlankDraftAddsNothingAndANewToDoComesFirst) {
    state.setTodos({quickTodo(u"older"_s)});
    // Setting up the list has already run the save hook, so the count starts again here.
    persisted = 0;
    page.setDraft(u"  \n\t "_s);
    EXPECT_FALSE(page.canAdd());
    // Called although canAdd is false: add() must refuse a blank draft itself and not depend on a
    // disabled button.
    page.add();
    EXPECT_EQ(state.todos().size(), 1);
    EXPECT_EQ(persisted, 0);

    page.setDraft(u"Send the deck"_s);
    EXPECT_TRUE(page.canAdd());
    page.add();
    ASSERT_EQ(page.openRows().size(), 2);
    EXPECT_EQ(page.openRows().at(0).toMap().value(u"text"_s).toString(), u"Send the deck"_s);
    EXPECT_TRUE(page.draft().isEmpty());
    EXPECT_FALSE(page.canAdd());
    // Typing the draft saves nothing, so the single save comes from the add.
    EXPECT_EQ(persisted, 1);
}

TEST_F(TodoPageTest, TheMenuOffersProjectsAndThePlanWhenThereIsOne) {
    EXPECT_FALSE(page.showsMenu()) << "no projects and nothing captured";

    state.setTodos({quickTodo(u"a"_s)});
    EXPECT_TRUE(page.showsMenu());
    // Without projects the plan entry stands alone, with no personal list and no divider above it.
    EXPECT_EQ(menuTitlesOf(page.menu()), QStringList{u"Prepare shared plan"_s});
    EXPECT_TRUE(page.menu().at(0).toMap().value(u"enabled"_s).toBool());

    // None of these three is captured, so the menu shows only because there are projects. The plan
    // entry stays in the list but is disabled.
    state.setTodos(
        {quickTodo(u"a"_s, State::proposed), quickTodo(u"b"_s, State::shared), quickTodo(u"c"_s, State::done)});
    page.setProjects({listedProject(u"p1"_s, u"Atlas"_s), listedProject(u"p2"_s, u"Beacon"_s)});
    EXPECT_TRUE(page.showsMenu());
    EXPECT_EQ(menuTitlesOf(page.menu()), (QStringList{u"Personal list"_s, u"Add to Atlas"_s, u"Add to Beacon"_s, u"—"_s,
                                                      u"Prepare shared plan"_s}));
    EXPECT_FALSE(page.menu().last().toMap().value(u"enabled"_s).toBool());

    int plans = 0;
    ShellActions actions;
    actions.prepareSharedPlan = [&] { ++plans; };
    host.setActions(actions);
    // Calls the page directly, past the disabled entry, to show that the page checks for captured
    // to-dos before it runs the host's callback.
    page.prepareSharedPlan();
    EXPECT_EQ(plans, 0) << "disabled while nothing is captured";
    state.setTodos({quickTodo(u"a"_s)});
    page.prepareSharedPlan();
    EXPECT_EQ(plans, 1);
}

TEST_F(TodoPageTest, TheHintNamesTheChosenListedProject) {
    page.setProjects({listedProject(u"p1"_s, u"Atlas"_s), listedProject(u"p2"_s, u"Beacon"_s)});
    EXPECT_TRUE(page.hint().isEmpty());
    page.chooseProject(u"p2"_s);
    EXPECT_EQ(state.todoProject(), u"p2"_s);
    EXPECT_EQ(page.hint(), u"Adding to Beacon"_s);
    page.choosePersonal();
    EXPECT_EQ(state.todoProject(), std::nullopt);
    EXPECT_TRUE(page.hint().isEmpty());
    // The chosen p1 is then taken off the list. The hint looks its name up among the listed
    // projects, so it must go empty and not keep showing Atlas.
    page.chooseProject(u"p1"_s);
    page.setProjects({listedProject(u"p2"_s, u"Beacon"_s)});
    EXPECT_TRUE(page.hint().isEmpty()) << "a project no longer listed shows no hint";
    // No call in this test may have run the hook, since the chosen project is a transient property
    // of the state.
    EXPECT_EQ(persisted, 0) << "choosing a list stores nothing";
}

TEST_F(TodoPageTest, DueLabelsSymbolsAndOverdue) {
    const DayCalendar calendar{QByteArrayLiteral("UTC")};
    const QDateTime now = clock.now();
    // Now is 15:00 on 20 December. An all-day to-do is judged by its day: midnight today is
    // already past, yet it is not overdue, while yesterday is. A timed one is judged to the
    // minute, so 14:59 is overdue. An unset allDay counts as timed, done to-dos are not overdue
    // however old, and without a due date there is no label, though the symbol is still alarm.
    const struct Case {
        const char* name;
        std::optional<QDateTime> due;
        std::optional<bool> allDay;
        State state;
        std::optional<QString> label;
        QString symbol;
        bool overdue;
    } cases[] = {
        {"all day, yesterday", todoUtc("2026-12-19T00:00:00Z"), true, State::captured, u"19 Dec"_s, u"calendar"_s,
         true},
        {"all day, today", todoUtc("2026-12-20T00:00:00Z"), true, State::captured, u"Today"_s, u"calendar"_s, false},
        {"timed, a minute ago", todoUtc("2026-12-20T14:59:00Z"), std::nullopt, State::captured, u"14:59"_s, u"alarm"_s,
         true},
        {"timed, all day false", todoUtc("2026-12-20T16:00:00Z"), false, State::shared, u"16:00"_s, u"alarm"_s, false},
        {"done, long past", todoUtc("2026-12-01T09:00:00Z"), std::nullopt, State::done, u"1 Dec, 09:00"_s, u"alarm"_s,
         false},
        {"no due", std::nullopt, std::nullopt, State::captured, std::nullopt, u"alarm"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuickTask task = quickTodo(u"t"_s, c.state);
        task.due = c.due;
        task.allDay = c.allDay;
        // rowLook takes the time and calendar as arguments and needs no page, so the table can be
        // run without touching the state.
        const TodoPage::RowLook look = TodoPage::rowLook(task, std::nullopt, now, calendar);
        EXPECT_EQ(look.due, c.label);
        EXPECT_EQ(look.dueSymbol, c.symbol);
        EXPECT_EQ(look.overdue, c.overdue);
    }
}

TEST_F(TodoPageTest, MarksOfTheAIAndTheProjectOnlyWhenGiven) {
    QuickTask plain = quickTodo(u"plain"_s);
    QuickTask notByAI = quickTodo(u"not"_s);
    notByAI.byAI = false;
    QuickTask byAI = quickTodo(u"ai"_s);
    byAI.byAI = true;
    byAI.projectName = u"Atlas"_s;
    const DayCalendar calendar{QByteArrayLiteral("UTC")};
    EXPECT_FALSE(TodoPage::rowLook(plain, std::nullopt, clock.now(), calendar).byAI);
    // An unset mark and an explicit false look the same in the row; only true shows the mark.
    EXPECT_FALSE(TodoPage::rowLook(notByAI, std::nullopt, clock.now(), calendar).byAI);
    EXPECT_EQ(TodoPage::rowLook(plain, std::nullopt, clock.now(), calendar).projectName, std::nullopt);
    EXPECT_TRUE(TodoPage::rowLook(byAI, std::nullopt, clock.now(), calendar).byAI);
    EXPECT_EQ(TodoPage::rowLook(byAI, std::nullopt, clock.now(), calendar).projectName, u"Atlas"_s);
}

TEST_F(TodoPageTest, TheCelebratedToDoStaysOpenUntilTheHostClearsIt) {
    state.setTodos({quickTodo(u"a"_s), quickTodo(u"party"_s, State::done), quickTodo(u"old"_s, State::done)});
    state.setCelebrating(u"party"_s);
    // The done to-do stays among the open rows, in its place in the list, for as long as it is
    // celebrated.
    EXPECT_EQ(todoIdsOf(page.openRows()), (QStringList{u"a"_s, u"party"_s}));
    EXPECT_EQ(todoIdsOf(page.completedRows()), QStringList{u"old"_s});
    EXPECT_EQ(page.completedTitle(), u"Completed (1)"_s);
    const QVariantMap party = page.openRows().at(1).toMap();
    EXPECT_TRUE(party.value(u"celebrating"_s).toBool());
    EXPECT_FALSE(party.value(u"doneLook"_s).toBool()) << "primary text, no static strike";
    EXPECT_EQ(party.value(u"accessibleHint"_s).toString(), u"Mark incomplete"_s);
    EXPECT_EQ(page.openRows().at(0).toMap().value(u"accessibleHint"_s).toString(), u"Mark complete"_s);

    // The same split can be had without a page, from the to-dos and the celebrated id alone.
    const TodoPage::Split split = TodoPage::split(state.todos(), state.celebrating());
    EXPECT_EQ(split.open.size(), 2);

    state.setCelebrating(std::nullopt);
    EXPECT_EQ(todoIdsOf(page.openRows()), QStringList{u"a"_s});
    // Once released, party comes before old because the completed rows keep the order of the list,
    // not the order in which they arrived there.
    EXPECT_EQ(todoIdsOf(page.completedRows()), (QStringList{u"party"_s, u"old"_s}));
    EXPECT_TRUE(page.completedRows().at(0).toMap().value(u"doneLook"_s).toBool());
    EXPECT_EQ(page.completedTitle(), u"Completed (2)"_s);
}

TEST_F(TodoPageTest, TickingGoesThroughTheStateAndNotifiesOnlyOnChange) {
    state.setTodos({quickTodo(u"a"_s)});
    persisted = 0;
    // Created after the list is set up, so it counts only what follows.
    QSignalSpy changed(&page, &TodoPage::changed);
    page.toggle(u"a"_s);
    EXPECT_EQ(state.todos().at(0).state, State::done);
    EXPECT_EQ(persisted, 1);
    EXPECT_EQ(changed.count(), 1);
    // Works the rows out again from an unchanged state. Views depend on this being quiet, as a
    // signal here would make them rebuild for nothing.
    page.refresh();
    EXPECT_EQ(changed.count(), 1) << "the same rows notify nothing";
    page.toggle(u"a"_s);
    EXPECT_EQ(state.todos().at(0).state, State::captured);
}

namespace {

class TodoLooks : public ::testing::TestWithParam<PageLook> {};

}  // namespace

TEST_P(TodoLooks, RowsMarksAndDueLabels) {
    testsupport::HostZone zone("UTC");
    testsupport::FakeClock clock;
    clock.setNow(todoUtc("2026-12-20T15:00:00Z"));
    QuickTask overdue = quickTodo(u"late"_s);
    // Long enough to need more than two lines at the width used below, so both the wrapping and
    // the limit of two lines are put to the test.
    overdue.text = u"Call the bank about the card that expired last week and ask for a new one sent to the office, "
                   u"not home, because nobody is there during the day"_s;
    overdue.due = todoUtc("2026-12-19T00:00:00Z");
    overdue.allDay = true;
    QuickTask today = quickTodo(u"today"_s);
    today.due = todoUtc("2026-12-20T00:00:00Z");
    today.allDay = true;
    today.byAI = true;
    today.projectName = u"Atlas"_s;
    // Of the two done to-dos one is celebrated and one is not, which gives three open rows and one
    // completed row.
    ShellState state{
        ShellLayout{}, {overdue, today, quickTodo(u"party"_s, State::done), quickTodo(u"old"_s, State::done)}, {}};
    state.setCelebrating(u"party"_s);
    state.setTodoProject(u"p1"_s);
    TodoPage page;
    page.setState(&state);
    page.setProjects({listedProject(u"p1"_s, u"Atlas"_s)});
    // This page never gets a state, so the view also has to draw with nothing behind it.
    TodoPage emptyPage;
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "Column { x: 12; y: 12; width: 436; spacing: 16\n"
                          "  TodoView { objectName: \"page\"; width: parent.width; model: todoPage }\n"
                          "  TodoView { objectName: \"empty\"; width: parent.width; model: emptyTodoPage } }",
                          460, 440, {true, GetParam().scheme, GetParam().isStatic, false}, [&](QQmlContext& context) {
                              context.setContextProperty(u"todoPage"_s, &page);
                              context.setContextProperty(u"emptyTodoPage"_s, &emptyPage);
                          });
    // Lets pending events run before the picture is taken, so that the items have their final
    // layout.
    testsupport::drainEvents();
    const QImage drawn = scene.grab();
    // Leaves one picture per look and renderer for a person to look at. The checks below read item
    // properties, not these pixels.
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"todo-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                            OffscreenWindow::rendererName()))));

    QObject* shown = scene.find("page");
    const QList<QQuickItem*> rows = drawnItemsNamed(shown, u"todoRow"_s);
    // Rows come in list order: 0 is late, 1 is today and 2 is party. The indexes used below depend
    // on it.
    ASSERT_EQ(rows.size(), 3) << "the completed group starts folded";
    const QList<QQuickItem*> texts = drawnItemsNamed(shown, u"todoText"_s);
    EXPECT_LE(texts.at(0)->property("lineCount").toInt(), 2);
    EXPECT_GT(texts.at(0)->property("lineCount").toInt(), 1) << "a long text wraps";
    const QList<QQuickItem*> dueTexts = drawnItemsNamed(shown, u"todoDueText"_s);
    // The overdue colour is the same in the light and dark schemes, unlike the label of today's
    // to-do, which follows the palette.
    EXPECT_EQ(dueTexts.at(0)->property("color").value<QColor>(), QColor(255, 105, 97));
    EXPECT_EQ(dueTexts.at(1)->property("text").toString(), u"Today"_s);
    const Palette palette = GetParam().scheme == Scheme::dark ? Palette::dark() : Palette::light();
    EXPECT_TRUE(nearColour(dueTexts.at(1)->property("color").value<QColor>(), palette.secondary));
    EXPECT_EQ(drawnItemsNamed(shown, u"todoDueSymbol"_s).at(1)->property("name").toString(), u"calendar"_s);
    // Each row has its own mark item, shown or hidden by visibility, so index 1 is the mark of the
    // second row and not the second visible mark.
    EXPECT_TRUE(drawnItemsNamed(shown, u"todoByAI"_s).at(1)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(shown, u"todoByAI"_s).at(0)->isVisible());
    EXPECT_TRUE(drawnItemsNamed(shown, u"todoTick"_s).at(2)->isVisible()) << "the celebrated to-do's tick";
    // The celebrated row has its tick but no struck-out font, matching the doneLook of false that
    // the page gives it.
    EXPECT_FALSE(texts.at(2)->property("font").value<QFont>().strikeOut());
    EXPECT_EQ(drawnItemsNamed(shown, u"todoHint"_s).value(0)->property("text").toString(), u"Adding to Atlas"_s);
    EXPECT_EQ(drawnItemsNamed(shown, u"todoCompleted"_s).value(0)->property("visible").toBool(), true);

    QObject* empty = scene.find("empty");
    EXPECT_EQ(drawnItemsNamed(empty, u"todoEmptyNote"_s).value(0)->property("text").toString(),
              u"Nothing to do yet."_s);
    // With no projects and nothing captured the menu button is hidden, while the add button stays
    // in place but is disabled.
    EXPECT_FALSE(drawnItemsNamed(empty, u"todoMenuButton"_s).value(0)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(empty, u"todoAdd"_s).value(0)->isEnabled());
}

// Runs the drawing test once for each entry of pageLooks(), with pageLookName supplying the name
// each run is listed under.
INSTANTIATE_TEST_SUITE_P(Todo, TodoLooks, pageLooks(), pageLookName);
