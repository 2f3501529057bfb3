/*
 * Drives the works' view models as the window would, without showing one: the row of chips, the
 * editor of one work and the folder panel inside it. The tests share one Works over stored
 * defaults and a fake session, so an edit made in an editor can be read back from the work, the
 * store and the session. Unpacking and folder reading end later, so a test starts them, waits in
 * the event loop, and then reads the status, rows and files. Where the panel needs an AI, a fake
 * one gives a fixed answer.
 */
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/works/FolderLook.h"
#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/FileIcon.h"
#include "Cuewell/works/views/FolderSectionsModel.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkRowModel.h"
#include "FakeAI.h"
#include "FakeWorkSession.h"
#include "Platform/defaults/Defaults.h"
#include "WorksFixture.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/HandMadePdf.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace std::chrono_literals;

namespace {

// Sets up what each test needs afresh. The order of the members matters: the defaults lie in the
// temporary folder, and Works holds on to the defaults and the session, so those are built before
// it and destroyed after it.
class WorkEditorTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    platform::Defaults defaults{dir.filePath("defaults.conf")};
    FakeWorkSession session;
    Works works{defaults, session, nullptr};
    // Counts how often an editor asked for its window to be closed. A test calls closed() itself
    // to play the window that really closes.
    int closings = 0;
    QString folder = worksfixture::freshFolder("editor");

    // Several editors may be made for the same work, as they share the fixture's Works. The
    // pickers are replaced by ones that do nothing, so no file dialog can open during a test. The
    // close callback reaches into the fixture, so an editor must not outlive it.
    std::unique_ptr<WorkEditorModel> editorFor(QUuid id) {
        auto editor = std::make_unique<WorkEditorModel>(works, id, [this] { ++closings; });
        editor->pickFiles = [](QObject*, std::function<void(QList<QUrl>)>) {};
        editor->pickFolder = [](QObject*, std::function<void(QList<QUrl>)>) {};
        return editor;
    }

    // Writes the file again at each call and returns the same address for the same name, so a test
    // can also call it to name the file it expects.
    QUrl file(const QString& name) {
        worksfixture::write(folder + "/" + name);
        return QUrl::fromLocalFile(folder + "/" + name);
    }

    // Names run from "doc 0.pdf" to one below the count, so no two entries of an archive collide.
    QList<std::pair<QString, QByteArray>> documents(int count) {
        QList<std::pair<QString, QByteArray>> files;
        for (int i = 0; i < count; ++i) {
            files.append({QString("doc %1.pdf").arg(i), "x"});
        }
        return files;
    }

    // Call it after add() or shown() has started the unpacking. A failed wait ends this helper but
    // not the test that called it, so the checks after it still run.
    static void unpacked(WorkEditorModel& editor) {
        ASSERT_TRUE(testsupport::runUntil([&] { return !editor.opening(); }, 30s));
    }

    // Links Claude by a key in bare mode, its client a fake that gives
    // every folder look this answer; the test's end undoes it.
    void linkAIAnswering(const QString& answer) {
        qputenv("CUEWELL_BARE", "1");
        Connections::forgetBareMode();
        // Set before the key is linked, so TearDown cleans up the environment even when the
        // linking fails below.
        linked = true;
        ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::claude, QStringLiteral("sk-test"))).ok());
        // Shared with the function stored in PrompterHost, which may be called for several AIs
        // after this method has returned.
        auto record = std::make_shared<FakeAI::Record>();
        PrompterHost::makeAI = [record, answer](PrompterModel) -> std::unique_ptr<PrompterAI> {
            return std::make_unique<FakeAI>(record, answer);
        };
    }
    // The factory and the environment variable belong to the whole process, so leaving them set
    // would carry the fake AI into the tests that run after this one.
    void TearDown() override {
        if (linked) {
            PrompterHost::makeAI = nullptr;
            qunsetenv("CUEWELL_BARE");
            Connections::forgetBareMode();
        }
    }
    bool linked = false;
};

}  // namespace

TEST_F(WorkEditorTest, TheRowPicksAddsAndOpensTheEditor) {
    QList<QUuid> edited;
    // Stands in for the window: it records each request to open an editor and opens none.
    works.onEdit = [&](QUuid id) { edited.append(id); };
    WorkRowModel row(works);
    EXPECT_TRUE(row.chips().isEmpty());
    EXPECT_EQ(row.addLabel(), "Add a company, client or project");

    row.add();
    ASSERT_EQ(works.all().size(), 1);
    const QUuid id = works.all().at(0).id;
    EXPECT_EQ(edited, QList<QUuid>{id});
    EXPECT_EQ(works.current(), std::nullopt) << "a new work is not made current";
    // The invitation is shown while there are no works and goes as soon as one chip stands in the
    // row.
    EXPECT_EQ(row.addLabel(), "");
    QVariantMap chip = row.chips().at(0).toMap();
    EXPECT_EQ(chip.value("label").toString(), "Untitled");
    EXPECT_FALSE(chip.value("lit").toBool());

    row.tap(chip.value("id").toString());
    EXPECT_EQ(works.current(), id);
    // The chip is a copy of the row's state, so it is read again after each tap.
    chip = row.chips().at(0).toMap();
    EXPECT_TRUE(chip.value("lit").toBool());
    row.edit(chip.value("id").toString());
    EXPECT_EQ(edited.size(), 2);
    EXPECT_EQ(works.current(), id) << "the pencil does not change the current work";

    // A tap on the chip that is already lit puts the work out of use again.
    row.tap(chip.value("id").toString());
    EXPECT_EQ(works.current(), std::nullopt);
}

TEST_F(WorkEditorTest, EveryKeystrokeIsSavedAndTheCurrentWorkReachesTheSession) {
    const QUuid id = works.make();
    // Picked before it is edited, so the session has to follow each change of the name and not
    // just the pick.
    works.pick(id);
    auto editor = editorFor(id);
    EXPECT_TRUE(editor->naming()) << "a new work opens in its name field";
    editor->setName("F");
    editor->setName("Fe");
    // A second Works over the same defaults reads what was stored, so finding "Fe" there shows
    // that the name was saved while the editor was still open.
    EXPECT_EQ(Works(defaults, session, nullptr).find(id)->name, "Fe");
    EXPECT_EQ(session.work()->name, "Fe");
    editor->setNotes("Coffee machines");
    EXPECT_EQ(works.find(id)->notes, "Coffee machines");
    EXPECT_FALSE(editorFor(id)->naming()) << "a named work opens without the cursor in its name";
}

TEST_F(WorkEditorTest, DeleteTakesTwoPressesAndDoneMakesOnlyAFilledWorkCurrent) {
    const QUuid id = works.make();
    auto editor = editorFor(id);
    EXPECT_EQ(editor->deleteLabel(), "Delete");
    // The first press changes the label and nothing else; the second one removes the work and asks
    // for the window to be closed.
    editor->pressDelete();
    EXPECT_EQ(editor->deleteLabel(), "Really delete it?");
    EXPECT_TRUE(works.find(id));
    EXPECT_EQ(closings, 0);
    editor->pressDelete();
    EXPECT_FALSE(works.find(id));
    EXPECT_EQ(closings, 1);

    const QUuid blank = works.make();
    auto empty = editorFor(blank);
    // Done on a blank work closes the window without picking it. The work itself goes in closed(),
    // so it is still there between the two calls.
    empty->pressDone();
    EXPECT_EQ(works.current(), std::nullopt);
    empty->closed();
    EXPECT_FALSE(works.find(blank)) << "a work left blank goes when its editor closes";

    const QUuid named = works.make();
    auto filled = editorFor(named);
    filled->setName("Harborstead");
    filled->pressDone();
    EXPECT_EQ(works.current(), named);
    // One closing each for the delete, the blank Done and the filled Done. The call of closed()
    // adds none, as it reports a closing and does not ask for one.
    EXPECT_EQ(closings, 3);
}

// "Done" during a call: the call keeps its work, and the work made in the
// editor is the one the next call is for.
TEST_F(WorkEditorTest, DoneDuringACallMakesTheWorkTheNextCallsOnce) {
    session.running = true;
    const QUuid id = works.make();
    auto editor = editorFor(id);
    editor->setName("Acme");
    editor->add({file("contract.docx")});
    // With a call running, Done closes the editor but leaves the current work as it was. The pick
    // is remembered until the call has ended.
    editor->pressDone();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(works.current(), std::nullopt);
    editor->closed();
    EXPECT_TRUE(works.find(id)) << "a filled work stays when its editor closes";
    session.running = false;
    // The session must no longer be running when this is called, as this is the step that makes
    // the waiting work current.
    works.callEnded();
    EXPECT_EQ(works.current(), id);
    ASSERT_TRUE(session.work());
    EXPECT_EQ(session.work()->name, "Acme");
    EXPECT_EQ(session.work()->files, QList<QUrl>{file("contract.docx")});
}

// Beside Done the editor says what it will do before it is pressed: that
// a blank work is not kept, that closing the window picks nothing, that
// during a call the pick waits for the next call, and where the brief
// written for the coming call goes when another work's brief takes its
// place; the running call's work names the one waiting for the next call.
// The line follows a call starting and ending while it shows.
TEST_F(WorkEditorTest, BesideDoneItSaysWhatDoneWillDoAndWhereTheWrittenBriefGoes) {
    const QUuid ferlo = works.make();
    works.change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    const QUuid harborstead = works.make();
    works.change(harborstead, [](Work& work) { work.name = "Harborstead"; });
    const QUuid blank = works.make();
    const QString forCalls = WorkTexts::doneForCalls();

    // One state of the session and the works, and the line the editor must show in it. The work
    // being edited and the current one are given apart, since most notes depend on whether they
    // are the same.
    struct Case {
        const char* name;
        std::optional<QUuid> current;
        bool inCall;
        QString brief;
        QUuid edited;
        QString note;
    };
    const Case cases[] = {
        {"a blank work", std::nullopt, false, "plain", blank, WorkTexts::keptOnlyFilled()},
        {"no brief written", std::nullopt, false, "", ferlo, forCalls},
        {"a brief of only spaces", std::nullopt, false, "  ", ferlo, forCalls},
        {"a brief written with no work picked", std::nullopt, false, "plain", ferlo,
         forCalls + " " + WorkTexts::briefStaysPlain()},
        {"a brief written for another work", harborstead, false, "Close the pilot", ferlo,
         forCalls + " " + WorkTexts::briefStaysWith("Harborstead")},
        {"the current work", ferlo, false, "Close the pilot", ferlo, WorkTexts::usedByCalls()},
        {"another work during a call", harborstead, true, "Close the pilot", ferlo, WorkTexts::doneForNextCall()},
        {"the call's own work", ferlo, true, "", ferlo, WorkTexts::usedByThisCall()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the pick is made with no call running, so it takes effect at once,
        // and the brief is set after it, so the case starts from its own text whatever the pick
        // did to it. The call starts last. With Harborstead current and "Close the pilot" written,
        // Ferlo's editor must add that this brief stays with Harborstead.
        session.running = false;
        works.pick(c.current);
        session.said = c.brief;
        session.running = c.inCall;
        EXPECT_EQ(editorFor(c.edited)->doneNote(), c.note);
    }

    // During a call: Done keeps the pick for the next call and says so when
    // the editor opens again; the line changes as the call ends.
    session.running = false;
    works.pick(harborstead);
    session.running = true;
    // Lets the works take note that the session's call has started; changing the fake's flag alone
    // tells them nothing.
    works.followCall();
    auto during = editorFor(ferlo);
    QSignalSpy told(during.get(), &WorkEditorModel::doneNoteChanged);
    during->pressDone();
    EXPECT_EQ(works.current(), harborstead) << "the running call keeps its work";
    EXPECT_EQ(during->doneNote(), WorkTexts::usedByNextCall());
    // A new editor gives the same line, so the waiting pick is kept by the works and not by the
    // editor in which Done was pressed.
    EXPECT_EQ(editorFor(ferlo)->doneNote(), WorkTexts::usedByNextCall());
    EXPECT_EQ(editorFor(harborstead)->doneNote(), "The call running now uses this work; your next call will use Ferlo.")
        << "the call's work, as the tray's Work… opens it, names the work waiting";
    EXPECT_GE(told.size(), 1);
    // Emptied here, so the last check counts what the end of the call sends and not what Done
    // sent.
    told.clear();
    session.running = false;
    // With the call over, the same method makes the waiting work current, and the open editor's
    // line changes with it.
    works.followCall();
    EXPECT_EQ(works.current(), ferlo);
    EXPECT_EQ(during->doneNote(), WorkTexts::usedByCalls());
    EXPECT_GE(told.size(), 1);
}

// Closing the window, whichever way, picks nothing: only Done does. What
// was typed stays in the work.
TEST_F(WorkEditorTest, ClosingWithoutDonePicksNothingAndKeepsWhatWasTyped) {
    session.said = "plain";
    const QUuid id = works.make();
    auto editor = editorFor(id);
    editor->setName("Acme");
    editor->setNotes("Sells anvils.");
    // The window goes without Done, so nothing is picked. The name and the notes were saved as
    // they were typed and need no further step.
    editor->closed();
    EXPECT_EQ(works.current(), std::nullopt);
    EXPECT_EQ(session.said, "plain") << "the brief being written stays on the card";
    ASSERT_TRUE(works.find(id));
    EXPECT_EQ(works.find(id)->name, "Acme");
    EXPECT_EQ(works.find(id)->notes, "Sells anvils.");
}

TEST_F(WorkEditorTest, DroppedFilesAreListedWithTheirMarks) {
    const QUuid id = works.make();
    auto editor = editorFor(id);
    EXPECT_FALSE(editor->hasFiles());
    EXPECT_EQ(editor->hint(), "Drop files here, or a folder to pick from");
    editor->setOver(true);
    EXPECT_EQ(editor->hint(), "Let go to add them");

    const QUrl notes = file("notes.txt");
    const QUrl pages = file("plan.pages");
    const QUrl gone = file("gone.pdf");
    // Four addresses give three rows, as the second mention of the notes is dropped. The file of
    // an unreadable kind is listed too, with a mark that says so.
    editor->add({notes, pages, gone, notes});
    // Removed after it was added: the row stays, and its note is made from what is on the disk
    // when the rows are read.
    QFile::remove(gone.toLocalFile());
    const QVariantList rows = editor->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).toMap().value("note").toString(), "");
    EXPECT_EQ(rows.at(1).toMap().value("note").toString(), "can't be read");
    EXPECT_EQ(rows.at(2).toMap().value("note").toString(), "not there any more");
    EXPECT_FALSE(rows.at(2).toMap().value("readable").toBool());

    // Takes the file out of the work's list; the file on the disk is left alone.
    editor->removeFile(pages.toLocalFile());
    EXPECT_EQ(works.find(id)->files, (QStringList{notes.toLocalFile(), gone.toLocalFile()}));
    EXPECT_TRUE(QFileInfo::exists(pages.toLocalFile()));
}

// A PDF is listed as readable by what it holds, whatever it is named; a
// file named as a PDF that holds none says why it will not be read.
TEST_F(WorkEditorTest, APdfIsMarkedByWhatItHoldsNotByItsName) {
    const QByteArray pdf = testsupport::handMadePdf({{}});
    const QUuid id = works.make();
    auto editor = editorFor(id);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* note;
    };
    // Names and contents are mixed on purpose. A PDF passes without an ending, with a foreign one,
    // and with 1000 other bytes before its header. An ending without a PDF behind it gets a note,
    // and an empty file gets one of its own.
    const QList<Case> cases{
        {"report", pdf, ""},
        {"slides.bin", pdf, ""},
        {"mailed.pdf", QByteArray(1000, 'j') + pdf, ""},
        {"notes.pdf", "Plain words under a PDF's name", "not a PDF inside: can't be read"},
        {"empty.pdf", {}, "empty: nothing in it to read"},
        {"README", "Plain words without a kind", "can't be read"},
    };
    QList<QUrl> urls;
    for (const Case& each : cases) {
        const QString path = folder + "/" + QString::fromLatin1(each.name);
        worksfixture::write(path, each.bytes);
        urls.append(QUrl::fromLocalFile(path));
    }
    editor->add(urls);
    const QVariantList rows = editor->rows();
    ASSERT_EQ(rows.size(), cases.size());
    // Rows come in the order the files were added, so the same index names both the case and its
    // row.
    for (qsizetype index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(rows.at(index).toMap().value("note").toString(), QString::fromLatin1(cases[index].note))
            << cases[index].name;
    }
}

TEST_F(WorkEditorTest, APdfAZipAndAFolderGiveTheirStatusLines) {
    const QUuid id = works.make();
    auto editor = editorFor(id);
    // Two of the five entries are documents and three are pictures, which gives the "2 documents,
    // 3 others" of the status below.
    const QString offers = worksfixture::archive(
        folder, "Offers", {{"a.pdf", "x"}, {"b.docx", "x"}, {"c.png", "x"}, {"d.png", "x"}, {"e.png", "x"}});
    const QString sub = worksfixture::freshFolder("editor/Contracts");
    worksfixture::write(sub + "/deal.pdf");
    // One drop goes three ways: the PDF is listed before add() returns, the zip is unpacked in the
    // background, and the folder is offered in the panel.
    editor->add({file("brief.pdf"), QUrl::fromLocalFile(offers), QUrl::fromLocalFile(sub)});
    EXPECT_EQ(works.find(id)->files, QStringList{folder + "/brief.pdf"}) << "the PDF is listed at once";
    EXPECT_TRUE(editor->statusShown());
    EXPECT_EQ(editor->status(), "Opening the zip…");
    EXPECT_TRUE(editor->look().on()) << "a folder opens in the folder look";
    EXPECT_EQ(editor->look().title(), "Contracts");
    unpacked(*editor);
    EXPECT_EQ(editor->status(), "Offers.zip: 2 documents, 3 others aren't documents");
    EXPECT_FALSE(editor->statusBad());
    // The brief and the zip's two documents make three. The folder's deal.pdf is not among them,
    // as a folder is offered and not added.
    EXPECT_EQ(works.find(id)->files.size(), 3);

    const QString notes = worksfixture::archive(folder, "Notes", {{"n.txt", "x"}});
    editor->add({QUrl::fromLocalFile(notes)});
    unpacked(*editor);
    EXPECT_EQ(editor->status(), "Notes.zip: 1 document");

    // The -P option encrypts the entries with the password that follows it.
    const QString locked = worksfixture::archive(folder, "Locked", {{"a.pdf", "x"}}, {"-q", "-r", "-P", "pass"});
    const QString pictures = worksfixture::archive(folder, "Pictures", {{"a.png", "x"}});
    editor->add({QUrl::fromLocalFile(locked)});
    unpacked(*editor);
    EXPECT_EQ(editor->status(), "Locked.zip has a password. Open it first, then add what is in it.");
    EXPECT_TRUE(editor->statusBad());
    editor->add({QUrl::fromLocalFile(pictures)});
    unpacked(*editor);
    EXPECT_EQ(editor->status(), "Pictures.zip has no documents in it.");
    // The single addition since the count of three is n.txt; the locked archive and the one with
    // pictures bring in nothing.
    EXPECT_EQ(works.find(id)->files.size(), 4);
}

// The refused archive is added nowhere, so its sentence is all the user
// learns of it: an archive of the same drop that unpacks after it leaves
// it said.
TEST_F(WorkEditorTest, ARefusedArchiveStaysSaidWhenAnotherOfTheDropUnpacksAfterIt) {
    const QUuid id = works.make();
    auto editor = editorFor(id);
    const QString broken = folder + "/Broken.zip";
    worksfixture::write(broken, "not an archive");
    // Thirty documents are few enough to be added directly, without the folder look, so their
    // number can be read from the work.
    const QString offers = worksfixture::archive(folder, "Offers", documents(30));
    editor->add({QUrl::fromLocalFile(broken), QUrl::fromLocalFile(offers)});
    unpacked(*editor);
    EXPECT_EQ(editor->status(), "Broken.zip can't be opened.");
    EXPECT_TRUE(editor->statusBad());
    EXPECT_EQ(works.find(id)->files.size(), 30) << "the other archive's documents are listed";

    // The next drop says its own outcome.
    const QString notes = worksfixture::archive(folder, "Notes", {{"n.txt", "x"}});
    editor->add({QUrl::fromLocalFile(notes)});
    unpacked(*editor);
    EXPECT_EQ(editor->status(), "Notes.zip: 1 document");
    EXPECT_FALSE(editor->statusBad());
}

TEST_F(WorkEditorTest, FortyDocumentsAreAddedAndFortyOneOpenTheFolderLook) {
    const QUuid id = works.make();
    auto editor = editorFor(id);
    // Forty is the most that an archive adds by itself. One more, and its documents are offered in
    // the folder look instead, so the work stays at forty after the second drop.
    editor->add({QUrl::fromLocalFile(worksfixture::archive(folder, "Forty", documents(40)))});
    unpacked(*editor);
    EXPECT_EQ(works.find(id)->files.size(), 40);
    EXPECT_FALSE(editor->look().on());

    editor->add({QUrl::fromLocalFile(worksfixture::archive(folder, "Big", documents(41)))});
    unpacked(*editor);
    EXPECT_EQ(editor->status(), "Big.zip: 41 documents");
    EXPECT_EQ(works.find(id)->files.size(), 40);
    EXPECT_TRUE(editor->look().on());
    // The status is ready before the look is, so the look is waited for separately.
    ASSERT_TRUE(testsupport::runUntil([&] { return !editor->look().busy(); }, 10s));
    EXPECT_EQ(editor->look().all().size(), 41);
}

TEST_F(WorkEditorTest, ArchivesListedInTheWorkAreUnpackedWhenItsEditorShows) {
    const QUuid id = works.make();
    const QString offers = worksfixture::archive(folder, "Offers", {{"a.pdf", "x"}});
    // Lost.zip is never written, so the work lists one archive that can be unpacked and one that
    // is not there.
    works.add({QUrl::fromLocalFile(offers), QUrl::fromLocalFile(folder + "/Lost.zip")}, id);
    auto editor = editorFor(id);
    // Making the editor does not start the unpacking; showing it does.
    editor->shown();
    unpacked(*editor);
    const QStringList files = works.find(id)->files;
    ASSERT_EQ(files.size(), 2);
    // Listed second, the lost archive is now first: the other archive's entry has gone and its
    // document was put at the end.
    EXPECT_EQ(files.at(0), folder + "/Lost.zip");
    EXPECT_TRUE(files.at(1).endsWith("/Offers/a.pdf"));
}

// A listed archive carries no mark before it was tried: it reads "being
// opened…" while it is unpacked, then gives way to its documents, or, when
// it cannot be unpacked, stays listed as "can't be read".
TEST_F(WorkEditorTest, AListedArchiveIsMarkedUnreadableOnlyOnceItsUnpackingFailed) {
    const QUuid id = works.make();
    const QString offers = worksfixture::archive(folder, "Offers", {{"a.pdf", testsupport::handMadePdf({{}})}});
    const QString broken = folder + "/Broken.zip";
    // Begins with the bytes that open a zip entry, but nothing after them can be unpacked.
    worksfixture::write(broken, "PK\x03\x04 this was never a zip archive");
    works.add({QUrl::fromLocalFile(offers), QUrl::fromLocalFile(broken)}, id);
    auto editor = editorFor(id);

    // Each row's notes in the order they showed, and whether they warned.
    std::map<QString, QStringList> notes;
    // Adds a note only when it differs from the last one seen for that name, so repeated signals
    // leave a plain sequence of states. The rows are keyed by name, which keeps the history of a
    // row that has since gone.
    const auto look = [&] {
        for (const QVariant& row : editor->rows()) {
            const QVariantMap fields = row.toMap();
            const QString note = fields.value("note").toString() + (fields.value("warns").toBool() ? " (warns)" : "");
            QStringList& seen = notes[fields.value("name").toString()];
            if (seen.isEmpty() || seen.last() != note) {
                seen.append(note);
            }
        }
    };
    // Called once by hand to catch the rows before shown(), as no signal tells of their first
    // state.
    look();
    QObject::connect(editor.get(), &WorkEditorModel::rowsChanged, editor.get(), look);
    editor->shown();
    EXPECT_EQ(editor->status(), "Opening the zip…");
    unpacked(*editor);

    // A row without a note still has its warning flag set, so it is recorded as " (warns)"; while
    // the archive is opened the flag is off. This history ends there because the row gives way to
    // a.pdf.
    EXPECT_EQ(notes["Offers.zip"], (QStringList{" (warns)", "being opened…"}));
    EXPECT_EQ(notes["Broken.zip"], (QStringList{" (warns)", "being opened…", "can't be read (warns)"}));
    EXPECT_EQ(notes["a.pdf"], QStringList{" (warns)"});
    const QStringList files = works.find(id)->files;
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0), broken) << "the refused archive stays in the work";
    EXPECT_TRUE(files.at(1).endsWith("/Offers/a.pdf"));

    // The next editor tries it again before it marks it.
    auto again = editorFor(id);
    // The failure is remembered by the editor that saw it, not by the work, so a new editor starts
    // with no mark.
    EXPECT_EQ(again->rows().at(0).toMap().value("note").toString(), "");
    again->shown();
    EXPECT_EQ(again->rows().at(0).toMap().value("note").toString(), "being opened…");
    unpacked(*again);
    EXPECT_EQ(again->status(), "Broken.zip can't be opened.");
    EXPECT_TRUE(again->statusBad());
    EXPECT_EQ(again->rows().at(0).toMap().value("note").toString(), "can't be read");
}

// A listed archive taken out of the work while it is unpacked brings
// nothing in: the user's removal holds.
TEST_F(WorkEditorTest, AListedArchiveRemovedWhileItIsOpenedBringsNothingIn) {
    const QUuid id = works.make();
    const QString offers = worksfixture::archive(folder, "Offers", {{"a.pdf", "x"}, {"b.pdf", "y"}});
    works.add({QUrl::fromLocalFile(offers)}, id);
    auto editor = editorFor(id);
    editor->shown();
    // Checked before the event loop runs again, which makes sure that the removal below comes
    // while the archive is still being unpacked.
    ASSERT_EQ(editor->rows().at(0).toMap().value("note").toString(), "being opened…");
    editor->removeFile(offers);
    unpacked(*editor);
    EXPECT_TRUE(works.find(id)->files.isEmpty());
    EXPECT_TRUE(editor->rows().isEmpty());
    // The removal is the user's choice and not a failed archive, so no warning is shown.
    EXPECT_FALSE(editor->statusBad());
}

// The folder look leaves out what the work already holds, by the exact
// path the work lists: the count and the adding skip it, and a choice that
// holds nothing new offers nothing.
TEST_F(WorkEditorTest, TheFolderPanelOffersOnlyDocumentsTheWorkDoesNotHold) {
    // A failure inside the helper would end the helper alone; this ends the test, which cannot go
    // on without the AI.
    ASSERT_NO_FATAL_FAILURE(linkAIAnswering("1, 2, 3"));
    const QUuid id = works.make();
    const QUrl held = file("a.pdf");
    file("b.pdf");
    file("c.pdf");
    works.add({held}, id);
    auto editor = editorFor(id);
    FolderSectionsModel& folders = *editor->folders();
    // Goes through the whole round: the folder is read, then a question is set and the fake AI is
    // asked. Each half has its own wait, since the panel is busy twice. The lambda can be called
    // again to start over after an add.
    const auto answer = [&] {
        editor->add({QUrl::fromLocalFile(folder)});
        EXPECT_TRUE(testsupport::runUntil([&] { return !folders.busy(); }, 10s));
        folders.setAsk("all of it");
        folders.again();
        EXPECT_TRUE(testsupport::runUntil([&] { return !folders.busy(); }, 10s));
        EXPECT_TRUE(folders.answered());
    };

    // Each row by its path: whether the work holds it, its tick and note.
    const auto row = [&](const QString& name) {
        // A path without a row gives the text "no row", so a missing document fails the comparison
        // instead of passing as one that is neither held nor ticked.
        for (const QVariant& value : folders.rows()) {
            const QVariantMap map = value.toMap();
            if (map.value("path") == folder + "/" + name) {
                return std::tuple(map.value("held").toBool(), map.value("ticked").toBool(),
                                  map.value("note").toString());
            }
        }
        return std::tuple(false, false, QString("no row"));
    };

    answer();
    EXPECT_EQ(folders.rows().size(), 3);
    EXPECT_EQ(row("a.pdf"), std::tuple(true, false, QString("already in this work")))
        << "the checklist shows what the work holds as held, never ticked";
    EXPECT_EQ(row("b.pdf"), std::tuple(false, true, QString()));
    EXPECT_TRUE(folders.offersAdd());
    // The AI names all three documents, but a.pdf is held already, which leaves two to add.
    EXPECT_EQ(folders.addText(), "Add 2 files");
    folders.tick(folder + "/a.pdf", true);
    EXPECT_EQ(row("a.pdf"), std::tuple(true, false, QString("already in this work"))) << "it cannot be ticked";
    folders.tick(folder + "/b.pdf", false);
    folders.tick(folder + "/c.pdf", false);
    EXPECT_EQ(folders.addText(), "Add 0 files") << "the ticked document the work holds is not counted";
    EXPECT_FALSE(folders.canAdd());
    folders.tick(folder + "/c.pdf", true);
    EXPECT_EQ(folders.addText(), "Add 1 file");
    // Only c.pdf is both new and ticked, so it is put behind a.pdf in the work.
    folders.add();
    EXPECT_EQ(works.find(id)->files, (QStringList{held.toLocalFile(), folder + "/c.pdf"}));

    // The work takes b.pdf from elsewhere while the panel is open.
    answer();
    // The work now holds a.pdf and c.pdf, so b.pdf is the one document of the answer that is new.
    EXPECT_EQ(folders.addText(), "Add 1 file");
    QSignalSpy rowsChanged(&folders, &FolderSectionsModel::rowsChanged);
    works.add({QUrl::fromLocalFile(folder + "/b.pdf")}, id);
    // The panel follows changes of the work that it did not make itself; the open row turns into a
    // held one without a new question.
    EXPECT_FALSE(rowsChanged.isEmpty());
    EXPECT_EQ(row("b.pdf"), std::tuple(true, false, QString("already in this work")));
    EXPECT_FALSE(folders.offersAdd()) << "nothing new is left to add";
    EXPECT_FALSE(folders.canAdd());
    // Adding with nothing to offer changes nothing: the three files are a.pdf, c.pdf and the b.pdf
    // that came from elsewhere.
    folders.add();
    EXPECT_EQ(works.find(id)->files.size(), 3);
}

TEST_F(WorkEditorTest, TheFolderPanelCountsASingleDocumentAsOne) {
    const QUuid id = works.make();
    auto editor = editorFor(id);
    FolderSectionsModel& folders = *editor->folders();
    file("a.pdf");
    editor->add({QUrl::fromLocalFile(folder)});
    ASSERT_TRUE(testsupport::runUntil([&] { return !folders.busy(); }, 10s));
    EXPECT_EQ(folders.count(), "1 document");
    // The plural is checked on the text alone, which spares making folders of 2 and 12 files.
    for (const auto& [count, text] : {std::pair(2, "2 documents"), std::pair(12, "12 documents")}) {
        EXPECT_EQ(WorkTexts::documentCount(count), text);
    }
}

TEST_F(WorkEditorTest, TheFolderPanelAddsTheTickedDocumentsInTheAIsOrder) {
    // An answer that is not in the order of the names, so the order in the panel can differ from
    // that of the folder.
    ASSERT_NO_FATAL_FAILURE(linkAIAnswering("3, 1, 2"));
    const QUuid id = works.make();
    auto editor = editorFor(id);
    FolderSectionsModel& folders = *editor->folders();
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
        file(name);
    }
    folders.setWant("pricing");
    editor->add({QUrl::fromLocalFile(folder)});
    ASSERT_TRUE(testsupport::runUntil([&] { return !folders.busy(); }, 10s));
    EXPECT_EQ(folders.count(), "3 documents");
    // The wish set above is not enough to search; the question has to hold text as well.
    EXPECT_FALSE(folders.canFind());
    folders.setAsk("all of it");
    EXPECT_TRUE(folders.canFind());
    folders.again();
    ASSERT_TRUE(testsupport::runUntil([&] { return !folders.busy(); }, 10s));
    ASSERT_TRUE(folders.answered());
    const QVariantList rows = folders.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(folders.addText(), "Add 3 files");
    const QString middle = rows.at(1).toMap().value("path").toString();
    // Unticks the row in the middle, so the two that remain show that the gap is closed and the
    // order is kept.
    folders.tick(middle, false);
    EXPECT_EQ(folders.addText(), "Add 2 files");
    folders.add();
    EXPECT_EQ(works.find(id)->files,
              (QStringList{rows.at(0).toMap().value("path").toString(), rows.at(2).toMap().value("path").toString()}));
    // A successful add closes the panel and empties the wish, so the next folder starts without
    // it.
    EXPECT_FALSE(folders.on());
    EXPECT_EQ(folders.want(), "");

    // These rows were copied before the add, and their paths can still be unticked with the panel
    // closed, down to a count of zero.
    for (const QVariant& row : rows) {
        folders.tick(row.toMap().value("path").toString(), false);
    }
    EXPECT_EQ(folders.addText(), "Add 0 files");
}

TEST_F(WorkEditorTest, FileIconsAreNamedByTheFilesTypeMostSpecificFirst) {
    const QUrl pdf = file("offer.pdf");
    // The names run from the exact type to a general one, so an icon theme that lacks the first
    // can still offer a later one.
    EXPECT_EQ(FileIcon::iconNames(pdf.toLocalFile()).constFirst(), "application-pdf");
    EXPECT_EQ(FileIcon::iconNames(pdf.toLocalFile()).constLast(), "text-x-generic");
    EXPECT_EQ(FileIcon::iconNames(folder).constFirst(), "inode-directory");
    // This file was never written, so its type can come from nothing but the ending of its name.
    EXPECT_EQ(FileIcon::iconNames(folder + "/gone.docx").constFirst(),
              "application-vnd.openxmlformats-officedocument.wordprocessingml.document")
        << "a file that is gone is typed by its name";
}
