// The stored shell state: what it writes, what it refuses to read, and a
// file another program wrote.

#include "HelvaneUI/shell/ShellState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Runs the saved form of the shell state both ways: JSON objects go through Stored::fromJson,
// which gives an error or a value compared whole, and states go through stored() and toJson()
// before being read again. storedJson fails the test when a literal is not valid JSON, so a
// refusal is put down to the reader and not to a slip in the literal. storedTodo gives to-dos one
// fixed creation time, which lets whole states be compared for equality. The last test takes its
// file from a separate python3 process, so it needs that command on the machine.
QJsonObject storedJson(const char* text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

// The creation time carries 123 milliseconds, so a writer or reader that dropped the fraction
// would break the round-trip comparison. The to-do's own state stays at its default.
QuickTask storedTodo(QString id, QString text) {
    QuickTask task;
    task.id = std::move(id);
    task.text = std::move(text);
    task.createdAt = QDateTime::fromString(u"2026-03-01T09:00:00.123Z"_s, Qt::ISODateWithMs);
    return task;
}

}  // namespace

TEST(ShellStateStored, ReadsTheSixCases) {
    const platform::Result<ShellState::Stored> empty = ShellState::Stored::fromJson(storedJson("{}"));
    // Both required keys are absent here, and the message names the layout, so that key is the one
    // reported first.
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().message, u"The saved shell state does not read: it has no \"layout\"."_s);

    const platform::Result<ShellState::Stored> bare =
        ShellState::Stored::fromJson(storedJson(R"({"layout": {}, "todos": []})"));
    ASSERT_TRUE(bare.ok()) << qPrintable(bare.error().message);
    // An empty layout object reads as the default layout: keys missing inside it are not an error,
    // while a missing layout is.
    EXPECT_EQ(bare->layout, ShellLayout{});
    EXPECT_TRUE(bare->todos.isEmpty());
    EXPECT_EQ(bare->projectBlocks, std::nullopt);

    const platform::Result<ShellState::Stored> null =
        ShellState::Stored::fromJson(storedJson(R"({"layout": {}, "todos": [], "projectBlocks": null})"));
    ASSERT_TRUE(null.ok());
    EXPECT_EQ(null->projectBlocks, std::nullopt);
    const platform::Result<ShellState::Stored> table =
        ShellState::Stored::fromJson(storedJson(R"({"layout": {}, "todos": [], "projectBlocks": {}})"));
    // A table that is present but empty is a value of its own, unlike the absent and null tables
    // above, which both read as none.
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table->projectBlocks, ShellState::ProjectBlocks());

    const platform::Result<ShellState::Stored> twice = ShellState::Stored::fromJson(
        storedJson(R"({"layout": {}, "todos": [], "projectBlocks": {"p1": ["git", "git"], "p2": []}})"));
    // Blocks are read into a set, so "git" given twice becomes one block. The empty list of p2
    // keeps its entry; dropping it would make p2 fall back to the default blocks.
    ASSERT_TRUE(twice.ok());
    EXPECT_EQ(twice->projectBlocks,
              (ShellState::ProjectBlocks{{u"p1"_s, {ProjectBlock::git}}, {u"p2"_s, QSet<ProjectBlock>()}}));

    struct Refused {
        const char* name;
        const char* json;
    };
    // Each row spoils one thing in an otherwise readable object. Rows with a good element beside a
    // bad one, such as p1 with "git" and p2 with "timeline", show that one bad element refuses the
    // whole read and is not skipped.
    const std::vector<Refused> refused{
        {"an unknown block", R"({"layout": {}, "todos": [], "projectBlocks": {"p1": ["git"], "p2": ["timeline"]}})"},
        {"a capitalised block", R"({"layout": {}, "todos": [], "projectBlocks": {"p1": ["Work"]}})"},
        {"a block that is no text", R"({"layout": {}, "todos": [], "projectBlocks": {"p1": [3]}})"},
        {"blocks that are no list", R"({"layout": {}, "todos": [], "projectBlocks": {"p1": "git"}})"},
        {"a table that is no object", R"({"layout": {}, "todos": [], "projectBlocks": ["git"]})"},
        {"a null layout", R"({"layout": null, "todos": []})"},
        {"a layout that is no object", R"({"layout": [], "todos": []})"},
        {"no to-dos", R"({"layout": {}})"},
        {"null to-dos", R"({"layout": {}, "todos": null})"},
        {"to-dos that are no list", R"({"layout": {}, "todos": {}})"},
        {"a to-do that is no object", R"({"layout": {}, "todos": ["milk"]})"},
        {"one bad to-do",
         R"({"layout": {}, "todos": [{"id": "a", "text": "Milk", "createdAt": "2026-03-01T09:00:00Z",
             "state": "captured"}, {"id": "b", "text": "Tea", "createdAt": "2026-03-01T09:00:00Z",
             "state": "finished"}]})"},
    };
    for (const Refused& row : refused) {
        const platform::Result<ShellState::Stored> read = ShellState::Stored::fromJson(storedJson(row.json));
        EXPECT_FALSE(read.ok()) << row.name;
        // error() is read only after a refusal, so a row that is wrongly accepted fails by name
        // and the remaining rows still run.
        if (!read.ok()) {
            EXPECT_TRUE(read.error().message.startsWith(u"The saved shell state does not read: "_s)) << row.name;
        }
    }
    EXPECT_TRUE(ShellState::Stored::fromJson(storedJson(R"({"layout": {}, "todos": [], "theme": 3})")).ok())
        << "other keys are ignored";
}

TEST(ShellStateStored, WritesEveryKeyOfAStateAndReadsItBack) {
    ShellLayout layout;
    layout.presenting = true;
    layout.hidden = {ShellRoute::usage, ShellRoute::map};
    // The to-dos are given as b then a, so a writer that sorted them by id would be caught by the
    // check of the first element.
    ShellState state(layout, {storedTodo(u"b"_s, u"Tea"_s), storedTodo(u"a"_s, u"Milk"_s)},
                     {{u"p1"_s, {ProjectBlock::results, ProjectBlock::work}}});
    const QJsonObject written = state.stored().toJson();
    EXPECT_EQ(written.value(u"layout"_s).toObject(), layout.toJson());
    EXPECT_EQ(written.value(u"todos"_s).toArray().size(), 2);
    EXPECT_EQ(written.value(u"todos"_s).toArray().at(0).toObject().value(u"id"_s), u"b"_s);
    // The set was built as results, work, yet the array must come out as work, results. JSON
    // arrays compare in order, so the writer needs a fixed block order and cannot use the set's
    // own iteration order.
    EXPECT_EQ(written.value(u"projectBlocks"_s).toObject(), storedJson(R"({"p1": ["work", "results"]})"));
    const platform::Result<ShellState::Stored> read = ShellState::Stored::fromJson(written);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error().message);
    EXPECT_EQ(read.value(), state.stored());

    platform::Result<ShellState::Stored> none =
        ShellState::Stored::fromJson(storedJson(R"({"layout": {}, "todos": []})"));
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->toJson().contains(u"projectBlocks"_s)) << "no table, no key";
}

TEST(ShellStateStored, AnEmptyTableIsWrittenAsAnEmptyObjectAndReadBackEmpty) {
    const ShellState state(ShellLayout{}, {}, {});
    const QJsonObject written = state.stored().toJson();
    ASSERT_TRUE(written.value(u"projectBlocks"_s).isObject());
    EXPECT_TRUE(written.value(u"projectBlocks"_s).toObject().isEmpty());
    // Going through text and back covers what a file would hold, not just the object in memory.
    const QByteArray text = QJsonDocument(written).toJson(QJsonDocument::Compact);
    const platform::Result<ShellState::Stored> read =
        ShellState::Stored::fromJson(QJsonDocument::fromJson(text).object());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->projectBlocks, ShellState::ProjectBlocks()) << "empty, not none";
}

TEST(ShellStateStored, AFileWrittenByPythonReadsToTheSameState) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"shell.json"_s);
    // Keys in another order than ours, dates with an offset and microseconds.
    const QString script = uR"(import json, sys
state = {
    "projectBlocks": {"p1": ["results", "git", "results"]},
    "todos": [
        {"state": "done", "createdAt": "2026-03-01T11:00:00.123456+02:00", "text": "Call the bank",
         "id": "b", "due": "2026-03-02T17:00:00.000400+03:00", "allDay": False, "projectId": "p1",
         "projectName": "Atlas"},
        {"text": "Buy milk", "id": "a", "createdAt": "2026-03-01T09:00:00Z", "state": "captured"},
    ],
    "layout": {"presenting": True, "lastRoute": "todo", "hidden": ["usage"]},
}
with open(sys.argv[1], "w") as out:
    json.dump(state, out, indent=2)
)"_s;
    // With -c, the first argument after the script arrives as sys.argv[1], which is how the script
    // learns the path.
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s, script, path});
    // This is false when the process cannot start as well as when 30 seconds pass, so a machine
    // without python3 stops here.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const platform::Result<ShellState::Stored> read =
        ShellState::Stored::fromJson(QJsonDocument::fromJson(file.readAll()).object());
    ASSERT_TRUE(read.ok()) << qPrintable(read.error().message);

    ShellLayout layout;
    layout.presenting = true;
    layout.lastRoute = ShellRoute::todo;
    layout.hidden = {ShellRoute::usage};
    QuickTask bank = storedTodo(u"b"_s, u"Call the bank"_s);
    // 11:00:00.123456 at +02:00 is 09:00:00.123456 UTC, and the reader keeps milliseconds, which
    // leaves .123.
    bank.createdAt = QDateTime::fromString(u"2026-03-01T09:00:00.123Z"_s, Qt::ISODateWithMs);
    bank.state = QuickTask::State::done;
    // 17:00 at +03:00 is 14:00 UTC. The 400 microseconds are less than one millisecond and vanish.
    bank.due = QDateTime::fromString(u"2026-03-02T14:00:00.000Z"_s, Qt::ISODateWithMs);
    bank.allDay = false;
    bank.projectId = u"p1"_s;
    bank.projectName = u"Atlas"_s;
    QuickTask milk = storedTodo(u"a"_s, u"Buy milk"_s);
    // This date has no fraction in the file, so the helper's .123 must be replaced.
    milk.createdAt = QDateTime::fromString(u"2026-03-01T09:00:00Z"_s, Qt::ISODate);
    const ShellState expected(layout, {bank, milk}, {{u"p1"_s, {ProjectBlock::results, ProjectBlock::git}}});
    EXPECT_EQ(read.value(), expected.stored());
}
