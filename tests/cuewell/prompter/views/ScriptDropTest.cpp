// Files dropped on the panel in script mode before a call: their text joins
// the script, read off the GUI thread; a file without text leaves the
// script alone and says so.

#include "Cuewell/prompter/views/ScriptDrop.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/LoopWatch.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The session is put in script mode before each test, since a drop joins the script only there.
// The model takes the files, reads them away from the GUI thread and reports with dropRead, so a
// test has to turn the event loop before it looks at the script or the status.
class DroppingScripts : public ::testing::Test {
protected:
    void SetUp() override { prompter.setMode(PrompterMode::script); }
    // takeDeck belongs to the class and not to one object, so it would outlast the test. The
    // handler set below captures a local variable by reference and must not be called once that
    // test has ended.
    void TearDown() override { PrompterHost::takeDeck = nullptr; }

    // The file is closed when this function returns, so its bytes are written out before a caller
    // drops the URL. The check is an EXPECT because an ASSERT can't be used in a function that
    // returns a value.
    QUrl file(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return QUrl::fromLocalFile(path);
    }

    // Drops the files and waits until their text was handled.
    void drop(const QList<QUrl>& files) {
        // The spy must listen before the files are taken, or a quick read could be missed. The
        // signal also comes for a file that gave no text, so the failing cases can wait here too.
        QSignalSpy read(&model, &PrompterViewModel::dropRead);
        model.take(files);
        ASSERT_TRUE(testsupport::runUntil([&] { return read.size() == 1; }));
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    PrompterViewModel model{prompter};
};

}  // namespace

TEST(ScriptDrop, JoinsTextsAfterTheScriptWithBlankLines) {
    EXPECT_EQ(scriptdrop::join(QStringLiteral("  Opening. \n"), {QStringLiteral("\nSecond part.\n")}),
              (scriptdrop::Outcome{QStringLiteral("Opening.\n\nSecond part."), std::nullopt}));
    // A blank script counts as none, so the result doesn't open with a blank line. The empty text
    // in the middle is passed over and leaves no double gap.
    EXPECT_EQ(scriptdrop::join(QStringLiteral(" \n "), {QStringLiteral("A"), QString(), QStringLiteral(" B ")}),
              (scriptdrop::Outcome{QStringLiteral("A\n\nB"), std::nullopt}));
    // With no words in any of the texts there is no new script at all, not an unchanged copy, and
    // the sentence for the status comes instead.
    EXPECT_EQ(scriptdrop::join(QStringLiteral("Kept"), {QStringLiteral("  \n\t")}),
              (scriptdrop::Outcome{std::nullopt, scriptdrop::noText()}));
    EXPECT_EQ(scriptdrop::noText(), u"No text to read in that file. A PDF or a text file works.");
}

TEST_F(DroppingScripts, AUtf8FileJoinsTheScriptAndClearsTheStatus) {
    prompter.setScript(QStringLiteral("Good morning."));
    // An earlier sentence is put there so that the last check proves a good drop takes it away.
    prompter.setStatus(QStringLiteral("Something earlier"));
    drop({file(QStringLiteral("talk.txt"), QStringLiteral("Thank you for coming — ça va?\n").toUtf8())});
    EXPECT_EQ(prompter.script(), u"Good morning.\n\nThank you for coming — ça va?");
    EXPECT_EQ(prompter.status(), std::nullopt);
}

TEST_F(DroppingScripts, AWindows1254FileIsReadAsTurkish) {
    // The bytes FE and FD never occur in UTF-8, so the text can't be read as that. In Windows-1254
    // FD, FE and F0 are ı, ş and ğ; read as Latin-1 they would come out as ý, þ and ð.
    drop({file(QStringLiteral("konuşma.txt"), QByteArray("Ba\xFE\x6C\x61\x6D\x61: \xFD\xFE\xF0"))});
    EXPECT_EQ(prompter.script(), u"Başlama: ışğ");
}

TEST_F(DroppingScripts, ABinaryOrOversizeFileGivesTheStatusSentence) {
    prompter.setScript(QStringLiteral("Kept as it was"));
    // The length is given because the data holds zero bytes: without it the array would end at the
    // first of them, after eight bytes.
    drop({file(QStringLiteral("picture.png"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16))});
    EXPECT_EQ(prompter.script(), u"Kept as it was");
    EXPECT_EQ(prompter.status(), scriptdrop::noText());

    // Cleared so that the sentence checked below can only come from the second drop.
    prompter.setStatus(std::nullopt);
    // Written before the watch: the test's own writing is not the panel's.
    const QUrl huge = file(QStringLiteral("huge.txt"), QByteArray(scriptdrop::largest + 1, 'a'));
    testsupport::LoopWatch watch;
    // One byte over the limit and otherwise plain readable text, so its size alone is what turns
    // it away.
    drop({huge});
    EXPECT_EQ(prompter.script(), u"Kept as it was");
    EXPECT_EQ(prompter.status(), scriptdrop::noText());
    EXPECT_TRUE(watch.keptTurning()) << watch.longestPause().count() << " ms";
}

TEST_F(DroppingScripts, ALargeTextIsReadWithoutHoldingUpThePanel) {
    QByteArray text;
    // Grows to at least 5 MiB, which is still accepted, so reading, decoding and joining all
    // really happen while the loop is watched.
    while (text.size() < 5 * 1024 * 1024) {
        text += "We read this aloud, word by word, line by line.\n";
    }
    const QUrl script = file(QStringLiteral("long.txt"), text);
    testsupport::LoopWatch watch;
    drop({script});
    EXPECT_TRUE(prompter.script().startsWith(u"We read this aloud"));
    EXPECT_TRUE(watch.keptTurning()) << watch.longestPause().count() << " ms";
}

TEST_F(DroppingScripts, OutsideScriptModeOrWhenTheHostTakesADeckTheScriptStays) {
    QStringList offered;
    // Answering true means the host has taken the files, so the panel must not read them into the
    // script as well.
    PrompterHost::takeDeck = [&](Prompter&, QStringList paths) {
        offered = paths;
        return true;
    };
    const QUrl deck = file(QStringLiteral("deck.txt"), "Slides");
    model.take({deck});
    EXPECT_EQ(offered, QStringList{deck.toLocalFile()});
    EXPECT_EQ(model.frame().value("dropOpacity").toDouble(), 1);
    // Gives a read that was wrongly started the chance to arrive before the script is checked.
    testsupport::drainEvents();
    EXPECT_TRUE(prompter.script().isEmpty());

    PrompterHost::takeDeck = nullptr;
    prompter.setMode(PrompterMode::meeting);
    // The drop helper can't serve here: it waits for dropRead, and in a meeting that signal must
    // not come.
    QSignalSpy read(&model, &PrompterViewModel::dropRead);
    model.take({deck});
    testsupport::drainEvents();
    EXPECT_EQ(read.size(), 0);
    EXPECT_TRUE(prompter.script().isEmpty());
}
