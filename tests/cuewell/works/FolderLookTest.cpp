/*
 * Drives a FolderLook from opening a folder or searching the computer, through the question put to
 * the AI, to the files found or the note shown. The fixture hooks a fake back-end into
 * PrompterHost::makeAI and reads from the shared record what it was sent; the last test hooks in
 * the real Anthropic client against a local event-stream server. Listing and answering run
 * asynchronously, so a test lets the look go idle with settle() before it reads a result. The
 * answer is copied when a back-end is made and so has to be set before the look asks.
 */
#include "Cuewell/works/FolderLook.h"
#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "FakeAI.h"
#include "Platform/places/Places.h"
#include "WorksFixture.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/TestNetwork.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A look with Claude linked by a key kept in memory for the test and a
// back-end of the test's making.
class FolderLookTest : public ::testing::Test {
protected:
    // Shared with the back-end, so what it recorded can still be read after the back-end is
    // destroyed.
    std::shared_ptr<FakeAI::Record> record = std::make_shared<FakeAI::Record>();
    // With text here the back-end answers each turn from the event loop; after answer.reset() it
    // takes the question and never calls onDone.
    std::optional<QString> answer = QStringLiteral("none");

    void SetUp() override {
        qputenv("CUEWELL_BARE", "1");
        Connections::forgetBareMode();
        ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::claude, QStringLiteral("sk-test"))).ok());
        PrompterHost::makeAI = [this](PrompterModel) -> std::unique_ptr<PrompterAI> {
            return std::make_unique<FakeAI>(record, answer);
        };
    }
    void TearDown() override {
        // The hook is static and its lambda captures this fixture, so it has to be cleared before
        // the fixture goes, or a later call would reach a dead object.
        PrompterHost::makeAI = nullptr;
        qunsetenv("CUEWELL_BARE");
        Connections::forgetBareMode();
    }

    // A folder of documents, the first the newest.
    QString folderOf(const QStringList& names) {
        const QString folder = worksfixture::freshFolder("look");
        // Each file is stamped one lower than the one before, so the newest-first order follows
        // the given names and not the speed at which the files were written.
        qint64 time = 2'000'000'000;
        for (const QString& name : names) {
            worksfixture::write(folder + "/" + name);
            worksfixture::touch(folder + "/" + name, time--);
        }
        return folder;
    }

    // A wait that runs out is reported here, but ASSERT leaves just this helper; the calling test
    // goes on.
    static void settle(FolderLook& look) {
        ASSERT_TRUE(testsupport::runUntil([&] { return !look.busy(); }, 10s));
    }
};

}  // namespace

TEST(FolderLookAnswer, NamesTheIndicesOfTheAnswerInItsOrder) {
    struct Case {
        const char* answer;
        int count;
        QList<int> indices;
    };
    // The answer counts files from 1, the result from 0, and numbers outside 1 to count are
    // dropped. With 4 files, "5, 5, 0, 99, 2" leaves 2 and so index 1. In "3, 1, 3, 12" with 10
    // files the second 3 is a repeat, which gives 2 and 0. "2-4" is two numbers and not a range,
    // the Arabic-Indic digit is not read as 1, and a number too large for an integer does not
    // spoil the 1 after it.
    const Case cases[] = {
        {"5, 5, 0, 99, 2", 4, {1}},
        {"3, 1, 3, 12", 10, {2, 0}},
        {"none", 10, {}},
        {"0", 10, {}},
        {"2-4", 10, {1, 3}},
        {"١, 2", 10, {1}},
        {"99999999999999999999999, 1", 10, {0}},
        {"", 3, {}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(FolderLook::picked(QString::fromUtf8(one.answer), one.count), one.indices) << one.answer;
    }
    QStringList forty;
    for (int i = 1; i <= 40; ++i) {
        forty.append(QString::number(i));
    }
    // At most 30 picks are kept, and they are the first ones: the last index is 29, which is
    // number 30, and 31 to 40 are dropped.
    EXPECT_EQ(FolderLook::picked(forty.join(", "), 40).size(), 30);
    EXPECT_EQ(FolderLook::picked(forty.join(", "), 40).constLast(), 29);
}

TEST_F(FolderLookTest, AFolderListsItsDocumentsAndTheAIPicksByNumbers) {
    const QString folder = folderOf({"a.pdf", "b.docx", "sub/c.txt", "d.md"});
    FolderLook look;
    look.open(folder);
    // The listing runs on the thread pool; on a busy machine it may be done
    // before open() returns, and then the look is already idle.
    EXPECT_TRUE(look.busy() || look.all().size() == 4);
    EXPECT_TRUE(look.on());
    settle(look);
    ASSERT_EQ(look.all().size(), 4);
    EXPECT_EQ(look.title(), "look");
    EXPECT_EQ(look.path(folder + "/sub/c.txt"), "sub/c.txt");
    EXPECT_TRUE(record->sent.isEmpty()) << "an opened folder waits for what the user wants";

    answer = "5, 5, 0, 99, 2";
    // The blanks around the ask are trimmed before it is sent; the question compared below begins
    // with "WANTED: the offer".
    look.setAsk("  the offer  ");
    look.again();
    EXPECT_TRUE(look.busy());
    settle(look);
    EXPECT_EQ(look.found(), QStringList{look.all().at(1)});
    EXPECT_EQ(look.chosen(), QSet<QString>{look.all().at(1)});
    EXPECT_EQ(look.note(), std::nullopt);
    EXPECT_EQ(record->rules, FolderLook::rules());
    // The numbers in the list start at 1 and follow the order of all(), which is what lets an
    // answer of 2 be mapped back to all().at(1).
    const QString expected = "WANTED: the offer\n\nFILES (newest first)\n1. " + look.path(look.all().at(0)) + "\n2. " +
                             look.path(look.all().at(1)) + "\n3. " + look.path(look.all().at(2)) + "\n4. " +
                             look.path(look.all().at(3));
    EXPECT_EQ(record->sent, QStringList{expected});
    EXPECT_EQ(record->stops, 1);
    // The back-end noted the permissions when it started, because the folder no longer exists by
    // the time the test gets here.
    EXPECT_TRUE(record->homePrivate) << qPrintable(record->home);
    EXPECT_FALSE(record->home.startsWith("/tmp/pellory")) << "never a fixed name in the shared folder";
    EXPECT_FALSE(QFileInfo::exists(record->home)) << "the working folder goes with the look";
}

TEST_F(FolderLookTest, NotesSayWhatWentWrong) {
    FolderLook look;
    look.open(worksfixture::freshFolder("empty"));
    settle(look);
    EXPECT_EQ(look.note(), "No documents to read in that folder.");
    look.setAsk("anything");
    // With no files listed nothing is sent, even though the ask has words.
    look.look();
    EXPECT_TRUE(record->sent.isEmpty());

    look.open(folderOf({"a.pdf"}));
    settle(look);
    look.setAsk("   ");
    look.look();
    EXPECT_FALSE(look.busy());
    EXPECT_EQ(look.note(), std::nullopt) << "a blank ask says nothing";

    look.setAsk("the offer");
    look.look();
    settle(look);
    // An empty list means that the AI answered and picked nothing; std::nullopt, as after clear(),
    // means that there is no result.
    EXPECT_EQ(look.found(), QStringList{});
    EXPECT_EQ(look.note(), "Nothing there looks like that. Say it another way, or add the files yourself.");

    ASSERT_TRUE(testsupport::await(Connections::setKey(Provider::claude, std::nullopt)).ok());
    // No settle() is needed: without a linked AI the look fails at once, and the note is there
    // when look() returns.
    look.look();
    EXPECT_EQ(look.note(), "Connect an AI first.");
    EXPECT_FALSE(look.busy());
}

TEST_F(FolderLookTest, ClearWhileTheAIThinksAppliesNothingLater) {
    answer.reset();
    FolderLook look;
    look.open(folderOf({"a.pdf", "b.pdf"}));
    settle(look);
    look.setAsk("the offer");
    look.look();
    // The question has to reach the back-end first, so that clear() meets a turn that is still
    // waiting for its answer.
    ASSERT_TRUE(testsupport::runUntil([&] { return record->sent.size() == 1; }, 5s));
    look.clear();
    EXPECT_FALSE(look.on());
    EXPECT_FALSE(look.busy());
    EXPECT_EQ(record->stops, 1);
    // Gives anything still queued its chance to run; without this a late result could slip past
    // the two checks below.
    testsupport::drainEvents();
    EXPECT_EQ(look.found(), std::nullopt);
    EXPECT_EQ(look.note(), std::nullopt);
}

TEST_F(FolderLookTest, AnAIThatNeverAnswersTimesOutAfterFourMinutes) {
    answer.reset();
    testsupport::FakeClock clock;
    FolderLook look;
    look.open(folderOf({"a.pdf"}));
    settle(look);
    look.setAsk("the offer");
    look.look();
    ASSERT_TRUE(testsupport::runUntil([&] { return record->sent.size() == 1; }, 5s));
    // The limit is 240 seconds: at 239 the look is still busy, and one second more ends it.
    // Draining the events in between lets a timer that is due too early show itself.
    clock.advance(239s);
    testsupport::drainEvents();
    EXPECT_TRUE(look.busy());
    clock.advance(1s);
    settle(look);
    EXPECT_EQ(look.note(), "the AI didn't answer in time");
}

TEST_F(FolderLookTest, SearchingTheMacRanksByTheWordsAndAsksAtOnce) {
    const QString folder = folderOf({"pricing 2026.pdf", "holiday.pdf", "contracts/pricing terms.docx"});
    // Set before search(), which asks the AI by itself as soon as the files are listed, unlike
    // open(), which waits for look() or again().
    answer = "2";
    FolderLook look;
    // A search of nothing but white space is ignored and leaves the look off.
    look.search(" \n ", "Ferlo");
    EXPECT_FALSE(look.on());
    look.search("pricing", "Ferlo", QStringList{folder});
    EXPECT_TRUE(look.mac());
    EXPECT_EQ(look.title(), "This computer");
    settle(look);
    ASSERT_EQ(look.all().size(), 3);
    EXPECT_EQ(look.all().at(2), folder + "/holiday.pdf") << "the names without the words come last";
    ASSERT_EQ(record->sent.size(), 1);
    EXPECT_TRUE(record->sent.at(0).startsWith("WANTED: pricing\n"));
    EXPECT_EQ(look.found(), QStringList{look.all().at(1)});

    answer = "1";
    look.setAsk("holiday");
    look.again();
    settle(look);
    EXPECT_EQ(look.all().at(0), folder + "/holiday.pdf") << "again searches anew with the new words";
    EXPECT_EQ(look.found(), QStringList{folder + "/holiday.pdf"});

    look.search("nothing like this", "", QStringList{worksfixture::freshFolder("nothing")});
    settle(look);
    EXPECT_EQ(look.note(), "No documents found in your usual folders.");
}

TEST_F(FolderLookTest, ShortPathsOnThisComputerStartAtHomeOrTheCloudDrive) {
    FolderLook look;
    const QString home = platform::Places::userHome();
    // The search is here for the way it makes path() shorten, not for its results, so nothing
    // waits for it. While it is on, a path outside the home such as "/srv/a.pdf" stays whole;
    // after clear() just the file name is left.
    look.search("x", "", QStringList{worksfixture::freshFolder("none")});
    EXPECT_EQ(look.path(home + "/Documents/a.pdf"), "Documents/a.pdf");
    EXPECT_EQ(look.path(home + "/Library/Mobile Documents/com~apple~CloudDocs/Ferlo/a.pdf"),
              "iCloud Drive/Ferlo/a.pdf");
    EXPECT_EQ(look.path("/srv/a.pdf"), "/srv/a.pdf");
    look.clear();
    EXPECT_EQ(look.path("/srv/a.pdf"), "a.pdf");
}

TEST_F(FolderLookTest, TheRealAnthropicClientAsksWithItsLargerAnswerCap) {
    fakes::FakeSSEServer server;
    testsupport::TestNetwork session;
    server.enqueue({200, "text/event-stream", fakes::anthropicStream({"ready"})});
    // The server replies in the order queued, so this is the reply to the second request, the
    // question itself. It comes in two pieces, "2, " and "1", which have to be joined before the
    // numbers are read.
    server.enqueue({200, "text/event-stream", fakes::anthropicStream({"2, ", "1"})});
    // The lambda refers to server and session on this test's stack; both are declared before the
    // look and so outlive it.
    PrompterHost::makeAI = [&](PrompterModel) -> std::unique_ptr<PrompterAI> {
        return std::make_unique<AnthropicPrompterAI>("sk-test", "claude-haiku", session, server.url());
    };
    FolderLook look;
    look.open(folderOf({"a.pdf", "b.pdf"}));
    settle(look);
    look.setAsk("the offer");
    look.look();
    settle(look);
    ASSERT_EQ(server.requests().size(), 2);
    const QJsonObject question = server.requests().at(1).json();
    EXPECT_EQ(question.value("max_tokens").toInt(), 4096);
    EXPECT_TRUE(QJsonDocument(question).toJson().contains("You pick files for someone preparing a meeting."));
    EXPECT_EQ(look.found(), (QStringList{look.all().at(1), look.all().at(0)}));
}
