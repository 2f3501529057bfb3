/*
 * Checks the text sent to the model on each assist: the lines noted since the last message, then
 * passages from the user's files that match them, then the instruction. The live session fixture
 * supplies the prompter and records what was sent. One group of tests works without files, the
 * other with a file that has to be searched.
 */
#include "Cuewell/prompter/PrompterMessages.h"
#include "Cuewell/ai/PrompterHost.h"
#include "LiveSession.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

const QString instruction = "→ CALL (assist, the call is in English now)";

using Messages = promptertests::LiveSession;

// Noted lines are sent once: the second assist has nothing new to carry and consists of the
// instruction alone.
TEST_F(Messages, AMessageIsTheNewLinesThenTheInstruction) {
    prompter.note("Them: How long is the warranty?");
    prompter.note("Me: Let me check.");
    assist();
    assist();
    EXPECT_EQ(messages(),
              (QStringList{"CALL\nThem: How long is the warranty?\nMe: Let me check.\n\n" + instruction, instruction}));
    EXPECT_TRUE(prompter.unsent().isEmpty());
}

// An assist after the stop must not count as a turn, so the newest turn number stays 0.
TEST_F(Messages, WithoutABackEndNothingIsSentAndNoTurnIsUsed) {
    prompter.stop();
    prompter.note("Them: Are you there?");
    assist();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(prompter.newest(), 0);
}

// Files too long to send whole: each message carries the passages that
// match what was just said, none again within five turns.
class MessagesWithFiles : public promptertests::LiveSession {
protected:
    void SetUp() override {
        // The file written below has nearly a thousand characters, far over this limit of 200, so
        // it is searched instead of sent whole.
        PrompterHost::filesWhole = [](PrompterModel) { return 200; };
        const QString path = folder.filePath("handbook.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("The warranty lasts two years and covers every part.\n\n");
        // The long filler keeps the two sentences in separate passages: the warranty gets id 0 and
        // the delivery id 2.
        file.write(QByteArray(900, 'x') + "\n\n");
        file.write("Delivery takes five days within Europe.\n\n");
        file.close();
        QSignalSpy summary(&prompter, &Prompter::filesSummaryChanged);
        prompter.setContext({QUrl::fromLocalFile(path)});
        // The file is read while the event loop runs; the summary changes to this text once it can
        // be searched.
        ASSERT_TRUE(testsupport::runUntil([&] { return prompter.filesSummary() == "Searched as the call goes"; }));
        promptertests::LiveSession::SetUp();
    }
    void TearDown() override {
        // The hook is static and outlives the fixture, so the small limit must not stay behind for
        // other tests.
        PrompterHost::filesWhole = [](PrompterModel) { return 260000; };
    }
};

TEST_F(MessagesWithFiles, MatchingPassagesComeWithTheMessageAndRestForFiveTurns) {
    ASSERT_TRUE(prompter.library().has_value());
    // No search by meaning is at work here, so the passages come from keywords alone.
    ASSERT_EQ(prompter.meaning(), nullptr);
    QStringList carried;
    for (int turn = 1; turn <= 7; ++turn) {
        prompter.note("Them: What about the warranty?");
        assist();
        carried.append(messages().back());
    }
    const QString withPassage = "CALL\nThem: What about the warranty?\n\nFROM THE FILES (matching what was just "
                                "said)\n### handbook.txt\nThe warranty lasts two years and covers every part.\n\n" +
                                instruction;
    const QString without = "CALL\nThem: What about the warranty?\n\n" + instruction;
    // Sent in turn 1, the passage is held back in turns 2 to 6 and comes again in turn 7, though
    // the same question is asked each time.
    EXPECT_EQ(carried, (QStringList{withPassage, without, without, without, without, without, withPassage}));
}

TEST_F(MessagesWithFiles, MeaningPassagesFollowTheKeywordOnesOnce) {
    PrompterMessages& compose = prompter.messages();
    // "delivery days" finds passage 2 by its words. Of the ids given, 2 is then a duplicate, -1
    // and 99 don't exist, and 0 is added after it.
    const auto passages = compose.fromTheFiles("delivery days", {0, 2, -1, 99, 2});
    ASSERT_TRUE(passages.has_value());
    const QStringList sections = passages->split("\n\n");
    EXPECT_EQ(sections.front(), "FROM THE FILES (matching what was just said)\n### handbook.txt\nDelivery takes five "
                                "days within Europe.");
    // The keyword passage (id 2) is not repeated; impossible ids are left out.
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[1], "### handbook.txt\nThe warranty lasts two years and covers every part.");
    // No match gives nullopt, not a heading with nothing below it.
    EXPECT_EQ(compose.fromTheFiles("nothing that matches", {}), std::nullopt);
}

}  // namespace
