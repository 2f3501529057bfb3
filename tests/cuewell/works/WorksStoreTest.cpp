/*
 * Drives a Works store over a settings file in a temporary folder and a fake session, and checks
 * what a pick, an edit, a removal or a restart leaves behind. Results are read in three places:
 * the store's own list, the raw values in defaults, and the session, whose said is the text of the
 * brief on the card. A pick moves that text between the plain brief and the works. Opening a
 * second store on the same defaults plays the part of a restart. Tests that end a call clear
 * session.running first, as a waiting pick is not applied while it is set.
 */
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/WorkRowModel.h"
#include "FakeWorkSession.h"
#include "Platform/defaults/Defaults.h"
#include "WorksFixture.h"
#include "support/WarningGuard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The settings file lies in dir, so dir must be declared before defaults: it is then built first
// and deleted last. The stores are locals of the tests and go before the session and the settings
// they work on.
class WorksStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    platform::Defaults defaults{dir.filePath("defaults.conf")};
    FakeWorkSession session;
    // The list the store passed to its callback when it was last opened. Without a value the
    // callback did not run, which is different from a run with an empty list.
    std::optional<QStringList> kept;

    std::unique_ptr<Works> open() {
        // Cleared first, so that a list left by an earlier store can't pass for one from this
        // store.
        kept.reset();
        return std::make_unique<Works>(defaults, session, [this](const QStringList& keeping) { kept = keeping; });
    }

    QJsonArray stored() const { return QJsonDocument::fromJson(defaults.data(Works::worksKey())).array(); }
};

// A record that reads whenever the id is a UUID. Tests remove or overwrite one key at a time, so a
// failed read has a single cause.
QJsonObject record(const QString& id, const QString& name) {
    return {{"id", id}, {"name", name}, {"notes", ""}, {"files", QJsonArray{"/a/b.pdf"}}, {"brief", "b"}};
}

}  // namespace

TEST_F(WorksStoreTest, PickingSwapsTheBriefBetweenWorksAndThePlainBrief) {
    const QString folder = worksfixture::freshFolder("ferlo");
    worksfixture::write(folder + "/offer.pdf");
    auto works = open();
    EXPECT_EQ(session.work(), std::nullopt);
    const QUuid ferlo = works->make();
    works->change(ferlo, [&](Work& work) {
        work.name = "Ferlo";
        // The blanks in front and the line break at the end are there to be trimmed: ferloCall
        // below expects the notes without them.
        work.notes = "  Coffee machines for offices. I'm the founder.\n";
    });
    // gone.pdf was not written to disk, and ferloCall lists offer.pdf alone, so a missing file
    // must not reach the session.
    works->add({QUrl::fromLocalFile(folder + "/offer.pdf"), QUrl::fromLocalFile(folder + "/gone.pdf")}, ferlo);
    const QUuid harborstead = works->make();
    works->change(harborstead, [](Work& work) { work.name = "Harborstead"; });
    const QUuid brackwell = works->make();
    works->change(brackwell, [](Work& work) { work.name = "Brackwell"; });
    EXPECT_EQ(works->current(), std::nullopt);

    // Typed while no work is current, so the next pick has to store it as the plain brief and
    // clear the card.
    session.said = "plain";
    works->pick(ferlo);
    EXPECT_EQ(defaults.string(Works::plainBriefKey()), "plain");
    EXPECT_EQ(session.said, "");
    const WorkSession::CallWork ferloCall{
        "Ferlo", "Coffee machines for offices. I'm the founder.", {QUrl::fromLocalFile(folder + "/offer.pdf")}};
    EXPECT_EQ(session.work(), ferloCall);

    session.said = "Close the pilot";
    works->pick(harborstead);
    // The text was typed while Ferlo was current, so leaving Ferlo files it there and not under
    // the plain brief.
    EXPECT_EQ(works->find(ferlo)->brief, "Close the pilot");
    EXPECT_EQ(session.said, "");
    EXPECT_EQ(session.work(), (WorkSession::CallWork{"Harborstead", "", {}}));

    works->pick(ferlo);
    EXPECT_EQ(session.said, "Close the pilot");
    works->pick(std::nullopt);
    EXPECT_EQ(works->find(ferlo)->brief, "Close the pilot");
    EXPECT_EQ(session.said, "plain");
    EXPECT_EQ(session.work(), std::nullopt);
    // One for each pick so far: Ferlo, Harborstead, Ferlo again and no work.
    EXPECT_EQ(session.remembered, 4);
    EXPECT_FALSE(defaults.contains(Works::currentKey()));

    // A second start reads back the same store.
    works->pick(brackwell);
    // The first store stays alive for the comparison; the second one has to get its list and its
    // current work from the settings.
    auto again = open();
    EXPECT_EQ(again->all(), works->all());
    EXPECT_EQ(again->current(), brackwell);
    EXPECT_EQ(session.work(), (WorkSession::CallWork{"Brackwell", "", {}}));
}

TEST_F(WorksStoreTest, PickingTheCurrentWorkOrPickingDuringACallChangesNothing) {
    auto works = open();
    const QUuid id = works->make();
    session.said = "plain";
    // No work is current yet, so this changes nothing. A real move would have stored "plain" under
    // the plain brief's key.
    works->pick(std::nullopt);
    EXPECT_FALSE(defaults.contains(Works::plainBriefKey()));
    works->pick(id);
    // Taken after the one pick that counts, so that the two picks below can be shown to store
    // nothing and to remember nothing.
    const int remembered = session.remembered;
    const QByteArray before = defaults.data(Works::worksKey());
    works->pick(id);
    session.running = true;
    // A plain pick during a call is dropped, not put off; pickForNextCall is the way to have one
    // wait.
    works->pick(std::nullopt);
    EXPECT_EQ(works->current(), id);
    EXPECT_EQ(session.remembered, remembered);
    EXPECT_EQ(defaults.data(Works::worksKey()), before);
}

// A work picked for the next call while a call runs: the running call keeps
// its work, and the picked one becomes current as the call ends, so the
// call after it has its name, notes and files.
TEST_F(WorksStoreTest, AWorkPickedForTheNextCallDuringACallBecomesCurrentWhenItEnds) {
    auto works = open();
    const QUuid ferlo = works->make();
    works->change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    const QUuid acme = works->make();
    works->change(acme, [](Work& work) { work.name = "Acme"; });
    const QUuid gone = works->make();
    works->change(gone, [](Work& work) { work.name = "Gone"; });
    session.said = "plain";

    // Outside a call the pick is made at once.
    works->pickForNextCall(ferlo);
    EXPECT_EQ(works->current(), ferlo);
    EXPECT_EQ(session.work()->name, "Ferlo");

    struct Case {
        const char* name;
        QList<QUuid> picked;
        bool removed;
        // Set in each row, as the loop reads through it to find the expected name.
        std::optional<QUuid> after;
    };
    const Case cases[] = {
        {"one pick", {acme}, false, acme},
        {"the last of two picks", {acme, ferlo}, false, ferlo},
        {"a work removed before the call ended", {gone}, true, ferlo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts every row on the same footing, whatever work the row before left current.
        works->pick(ferlo);
        const qsizetype told = session.told.size();
        session.running = true;
        for (const QUuid& id : c.picked) {
            works->pickForNextCall(id);
        }
        if (c.removed) {
            // Removes the work that is waiting to be picked. Its pick must go with it, so Ferlo
            // stays current when the call ends.
            works->remove(c.picked.constLast());
        }
        EXPECT_EQ(works->current(), ferlo) << "the running call changed its work";
        EXPECT_EQ(session.told.size(), told);
        // The session still says it is running, so this must do nothing, and must not use up the
        // waiting pick either: the second callEnded below needs it.
        works->callEnded();
        EXPECT_EQ(works->current(), ferlo) << "picked while the call still runs";
        session.running = false;
        works->callEnded();
        EXPECT_EQ(works->current(), c.after);
        EXPECT_EQ(session.work()->name, works->find(*c.after)->name);
        // Nothing is left waiting for a later call.
        works->pick(ferlo);
        // After the first row a pick still waiting would make Acme current again here.
        works->callEnded();
        EXPECT_EQ(works->current(), ferlo);
    }
}

TEST_F(WorksStoreTest, ADeletedWorksBriefNeverBecomesThePlainBrief) {
    auto works = open();
    const QUuid ferlo = works->make();
    const QUuid other = works->make();
    session.said = "plain";
    works->pick(ferlo);
    session.said = "Close the pilot";
    session.running = true;
    // During the call the work leaves the list but stays current, so find has nothing for it while
    // current still gives its id.
    works->remove(ferlo);
    EXPECT_EQ(works->current(), ferlo) << "the call keeps its work";
    EXPECT_FALSE(works->find(ferlo));
    session.running = false;
    // The card now holds the brief of a work that is gone. The pick has no work to file it with,
    // and must not store it over "plain".
    works->pick(other);
    EXPECT_EQ(defaults.string(Works::plainBriefKey()), "plain");
    works->pick(std::nullopt);
    EXPECT_EQ(session.said, "plain");
}

// A pick that takes a written brief off the card says, under the work
// row, where it is kept and which click brings it back, until that click
// (or the removal of the work it waits with); a pick that takes no written
// brief away, or gives the same one back, says nothing new. A work picked
// during a call for the next one is picked when the call ends, and the
// brief of the call's work is said to be kept with it.
TEST_F(WorksStoreTest, ThePickThatPutsAWrittenBriefAwaySaysWhereItIsKept) {
    auto works = open();
    WorkRowModel row(*works);
    const QUuid ferlo = works->make();
    works->change(ferlo, [](Work& work) { work.name = "Ferlo"; });
    const QUuid harborstead = works->make();
    works->change(harborstead, [](Work& work) { work.name = "Harborstead"; });
    const QUuid brackwell = works->make();
    works->change(brackwell, [](Work& work) { work.name = "Brackwell"; });
    int told = 0;
    QObject::connect(&row, &WorkRowModel::noteChanged, [&told] { ++told; });

    struct Step {
        const char* what;
        std::function<void()> act;
        // The brief on the card afterwards, and the note under the row.
        QString brief;
        QString note;
    };
    // The steps run in order on one store, and each starts from the work, card and note the step
    // before left. Moving or dropping one changes what the later ones should expect.
    const std::vector<Step> steps = {
        {"a brief is typed with no work picked", [&] { session.said = "Pricing call, hold the price"; },
         "Pricing call, hold the price", ""},
        {"a work is picked", [&] { works->pick(ferlo); }, "",
         "Your brief is kept: click Ferlo again to bring it back."},
        {"the lit chip's work is renamed", [&] { works->change(ferlo, [](Work& work) { work.name = "Ferlo AG"; }); },
         "", "Your brief is kept: click Ferlo AG again to bring it back."},
        {"another work with no brief of its own", [&] { works->pick(harborstead); }, "",
         "Your brief is kept: click Harborstead again to bring it back."},
        {"no work: the brief is back word for word", [&] { works->pick(std::nullopt); }, "Pricing call, hold the price",
         ""},
        {"a work picked and its own brief written",
         [&] {
             works->pick(ferlo);
             // Ferlo had no brief, so the card was blank and this text becomes Ferlo's own. The
             // note stays as it was, because the plain brief is still put away.
             session.said = "Close the pilot";
         },
         "Close the pilot", "Your brief is kept: click Ferlo AG again to bring it back."},
        {"a move to another work keeps that brief with its work", [&] { works->pick(brackwell); }, "",
         "Your brief is kept with Ferlo AG: click it to bring it back."},
        {"its work picked again brings it back", [&] { works->pick(ferlo); }, "Close the pilot", ""},
        {"the same brief both ways puts nothing away",
         [&] {
             // Ferlo, which is current, has this same text, so the pick changes the work but not
             // the words on the card.
             works->change(brackwell, [](Work& work) { work.brief = "Close the pilot"; });
             works->pick(brackwell);
         },
         "Close the pilot", ""},
        {"a blank brief is nothing to keep",
         [&] {
             // Blanks and line breaks alone count as no brief, so leaving Brackwell with this on
             // the card gives no note.
             session.said = "  \n";
             works->pick(harborstead);
         },
         "", ""},
        {"a brief kept with a work goes with the work",
         [&] {
             // Harborstead is current from the step before, so this text is kept with Harborstead
             // when Ferlo is picked. Removing Harborstead then leaves nothing to bring back, and
             // the note must go.
             session.said = "Harbour tour";
             works->pick(ferlo);
             EXPECT_EQ(row.note(), "Your brief is kept with Harborstead: click it to bring it back.");
             works->remove(harborstead);
         },
         "Close the pilot", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(session.said, step.brief);
        EXPECT_EQ(row.note(), step.note);
    }
    // Asks for at least one signal and leaves the number open, so the model may signal more or
    // less often without breaking the test.
    EXPECT_GT(told, 0);

    // During a call the card is the live strip's: a work finished there for
    // the next call changes nothing until the call ends, when it is picked
    // and the call's brief is said to be kept with the call's work.
    works->change(brackwell, [](Work& work) { work.brief = "Brackwell kickoff"; });
    session.said = "Ferlo renewal";
    session.running = true;
    works->pickForNextCall(brackwell);
    EXPECT_EQ(works->current(), ferlo);
    EXPECT_EQ(works->next(), brackwell);
    // The waiting pick has taken nothing off the card yet, so there is nothing to tell.
    EXPECT_EQ(row.note(), "");
    session.running = false;
    // Comes after running is cleared. It applies the waiting pick, as callEnded does in the test
    // further up.
    works->followCall();
    EXPECT_EQ(works->current(), brackwell);
    EXPECT_EQ(session.said, "Brackwell kickoff");
    EXPECT_EQ(row.note(), "Your brief is kept with Ferlo AG: click it to bring it back.");
    // Both works hold a brief now, so going back swaps the two texts and the note names the other
    // work.
    works->pick(ferlo);
    EXPECT_EQ(session.said, "Ferlo renewal");
    EXPECT_EQ(row.note(), "Your brief is kept with Brackwell: click it to bring it back.");
}

TEST_F(WorksStoreTest, StoresFiveKeysAndReadsThemStrictlyInAnyOrder) {
    auto works = open();
    const QUuid id = works->make();
    works->change(id, [](Work& work) {
        work.name = "Ferlo";
        work.files = {"/x/ä.pdf"};
        work.brief = "b";
    });
    const QJsonObject object = stored().at(0).toObject();
    // QJsonObject gives its keys sorted, so this checks which keys are stored and not the order
    // they were written in.
    EXPECT_EQ(object.keys(), (QStringList{"brief", "files", "id", "name", "notes"}));
    EXPECT_EQ(object.value("id").toString(), id.toString(QUuid::WithoutBraces).toUpper());
    // The full round trip: the stored object must read back equal to the work in the store, with
    // the non-ASCII path intact.
    EXPECT_EQ(Work::fromJson(object), works->find(id));

    struct Case {
        const char* what;
        QJsonObject object;
        bool reads;
    };
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject extra = record(uuid, "n");
    // Unknown keys are ignored, while a missing key or a value of the wrong type rejects the whole
    // record.
    extra.insert("colour", "red");
    QJsonObject noBrief = record(uuid, "n");
    noBrief.remove("brief");
    QJsonObject numberName = record(uuid, "n");
    numberName.insert("name", 3);
    QJsonObject fileNumber = record(uuid, "n");
    fileNumber.insert("files", QJsonArray{1});
    const Case cases[] = {
        {"all five keys", record(uuid, "n"), true},
        {"an extra key", extra, true},
        {"no brief", noBrief, false},
        {"a name that is a number", numberName, false},
        {"a file that is a number", fileNumber, false},
        {"an id that is no UUID", record("ferlo", "n"), false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(Work::fromJson(one.object).has_value(), one.reads) << one.what;
    }
}

TEST_F(WorksStoreTest, OneBrokenRecordKeepsTheOthersAndSurvivesTheNextSave) {
    const QString good = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject broken = record(QUuid::createUuid().toString(QUuid::WithoutBraces), "Broken");
    broken.remove("brief");
    const QByteArray data = QJsonDocument(QJsonArray{record(good, "Kept"), broken}).toJson();
    defaults.set(Works::worksKey(), data);
    std::unique_ptr<Works> works;
    {
        // The guard covers the opening alone. One warning is expected for the stored data, and the
        // saves further down are outside its scope.
        testsupport::ExpectWarning said(QStringLiteral("could not be read"));
        works = open();
        EXPECT_EQ(said.seen(), 1);
    }
    ASSERT_EQ(works->all().size(), 1);
    EXPECT_EQ(works->all().at(0).name, "Kept");
    EXPECT_EQ(kept, std::nullopt) << "nothing unpacked is removed while a work does not read";

    works->make();
    // The save writes the readable work and the new one, 2 in all. The broken record is no longer
    // in the list and lives on in the old bytes under the other key.
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(defaults.data(Works::unreadableKey()), data);
    // A later start reads every saved work and still keeps the old data.
    auto later = open();
    EXPECT_EQ(later->all().size(), 2);
    EXPECT_EQ(defaults.data(Works::unreadableKey()), data);
    // Every record reads now, so the callback runs again, although the old data is still kept.
    EXPECT_TRUE(kept.has_value());
}

TEST_F(WorksStoreTest, StoredDataThatIsNoListReadsAsNoWorksAndIsKept) {
    defaults.set(Works::worksKey(), QByteArray("not json"));
    testsupport::ExpectWarning said(QStringLiteral("could not be read"));
    auto works = open();
    EXPECT_TRUE(works->all().isEmpty());
    // The first save replaces the unreadable value, so by then the old bytes must be under the
    // second key.
    works->make();
    EXPECT_EQ(defaults.data(Works::unreadableKey()), QByteArray("not json"));
}

TEST_F(WorksStoreTest, TheTidyStepKeepsEveryWorksFilesAndThePrompters) {
    defaults.set("prompter.files", QStringList{"/p/dropped.pdf"});
    auto works = open();
    // No list of works has been stored at all here, and the callback still runs. A stored "[]",
    // tried at the end of this test, does not start it.
    EXPECT_EQ(kept, QStringList{"/p/dropped.pdf"});
    const QUuid id = works->make();
    works->add({QUrl::fromLocalFile("/w/a.pdf")}, id);
    // The store itself is thrown away; what counts is the list its opening leaves in kept.
    open();
    // The works' files come first and the prompter's after them.
    EXPECT_EQ(kept, (QStringList{"/w/a.pdf", "/p/dropped.pdf"}));

    defaults.set(Works::worksKey(), QByteArray("[]"));
    open();
    EXPECT_EQ(kept, std::nullopt) << "a stored empty list starts no tidy step";
}

TEST_F(WorksStoreTest, ACurrentIdNamingNoWorkIsDroppedAtTheNextSave) {
    // A well-formed id that belongs to no work, so it is the lookup that fails and not the
    // reading.
    defaults.set(Works::currentKey(), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    auto works = open();
    EXPECT_EQ(works->current(), std::nullopt);
    // Opening writes nothing, so the stale id stays until make saves.
    EXPECT_TRUE(defaults.contains(Works::currentKey()));
    works->make();
    EXPECT_FALSE(defaults.contains(Works::currentKey()));
}

TEST_F(WorksStoreTest, AddingListsEachPathOnceAndTidyRemovesBlankWorks) {
    auto works = open();
    const QUuid first = works->make();
    const QUuid second = works->make();
    const QUuid briefOnly = works->make();
    works->change(briefOnly, [](Work& work) { work.brief = "only a brief"; });
    const QUuid named = works->make();
    // A single blank is enough of a name for tidy to keep the work, while a brief alone, as in
    // briefOnly, is not.
    works->change(named, [](Work& work) { work.name = " "; });
    const QUrl a = QUrl::fromLocalFile("/w/a.pdf");
    const QUrl b = QUrl::fromLocalFile("/w/b.pdf");
    // The first call has a twice and the second brings b again; the list still ends up as a, b in
    // the order they first came.
    works->add({a, b, a}, first);
    works->add({b}, first);
    EXPECT_EQ(works->find(first)->files, (QStringList{"/w/a.pdf", "/w/b.pdf"}));
    // An id that no work has is ignored and creates nothing: the count stays at the 4 works made
    // above.
    works->change(QUuid::createUuid(), [](Work& work) { work.name = "nobody"; });
    EXPECT_EQ(works->all().size(), 4);

    works->tidy();
    QList<QUuid> left;
    for (const Work& work : works->all()) {
        left.append(work.id);
    }
    EXPECT_EQ(left, (QList<QUuid>{first, named}));
    EXPECT_FALSE(works->find(second));
}

TEST_F(WorksStoreTest, EditingTellsTheSessionOnlyAboutTheCurrentWork) {
    auto works = open();
    const QUuid current = works->make();
    const QUuid other = works->make();
    works->pick(current);
    // Counted after the pick, which tells the session something itself.
    const qsizetype told = session.told.size();
    works->change(other, [](Work& work) { work.name = "Other"; });
    EXPECT_EQ(session.told.size(), told);
    works->change(current, [](Work& work) { work.name = ""; });
    // The session gets a placeholder for an empty name.
    EXPECT_EQ(session.work()->name, "Untitled");
}
