// Quick notes: their stored JSON form (read and written by Python too), the
// display order and the add, tick, pin and delete rules, the widget over a
// host that keeps the list in a file (a list it cannot read is shown as its
// error and never saved over), and the widget drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/NotesModel.h"
#include "HelvaneUI/widgets/QuickNoteJson.h"
#include "HelvaneUI/widgets/QuickNotes.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Reads an ISO date with or without milliseconds. A trailing Z gives UTC and an offset such as
// +01:00 is kept, so both forms name a definite instant.
QDateTime at(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// The text is read as UTF-8, so a test may use accents there; the id is plain Latin-1.
QuickNote note(const char* id, const char* text, bool done, bool pinned, const char* created) {
    return {QString::fromLatin1(id), QString::fromUtf8(text), done, pinned, at(created)};
}

// Reduces a list to its ids, so that a failed comparison of an order prints something short and
// readable.
QStringList idsOf(const QList<QuickNote>& notes) {
    QStringList ids;
    for (const QuickNote& each : notes) {
        ids.append(each.id);
    }
    return ids;
}

// Runs a Python script with the arguments; its output, or why it failed.
QString python(const char* script, const QStringList& arguments) {
    QProcess process;
    process.start(u"/usr/bin/python3"_s, QStringList{u"-c"_s, QString::fromUtf8(script)} + arguments);
    // A script that can't start, takes longer than 20 s or ends with an error gives back a text
    // beginning with "failed: ". The caller compares the output anyway, so the reason appears in
    // the test's message.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return u"failed: "_s + QString::fromUtf8(process.readAllStandardError());
    }
    // Trimming drops the line end that print() leaves after the last line.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A host that keeps the notes in a JSON file, read and written whole.
struct NotesFile {
    // Declared before path, whose initial value needs it. The folder and the file in it are
    // removed together with this object.
    QTemporaryDir folder;
    QString path = folder.filePath(u"notes.json"_s);
    // Each list handed to saveNotes, oldest first, so its size is the number of saves and last()
    // is what the host was given most recently.
    QList<QList<QuickNote>> saved;

    // A file that can't be opened reads as empty bytes; the context's notes function checks that
    // the file exists before it comes here.
    QByteArray contents() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the whole file. It returns nothing because ASSERT_TRUE can only be used in a
    // function without a result.
    void store(const QByteArray& json) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }
    // The two functions hold a pointer to this object, so it must outlive the model or scene that
    // gets the context; the tests declare the host first for that reason.
    CanvasContext context() {
        CanvasProvider provider;
        provider.notes = [this]() -> platform::Result<QList<QuickNote>> {
            // No file yet means an empty list that can be edited. A file that is there but
            // unreadable gives an error instead, and the widget treats the two quite differently.
            return QFile::exists(path) ? quicknotejson::read(contents()) : QList<QuickNote>{};
        };
        provider.saveNotes = [this](const QList<QuickNote>& notes) {
            saved.append(notes);
            store(quicknotejson::write(notes));
        };
        return CanvasContext(provider, {}, {});
    }
};

}  // namespace

// One bad note fails the whole list. Skipping it would show a shorter list, and the next save
// would then lose that note for good. The message counts from 1 and names the first thing wrong
// with the note.
TEST(QuickNoteJson, ReadsTheFiveKeysAndFailsTheListOnAnyBadNote) {
    const QByteArray good =
        R"({"id":"a","text":"Call Anna","done":false,"pinned":true,"created":"2026-12-20T04:05:06.789Z"})";
    const auto read = quicknotejson::read("[" + good + "]");
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    EXPECT_EQ(read.value(), (QList<QuickNote>{note("a", "Call Anna", false, true, "2026-12-20T04:05:06.789Z")}));
    const QByteArray extra =
        R"([{"id":"b","text":"","done":true,"pinned":false,"created":"2026-12-20T06:05:06+02:00","colour":"red"}])";
    ASSERT_TRUE(quicknotejson::read(extra).ok()) << "another key is ignored";
    // 06:05:06 at +02:00 is 04:05:06 in UTC; the dates are compared as instants.
    EXPECT_EQ(quicknotejson::read(extra).value().first().created, at("2026-12-20T04:05:06Z"));

    // The first case puts a good note before the bad one, to show that it doesn't rescue the list
    // and that the bad one is called note 2. The date without a zone is refused because RFC 3339
    // demands one, and without it the instant would be open to guessing.
    const struct {
        QByteArray json;
        const char* error;
    } bad[] = {
        {"[" + good + R"(,{"id":"b","text":"x","done":false,"created":"2026-12-20T04:05:06Z"}])",
         R"(Note 2 of the stored notes could not be read: it has no "pinned".)"},
        {R"([{"id":"b","text":"x","done":"no","pinned":false,"created":"2026-12-20T04:05:06Z"}])",
         R"(Note 1 of the stored notes could not be read: its "done" is not true or false.)"},
        {R"([{"id":7,"text":"x","done":false,"pinned":false,"created":"2026-12-20T04:05:06Z"}])",
         R"(Note 1 of the stored notes could not be read: its "id" is not a string.)"},
        {R"([{"id":"b","text":"x","done":false,"pinned":false,"created":"2026-12-20T04:05:06"}])",
         R"(Note 1 of the stored notes could not be read: its "created" is not an RFC 3339 date.)"},
        {"[" + good + ",3]", "Note 2 of the stored notes could not be read: it is not an object."},
        {"{}", "The stored notes are not a list."},
    };
    for (const auto& each : bad) {
        const auto failed = quicknotejson::read(each.json);
        ASSERT_FALSE(failed.ok()) << each.json.toStdString();
        EXPECT_EQ(failed.error().message, QString::fromUtf8(each.error));
    }
    // The parser's own words follow the colon, so only the beginning is compared.
    EXPECT_TRUE(quicknotejson::read("[{").error().message.startsWith(u"The stored notes are not JSON: "_s));
}

// 05:05:06.789 at +01:00 is written as 04:05:06.789Z. The exact bytes are compared, so the order
// of the keys, the escapes and the lack of spaces are fixed as well.
TEST(QuickNoteJson, WritesTheKeysInOrderWithUtcMilliseconds) {
    const QDateTime created = at("2026-12-20T05:05:06.789+01:00");
    EXPECT_EQ(quicknotejson::write({{u"a"_s, u"Say \"hi\"\n"_s, true, false, created}}),
              R"([{"id":"a","text":"Say \"hi\"\n","done":true,"pinned":false,"created":"2026-12-20T04:05:06.789Z"}])");
    EXPECT_EQ(quicknotejson::write({}), "[]");
}

// Goes both ways with Python's standard json and datetime modules. Python writes a date with an
// offset and six decimals, an é as two characters and a key the notes don't have; reading has to
// cope with the three at once.
TEST(QuickNoteJson, ListsWrittenByPythonReadAndOursReadInPython) {
    QTemporaryDir folder;
    const QString theirs = folder.filePath(u"theirs.json"_s);
    const QString written = python(R"(
import json, sys, uuid
from datetime import datetime, timedelta, timezone
created = datetime(2026, 12, 20, 6, 5, 6, 789654, tzinfo=timezone(timedelta(hours=2)))
notes = [{"id": str(uuid.UUID(int=1)), "text": "Cafe\u0301 at nine", "done": False, "pinned": True,
          "created": created.isoformat(), "colour": "amber"}]
with open(sys.argv[1], "w") as out:
    json.dump(notes, out)
print(notes[0]["created"])
)",
                                   {theirs});
    // Shows that the script ran and wrote the date in the form this test is about; if it failed,
    // the reason appears here.
    ASSERT_EQ(written, u"2026-12-20T06:05:06.789654+02:00");
    QFile file(theirs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto read = quicknotejson::read(file.readAll());
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    // The 789654 microseconds are cut to 789 ms, and 06:05:06 at +02:00 becomes 04:05:06 in UTC.
    const QuickNote expected{u"00000000-0000-0000-0000-000000000001"_s, u"Café at nine"_s, false, true,
                             at("2026-12-20T04:05:06.789Z")};
    EXPECT_EQ(read.value(), QList<QuickNote>{expected}) << "the same text composed, the instant cut to milliseconds";

    const QString ours = folder.filePath(u"ours.json"_s);
    QFile out(ours);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(quicknotejson::write({expected, {u"b"_s, u"Buy milk"_s, true, false, at("2026-01-02T03:04:05Z")}}));
    // Closing writes out what is still buffered; Python opens the file next and would otherwise
    // find it incomplete.
    out.close();
    // A Python dict keeps the order in which the keys stood in the file, so printing them shows
    // the written order. The assert makes sure that each date carries a zone and that it is UTC.
    EXPECT_EQ(python(R"(
import json, sys
from datetime import datetime, timezone
for note in json.load(open(sys.argv[1])):
    when = datetime.fromisoformat(note["created"])
    assert when.tzinfo is not None and when.utcoffset().total_seconds() == 0
    print(",".join(note.keys()), note["text"], note["done"], note["pinned"], when.isoformat(timespec="milliseconds"))
)",
                     {ours}),
              u"id,text,done,pinned,created Café at nine False True 2026-12-20T04:05:06.789+00:00\n"
              u"id,text,done,pinned,created Buy milk True False 2026-01-02T03:04:05.000+00:00"_s);
}

// Three keys in turn: pinned before unpinned, open before done, newer before older. "pinned" is
// older than "pinnedDone" but open, so it leads, and "old" comes before the newer "doneNew" for
// the same reason. "new" and "twin" agree in the three keys, so the sort has to be stable.
TEST(QuickNotes, DisplayOrderPinnedThenOpenThenNewest) {
    const QList<QuickNote> stored{
        note("old", "", false, false, "2026-12-01T00:00:00Z"),
        note("doneNew", "", true, false, "2026-12-19T00:00:00Z"),
        note("pinnedDone", "", true, true, "2026-11-01T00:00:00Z"),
        note("new", "", false, false, "2026-12-19T00:00:00Z"),
        note("twin", "", false, false, "2026-12-19T00:00:00Z"),
        note("pinned", "", false, true, "2026-10-01T00:00:00Z"),
    };
    EXPECT_EQ(idsOf(quicknotes::sorted(stored)),
              (QStringList{u"pinned"_s, u"pinnedDone"_s, u"new"_s, u"twin"_s, u"old"_s, u"doneNew"_s}))
        << "a pinned done note stays above every unpinned one; equal keys keep their stored order";
}

// canAdd() and noteOf() don't trim alike: a draft of one line break passes canAdd(), yet noteOf()
// trims it to nothing and gives no note. A caller must therefore look at noteOf()'s result even
// after canAdd() said yes.
TEST(QuickNotes, DraftsTicksPinsAndDeletes) {
    const struct {
        const char* draft;
        bool canAdd;
        const char* text;
    } drafts[] = {{"", false, nullptr},
                  {"   \t ", false, nullptr},
                  {"\n", true, nullptr},
                  {"  milk \n", true, "milk"},
                  {"a b", true, "a b"}};
    // The id and the time are passed in, so the note that comes out can be compared in full. The
    // id is stored as text without braces.
    const QUuid id = QUuid::fromString(u"12345678-1234-4234-8234-123456789abc"_s);
    const QDateTime now = at("2026-12-20T04:00:00Z");
    for (const auto& each : drafts) {
        const QString draft = QString::fromUtf8(each.draft);
        EXPECT_EQ(quicknotes::canAdd(draft), each.canAdd) << each.draft;
        const std::optional<QuickNote> made = quicknotes::noteOf(draft, id, now);
        EXPECT_EQ(made.has_value(), each.text != nullptr) << each.draft;
        if (made) {
            EXPECT_EQ(*made, (QuickNote{u"12345678-1234-4234-8234-123456789abc"_s, QString::fromUtf8(each.text), false,
                                        false, now}));
        }
    }

    // Two notes share an id on purpose, to show which rules go by the id and which by the whole
    // note.
    const QuickNote first = note("same", "one", false, false, "2026-12-01T00:00:00Z");
    const QuickNote second = note("same", "two", false, false, "2026-12-02T00:00:00Z");
    const QList<QuickNote> twins{first, second, note("other", "x", false, false, "2026-12-03T00:00:00Z")};
    const auto ticked = quicknotes::ticked(twins, second);
    ASSERT_TRUE(ticked);
    EXPECT_FALSE(ticked->at(0).done);
    EXPECT_TRUE(ticked->at(1).done) << "the first note equal in every field, not the first of its id";
    // Same id and date but another text: no note equals it, so there is no result, and the caller
    // can tell this from an unchanged list.
    EXPECT_FALSE(quicknotes::ticked(twins, note("same", "three", false, false, "2026-12-02T00:00:00Z")));
    // Built anew with the same fields as the first note; a match goes by value, not by being the
    // same object.
    const QuickNote decomposed{u"same"_s, u"one"_s, false, false, first.created};
    EXPECT_TRUE(quicknotes::pinned(twins, decomposed)->at(0).pinned);
    EXPECT_EQ(idsOf(quicknotes::deleted(twins, u"same"_s)), QStringList{u"other"_s}) << "every note of the id";
    EXPECT_EQ(quicknotes::deleted(twins, u"none"_s), twins);
    // A new note goes to the front of the stored list, whatever its date.
    EXPECT_EQ(idsOf(quicknotes::added(twins, note("new", "", false, false, "2026-12-20T00:00:00Z"))),
              (QStringList{u"new"_s, u"same"_s, u"same"_s, u"other"_s}));
    EXPECT_EQ((QuickNote{u"a"_s, u"Cafe\u0301"_s, false, false, first.created}),
              (QuickNote{u"a"_s, u"Café"_s, false, false, first.created.toOffsetFromUtc(3600)}))
        << "texts under canonical equivalence, dates as instants";
}

// Rows are counted in the displayed order, while the saves keep the stored order. The model has to
// lead each displayed row back to its stored note, or a press would change the wrong one.
TEST(NotesWidget, AddsTicksPinsAndDeletesSavingTheStoredOrder) {
    testsupport::FakeClock clock;
    clock.setNow(at("2026-12-20T04:00:00Z"));
    NotesFile host;
    QList<QuickNote> nine;
    // The notes are one minute apart, so n9 is the newest. They are stored oldest first, the
    // reverse of how they are displayed, which makes a mix-up of the two orders show.
    for (int index = 1; index <= 9; ++index) {
        nine.append({u"n%1"_s.arg(index), u"Note %1"_s.arg(index), false, false,
                     at("2026-12-10T00:00:00Z").addSecs(index * 60)});
    }
    host.store(quicknotejson::write(nine));
    NotesModel notes;
    notes.setContext(host.context());
    notes.setShown(true);
    ASSERT_TRUE(notes.editable());
    EXPECT_EQ(notes.notes(), nine);
    EXPECT_EQ(idsOf(notes.shownNotes()),
              (QStringList{u"n9"_s, u"n8"_s, u"n7"_s, u"n6"_s, u"n5"_s, u"n4"_s, u"n3"_s, u"n2"_s}))
        << "the eight newest";
    notes.remove(0);
    EXPECT_EQ(idsOf(notes.shownNotes()).last(), u"n1") << "deleting one brings the ninth into view";
    EXPECT_EQ(host.saved.size(), 1);
    // After n9 this removes n8. Seven are left, n7 down to n1, which is why n1 is row 6 below.
    notes.remove(0);
    EXPECT_EQ(notes.shownNotes().size(), 7);

    notes.pin(6);  // n1
    notes.setDraft(u"  Ring the garage  "_s);
    EXPECT_TRUE(notes.canAdd());
    notes.add();
    EXPECT_EQ(notes.draft(), u"");
    // Two deletions, one pin and one addition: each change is saved at once, and typing a draft
    // saves nothing.
    ASSERT_EQ(host.saved.size(), 4);
    const QuickNote added = host.saved.last().first();
    EXPECT_EQ(added.text, u"Ring the garage");
    EXPECT_EQ(added.created, clock.now());
    EXPECT_FALSE(QUuid::fromString(added.id).isNull());
    // 36 characters is the form without braces. QUuid reads both forms, so the check above would
    // not notice them.
    EXPECT_EQ(added.id.size(), 36);
    // The new note is at the front, then n1 and n2 follow as they were stored, although n1 is
    // pinned and displayed first.
    EXPECT_EQ(idsOf(host.saved.last()).mid(1, 2), (QStringList{u"n1"_s, u"n2"_s})) << "saved in stored order";
    EXPECT_EQ(notes.shownNotes().at(0).id, u"n1") << "below every pinned note";
    EXPECT_EQ(notes.shownNotes().at(1).id, added.id) << "above the other open notes";

    // Row 1 is the new note. Done, it sinks below the six open ones, n7 down to n2, to row 7, and
    // that is where it is ticked again.
    notes.tick(1);
    EXPECT_EQ(notes.shownNotes().last().id, added.id) << "done, it goes below the open notes";
    EXPECT_TRUE(notes.rows().last().toMap().value(u"font"_s).value<QFont>().strikeOut());
    notes.tick(7);
    EXPECT_EQ(notes.shownNotes().at(1).id, added.id) << "ticked again, it comes back";

    notes.setDraft(u" \t "_s);
    EXPECT_FALSE(notes.canAdd());
    const qsizetype saves = host.saved.size();
    notes.add();
    EXPECT_EQ(host.saved.size(), saves) << "a draft of spaces adds nothing";
    // The refused draft stays in the field; it is cleared only when a note was added.
    EXPECT_EQ(notes.draft(), u" \t ");
    EXPECT_EQ(quicknotejson::read(host.contents()).value(), notes.notes());

    // Shown again, the list comes from the host, dropping what it lacks.
    host.store(quicknotejson::write({nine.first()}));
    notes.setShown(false);
    notes.setShown(true);
    EXPECT_EQ(notes.notes(), QList<QuickNote>{nine.first()});
}

// With no host to keep them, notes live in the model while it is shown. Showing it again starts
// from an empty list, just as it would read the host's list if there were one.
TEST(NotesWidget, WithoutTheHostsFunctionsItStartsEmptyAndKeepsChangesWhileShown) {
    testsupport::FakeClock clock;
    NotesModel notes;
    notes.setShown(true);
    EXPECT_TRUE(notes.notes().isEmpty());
    notes.setDraft(u"kept"_s);
    notes.add();
    EXPECT_EQ(notes.notes().size(), 1);
    notes.setShown(false);
    notes.setShown(true);
    EXPECT_TRUE(notes.notes().isEmpty());
}

// Saving writes the whole list, so a change made after a failed read would replace the stored
// notes with almost nothing. After an error the model therefore refuses each change, and the file
// must stay the same byte for byte.
TEST(NotesWidget, AListItCannotReadIsShownAndNeverSavedOver) {
    testsupport::FakeClock clock;
    NotesFile host;
    // The first note is fine and the second lacks "done"; even so, no row is drawn.
    const QByteArray stored =
        R"([{"id":"a","text":"Kept","done":false,"pinned":false,"created":"2026-12-20T04:05:06.000Z"},)"
        R"({"id":"b","text":"No done","pinned":false,"created":"2026-12-20T04:05:06.000Z"}])";
    host.store(stored);
    OffscreenWindow scene("NotesWidget { objectName: \"notes\"; x: 12; y: 12; width: 260 }", 284, 200, {});
    scene.find("notes")->setProperty("context", QVariant::fromValue(host.context()));
    auto* notes = scene.find("notes")->property("model").value<NotesModel*>();
    testsupport::drainEvents();
    EXPECT_EQ(notes->error(), uR"(Note 2 of the stored notes could not be read: it has no "done".)"_s);
    auto* error = scene.find("notes")->findChild<QQuickItem*>(u"notesError"_s);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->property("text").toString(), notes->error());
    EXPECT_FALSE(scene.find("notes")->findChild<QQuickItem*>(u"notesField"_s)->isVisible()) << "no editing";
    EXPECT_TRUE(drawnItemsNamed(scene.find("notes"), u"notesRow"_s).isEmpty());
    // These go straight to the model, past the hidden field, so the refusal is shown to lie in the
    // model and not just in what the widget offers.
    notes->setDraft(u"Typed anyway"_s);
    notes->add();
    notes->tick(0);
    notes->remove(0);
    EXPECT_TRUE(host.saved.isEmpty());
    EXPECT_EQ(host.contents(), stored);
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One run of the drawing test; the name ends up in the test's name and in the picture's file name.
struct NotesLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryNotes : public ::testing::TestWithParam<NotesLook> {};

}  // namespace

// The stored order a, b, c, d is drawn as a, c, b, d: the pinned one first although it is done,
// then the open ones newest first, then the done one. The widget called "empty" gets no context at
// all, which has to look like an empty list and not like an error.
TEST_P(EveryNotes, DrawsNotesAnEmptyListAndAnError) {
    testsupport::FakeClock clock;
    NotesFile host;
    host.store(quicknotejson::write({
        note("a", "Pinned and done", true, true, "2026-12-20T01:00:00Z"),
        note("b",
             "A note long enough to wrap onto a second line and then be cut off at the end of it, as the "
             "widget shows at most two lines of any note",
             false, false, "2026-12-20T02:00:00Z"),
        note("c", "Buy milk", false, false, "2026-12-20T03:00:00Z"),
        note("d", "Ticked off", true, false, "2026-12-20T00:00:00Z"),
    }));
    NotesFile broken;
    // An object without any of the keys, the shortest list that can't be read.
    broken.store("[{}]");
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                          "Column { x: 12; y: 12; spacing: 20\n"
                          "  NotesWidget { objectName: \"full\"; width: 260 }\n"
                          "  NotesWidget { objectName: \"empty\"; width: 260 }\n"
                          "  NotesWidget { objectName: \"broken\"; width: 260 } }",
                          284, 380, {true, GetParam().scheme, GetParam().isStatic, false});
    scene.find("full")->setProperty("context", QVariant::fromValue(host.context()));
    scene.find("broken")->setProperty("context", QVariant::fromValue(broken.context()));
    testsupport::drainEvents();
    // The picture is thrown away; drawing once makes sure the rows are there and laid out before
    // their texts and line counts are read.
    scene.grab();
    const auto rows = drawnItemsNamed(scene.find("full"), u"notesRow"_s);
    ASSERT_EQ(rows.size(), 4);
    const auto textOf = [](QQuickItem* row) { return row->findChild<QQuickItem*>(u"notesText"_s); };
    EXPECT_EQ(textOf(rows.at(0))->property("text").toString(), u"Pinned and done");
    EXPECT_EQ(textOf(rows.at(1))->property("text").toString(), u"Buy milk");
    // Row 2 is the long note. It must fill two lines and also be cut off, so its text has to stay
    // too long for two lines at this width.
    EXPECT_EQ(textOf(rows.at(2))->property("lineCount").toInt(), 2);
    EXPECT_TRUE(textOf(rows.at(2))->property("truncated").toBool());
    EXPECT_TRUE(textOf(rows.at(3))->property("font").value<QFont>().strikeOut());
    EXPECT_EQ(rows.at(0)->findChild<QQuickItem*>(u"notesPin"_s)->property("color").value<QColor>(),
              NotesLooks::pinnedColor());
    EXPECT_TRUE(drawnItemsNamed(scene.find("empty"), u"notesRow"_s).isEmpty());
    EXPECT_FALSE(scene.find("empty")->findChild<QQuickItem*>(u"notesAdd"_s)->isEnabled()) << "nothing to add";
    EXPECT_TRUE(scene.find("broken")->findChild<QQuickItem*>(u"notesError"_s)->isVisible());
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-widgets"_s, u"notes-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
}

// Each look is drawn live and still, so a difference between the two ways of drawing shows up
// between the saved pictures.
INSTANTIATE_TEST_SUITE_P(Looks, EveryNotes,
                         ::testing::Values(NotesLook{"darkLive", Scheme::dark, false},
                                           NotesLook{"darkStatic", Scheme::dark, true},
                                           NotesLook{"lightLive", Scheme::light, false},
                                           NotesLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// textOf() and keyOf() have to undo each other for the five keys, since one is for writing and the
// other for reading. The two arrays run in step, so a new key needs an entry in both and a higher
// limit in the loop.
TEST(QuickNoteJson, CodingKeysMatchTheirTextsExactly) {
    using quicknotejson::Key;
    const Key keys[] = {Key::id, Key::text, Key::done, Key::pinned, Key::created};
    const char* texts[] = {"id", "text", "done", "pinned", "created"};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(quicknotejson::textOf(keys[index]), QString::fromLatin1(texts[index]));
        EXPECT_EQ(quicknotejson::keyOf(QString::fromLatin1(texts[index])), keys[index]) << texts[index];
    }
    EXPECT_EQ(quicknotejson::keyOf(u"pinned"_s), Key::pinned) << "the fourth key";
    // Nothing is trimmed and the case counts: a near miss is an unknown key. On reading, such a
    // key is ignored, and the real one is then reported as lacking.
    for (const char* none : {"Text", "created ", " id", "", "colour"}) {
        EXPECT_FALSE(quicknotejson::keyOf(QString::fromLatin1(none))) << none;
    }
}
