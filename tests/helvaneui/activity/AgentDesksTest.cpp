// The project desks: busy workers first, then titles in the order a file
// manager shows (under real ICU collations), ties in input order, at most
// 30 desks, the assistant's tile in its four cases, the column count, and
// the drawn grid: one open per tap on a worker's tile, none on the
// assistant's, the empty-state line, dark and light, live and static.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/AgentDesksModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QLocale>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// The title is read as UTF-8 so that names such as "Äpfel" and "ılık" survive; ids are plain
// ASCII. The fixed phase comes back in the tile's detail line, so changing it here breaks the
// "Billing · Writing tests" expectation.
ShellWorker deskWorker(const char* id, const char* title, bool active = false) {
    ShellWorker made;
    made.id = QString::fromLatin1(id);
    made.title = QString::fromUtf8(title);
    made.phase = u"Writing tests"_s;
    made.active = active;
    made.provider = ProviderKind::claude;
    return made;
}

ShellProject deskProject(const char* id, const char* name, QList<ShellWorker> workers) {
    ShellProject made;
    made.id = QString::fromLatin1(id);
    made.name = QString::fromLatin1(name);
    made.workers = std::move(workers);
    return made;
}

QStringList titles(const QList<AgentDesks::Desk>& desks) {
    QStringList list;
    for (const AgentDesks::Desk& desk : desks) {
        list.append(desk.worker.title);
    }
    return list;
}

// A desk's id joins the project's id and the worker's with a colon, as in "p2:w5". The drawn tiles
// carry the same id in their object names, "desk-p1:w1", which is how the view tests find them.
QStringList ids(const QList<AgentDesks::Desk>& desks) {
    QStringList list;
    for (const AgentDesks::Desk& desk : desks) {
        list.append(desk.id());
    }
    return list;
}

}  // namespace

// "Zed" would sort last by title but is the one active worker, so it leads. "build 2" comes before
// "Build 10" because the digits compare as the numbers 2 and 10 and case does not outweigh them.
// The two "Same" titles tie across projects, and p1:w3 stays ahead of p2:w4 as in the input.
TEST(Desks, BusyFirstThenTitlesByNumberAndLetterTiesInInputOrder) {
    const QList<ShellProject> projects = {
        deskProject("p1", "Billing",
                    {deskWorker("w1", "Build 10"), deskWorker("w2", "build 2"), deskWorker("w3", "Same")}),
        deskProject("p2", "Atlas", {deskWorker("w4", "Same"), deskWorker("w5", "Zed", true)}),
    };
    const QList<AgentDesks::Desk> desks = AgentDesks::tasks(projects, u"en_US"_s);
    EXPECT_EQ(titles(desks), (QStringList{u"Zed"_s, u"build 2"_s, u"Build 10"_s, u"Same"_s, u"Same"_s}));
    // The titles alone cannot tell the two "Same" desks apart; the ids show which one came first.
    EXPECT_EQ(ids(desks), (QStringList{u"p2:w5"_s, u"p1:w2"_s, u"p1:w1"_s, u"p1:w3"_s, u"p2:w4"_s}));
    // desks[1] is "build 2" from Billing. Its detail puts the project's name before the worker's
    // phase, so a desk must keep hold of its project after the projects have been merged into one
    // order.
    const AgentDesks::Tile tile = AgentDesks::workerTile(desks[1]);
    EXPECT_EQ(tile.detail, u"Billing · Writing tests"_s);
    EXPECT_EQ(tile.provider, ProviderKind::claude);
    // Names differing only in case: the case decides last.
    EXPECT_EQ(titles(AgentDesks::tasks(
                  {deskProject("p", "P", {deskWorker("a", "beta"), deskWorker("b", "Beta"), deskWorker("c", "alpha")})},
                  u"en_US"_s)),
              (QStringList{u"alpha"_s, u"beta"_s, u"Beta"_s}));
}

// Both calls get the same workers, so a difference in order can come only from the locale's name.
// "Äpfel" leads because the collation files Ä with A; by code point it would follow "Zug". "ort 9"
// before "Ort 10" shows that numbers are compared by value here too.
TEST(Desks, TheOrderUnderRealIcuCollations) {
    const QList<ShellProject> projects = {
        deskProject("p", "P",
                    {deskWorker("1", "Zug"), deskWorker("2", "Äpfel"), deskWorker("3", "Ort 10"),
                     deskWorker("4", "ort 9"), deskWorker("5", "ılık"), deskWorker("6", "ilk")})};
    EXPECT_EQ(titles(AgentDesks::tasks(projects, u"de_DE"_s)),
              (QStringList{u"Äpfel"_s, u"ilk"_s, u"ılık"_s, u"ort 9"_s, u"Ort 10"_s, u"Zug"_s}));
    // Turkish puts the dotless ı before the dotted i.
    EXPECT_EQ(titles(AgentDesks::tasks(projects, u"tr_TR"_s)),
              (QStringList{u"Äpfel"_s, u"ılık"_s, u"ilk"_s, u"ort 9"_s, u"Ort 10"_s, u"Zug"_s}));
}

// The 45 titles run from "Task 0" to "Task 44" and none is active, so the cut at 30 leaves "Task
// 0" to "Task 29". This also proves that sorting is by number: in plain text order, with "Task 10"
// right after "Task 1", the thirtieth would be "Task 35".
TEST(Desks, AtMostThirtyDesksAndTheAssistantsTile) {
    QList<ShellWorker> many;
    for (int index = 0; index < 45; ++index) {
        // The pointers from qPrintable last only until the end of this statement. That is enough,
        // because deskWorker copies both texts into QStrings before it returns.
        many.append(deskWorker(qPrintable(u"w%1"_s.arg(index)), qPrintable(u"Task %1"_s.arg(index))));
    }
    const QList<AgentDesks::Desk> desks = AgentDesks::tasks({deskProject("p", "P", many)}, u"en_US"_s);
    ASSERT_EQ(desks.size(), 30);
    EXPECT_EQ(desks.last().worker.title, u"Task 29"_s);
    // With no activity text the last flag decides between "Disconnected" and "Available". A given
    // text wins over both, even when that flag is false.
    EXPECT_EQ(AgentDesks::assistantTile(std::nullopt, false, false).detail, u"Disconnected"_s);
    EXPECT_EQ(AgentDesks::assistantTile(std::nullopt, false, true).detail, u"Available"_s);
    EXPECT_EQ(AgentDesks::assistantTile(u"Reading mail"_s, true, false).detail, u"Reading mail"_s);
    // An empty text is still a text: it gives an empty detail and does not fall back to
    // "Available" as nullopt does. QString compares null and empty as equal, so either would pass.
    EXPECT_EQ(AgentDesks::assistantTile(u""_s, false, true).detail, QString());
    EXPECT_EQ(AgentDesks::assistantTile(std::nullopt, true, true).title, u"Assistant"_s);
    EXPECT_FALSE(AgentDesks::assistantTile(std::nullopt, true, true).provider);
    // The widths fit (width + 8) / 150 rounded down, with at least one column: 291 gives 1.99 and
    // so 1, 292 gives exactly 2, and 600 gives 4.05 and so 4. A width of 100 is too narrow for a
    // full step but still gets its one column.
    EXPECT_EQ(AgentDesks::columns(100), 1);
    EXPECT_EQ(AgentDesks::columns(142), 1);
    EXPECT_EQ(AgentDesks::columns(292), 2);
    EXPECT_EQ(AgentDesks::columns(291), 1);
    EXPECT_EQ(AgentDesks::columns(600), 4);
}

TEST(DesksView, OneOpenPerWorkerTapNoneOnTheAssistantAndTheEmptyLine) {
    // The default locale is global to the process. It is pinned for this test and set to the C
    // locale at the end, so that later tests do not inherit it.
    QLocale::setDefault(QLocale(u"en_US"_s));
    AgentDesksModel model;
    model.setAssistant(std::nullopt, true, true);
    QStringList opened;
    // The callback holds a reference to the local list, so each call leaves one entry in the order
    // of the taps.
    model.setOpenProject([&](const QString& id) { opened.append(id); });
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        AgentDesks { objectName: "desks"; x: 10; y: 10; width: 460; height: 300 }
    )",
                          480, 320, {});
    // The scene gets a bare pointer and the test keeps ownership. The model is declared before the
    // scene, so the scene is destroyed first and does not outlive what it points to.
    scene.find("desks")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
    testsupport::drainEvents();
    QQuickItem* root = scene.window()->contentItem();
    // The assistant has been set by now, yet the empty line shows: it depends on there being no
    // project desks, not on the assistant's tile.
    EXPECT_TRUE(calendartest::findItem(root, u"desksEmpty"_s)->isVisible());
    model.setProjects({deskProject("p1", "Billing", {deskWorker("w1", "Parser", true)}),
                       deskProject("p2", "Atlas", {deskWorker("w2", "Docs")})});
    testsupport::drainEvents();
    EXPECT_FALSE(calendartest::findItem(root, u"desksEmpty"_s)->isVisible());
    // The view is 460 wide, and (460 + 8) / 150 is 3.12, so three columns, in step with the widths
    // checked for AgentDesks::columns.
    EXPECT_EQ(calendartest::findItem(root, u"desksGrid"_s)->property("columns").toInt(), 3);
    // The click is sent to the window, so the tile's centre is first mapped from its own
    // coordinates to the scene's. The ASSERT inside returns from the lambda alone; the test goes
    // on with the next tap.
    auto tap = [&](const QString& name) {
        QQuickItem* cell = calendartest::findItem(root, name);
        ASSERT_TRUE(cell) << qPrintable(name);
        const QPointF centre = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2));
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, centre.toPoint());
        testsupport::drainEvents();
    };
    // The assistant is tapped first, while the list is still empty, so that an open caused by it
    // could not hide among the workers' entries.
    tap(u"desk-assistant"_s);
    EXPECT_TRUE(opened.isEmpty());
    tap(u"desk-p1:w1"_s);
    tap(u"desk-p2:w2"_s);
    // The callback receives the project's id, not the desk's or the worker's. Comparing the whole
    // list also catches a tap that opens twice.
    EXPECT_EQ(opened, (QStringList{u"p1"_s, u"p2"_s}));
    QLocale::setDefault(QLocale::c());
}

namespace {

// The name ends up both in the test's name and in the picture's file name. GoogleTest accepts only
// letters, digits and underscores there, and the names must differ from one another.
struct DeskVariant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class DesksDrawn : public ::testing::TestWithParam<DeskVariant> {};

}  // namespace

TEST_P(DesksDrawn, RendersWithoutAWarning) {
    AgentDesksModel model;
    model.setAssistant(u"Reading your mail"_s, true, true);
    // The idle worker has the long title and another provider, so one picture shows a busy and an
    // idle desk, a short and a cut title, and two providers.
    ShellWorker idle = deskWorker("w2", "A title far too long to fit on one line of a desk tile");
    idle.provider = ProviderKind::gemini;
    model.setProjects({deskProject("p1", "Billing", {deskWorker("w1", "Parser", true), idle})});
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        AgentDesks { objectName: "desks"; x: 10; y: 10; width: 460; height: 150 }
    )",
                          480, 170, {true, GetParam().scheme, GetParam().isStatic, false});
    scene.find("desks")->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    // The renderer is part of the file name so that a run with OpenGL and one in software do not
    // overwrite each other's pictures.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-activity"_s, u"desks-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
    // The title is looked up inside w2's tile, not in the whole window: w1's tile has a title as
    // well, and "Parser" is short enough not to be cut.
    QQuickItem* title =
        calendartest::findItem(calendartest::findItem(scene.window()->contentItem(), u"desk-p1:w2"_s), u"deskTitle"_s);
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->property("truncated").toBool()) << "a long title is cut, the tile does not grow";
}

INSTANTIATE_TEST_SUITE_P(Looks, DesksDrawn,
                         ::testing::Values(DeskVariant{"darkLive", Scheme::dark, false},
                                           DeskVariant{"darkStatic", Scheme::dark, true},
                                           DeskVariant{"lightLive", Scheme::light, false},
                                           DeskVariant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
