/*
 * Drives a Prompter through its setters and checks what comes back as values, signals and derived
 * sizes or captions, with no session started and no event loop run. The fixture gives each test
 * its own settings store in a temporary folder, so what one test stores can't reach the next. A
 * Prompter takes its stored settings in when it is built, which is why tests that need one write
 * it first. The last two groups need neither fixture nor Prompter: they check how a reply's text
 * is split and how a kind's word is read.
 */
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Platform/defaults/Defaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class PrompterTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Must stay declared after the folder: members are built in order of declaration, and this one
    // asks the folder for its path.
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
};

TEST_F(PrompterTest, ANewControllerStartsFromTheDocumentedValues) {
    // Both values are stored before the prompter is built and show up below as pinned() and
    // whoIAm(). The other expectations are what an empty store gives.
    defaults.set(QStringLiteral("prompter.pinnedBottom"), true);
    defaults.set(QStringLiteral("prompter.whoIAm"), QStringLiteral("I sell boats."));
    Prompter prompter(defaults);
    EXPECT_EQ(prompter.mode(), PrompterMode::meeting);
    EXPECT_EQ(prompter.model(), PrompterModel::sonnet);
    EXPECT_TRUE(prompter.listen());
    EXPECT_TRUE(prompter.watch());
    EXPECT_FALSE(prompter.instant());
    EXPECT_FALSE(prompter.focus());
    EXPECT_EQ(prompter.engine(), HearingEngine::apple);
    EXPECT_EQ(prompter.language(), QStringLiteral("en-US"));
    EXPECT_EQ(prompter.spoken(), QStringLiteral("en-US"));
    EXPECT_TRUE(prompter.answersInTalk());
    EXPECT_EQ(prompter.top(), 32);
    EXPECT_EQ(prompter.notchWidth(), 190);
    EXPECT_EQ(prompter.placement(), PrompterPlacement::notch);
    EXPECT_TRUE(prompter.pinned());
    EXPECT_EQ(prompter.whoIAm(), QStringLiteral("I sell boats."));
    // Compared with the host's own pair rather than with fixed codes, so this holds whatever
    // languages the host has.
    EXPECT_EQ(prompter.mine(), PrompterHost::languages.mine);
    EXPECT_EQ(prompter.other(), PrompterHost::languages.other);
    EXPECT_EQ(prompter.panel(), nullptr);
}

// Each row writes a property twice with one value, then once with another:
// only the first and the last write may notify.
TEST_F(PrompterTest, APropertyNotifiesOnlyWhenItsValueReallyChanges) {
    Prompter prompter(defaults);
    const PrompterLine line = PrompterLine::make(QStringLiteral("Them: hello"), PrompterKind::note);
    // A copy keeps the id that make gave. A second call to make could give another id, and the row
    // would then no longer prove that the words read count in the comparison.
    PrompterLine readFurther = line;
    readFurther.read = 1;
    struct Row {
        const char* name;
        // The signal is kept as text so that rows for different signals fit one type. QSignalSpy
        // looks it up at run time: a misspelt name still compiles, but its spy counts nothing and
        // the row fails at the first count.
        const char* signal;
        std::function<void()> first;
        std::function<void()> other;
    };
    // The rows share one prompter, so each starts from what the earlier ones left. A row's first
    // value must differ from the value the property has by then, or its first write would be
    // silent: listen starts out true, so its row begins with false, while focus starts out false
    // and begins with true.
    const QList<Row> rows = {
        {"active", SIGNAL(activeChanged()), [&] { prompter.setActive(true); }, [&] { prompter.setActive(false); }},
        {"starting", SIGNAL(startingChanged()), [&] { prompter.setStarting(true); },
         [&] { prompter.setStarting(false); }},
        {"running", SIGNAL(runningChanged()), [&] { prompter.setRunning(PrompterModel::opus); },
         [&] { prompter.setRunning(std::nullopt); }},
        {"spoken", SIGNAL(spokenChanged()), [&] { prompter.setSpoken(QStringLiteral("tr-TR")); },
         [&] { prompter.setSpoken(QStringLiteral("en-US")); }},
        {"whoIAm", SIGNAL(whoIAmChanged()), [&] { prompter.setWhoIAm(QStringLiteral("A designer.")); },
         [&] { prompter.setWhoIAm(QString()); }},
        {"focus", SIGNAL(focusChanged()), [&] { prompter.setFocus(true); }, [&] { prompter.setFocus(false); }},
        {"listen", SIGNAL(listenChanged()), [&] { prompter.setListen(false); }, [&] { prompter.setListen(true); }},
        {"status", SIGNAL(statusChanged()), [&] { prompter.setStatus(QStringLiteral("Starting…")); },
         [&] { prompter.setStatus(std::nullopt); }},
        {"lines", SIGNAL(linesChanged()), [&] { prompter.setLines({line}); },
         // Same id and text, one more word said: a different line.
         [&] { prompter.setLines({readFurther}); }},
        {"briefs", SIGNAL(briefsChanged()), [&] { prompter.setBriefs({QStringLiteral("a")}); },
         [&] { prompter.setBriefs({}); }},
        {"stage", SIGNAL(stageChanged()), [&] { prompter.setStage(line.id); },
         [&] { prompter.setStage(std::nullopt); }},
        {"micLevel", SIGNAL(micLevelChanged()), [&] { prompter.setMicLevel(0.5f); },
         [&] { prompter.setMicLevel(0.25f); }},
        {"open", SIGNAL(openChanged()), [&] { prompter.setOpen(Prompter::Side::left); },
         [&] { prompter.setOpen(Prompter::Side::right); }},
        {"water", SIGNAL(waterChanged()), [&] { prompter.setWater(QPointF(4, 5)); },
         [&] { prompter.setWater(std::nullopt); }},
        {"signInNeeded", SIGNAL(signInNeededChanged()), [&] { prompter.setSignInNeeded(ProviderKind::claude); },
         [&] { prompter.setSignInNeeded(ProviderKind::gemini); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so notifications caused by earlier rows are not counted.
        QSignalSpy spy(&prompter, row.signal);
        row.first();
        row.first();
        EXPECT_EQ(spy.count(), 1);
        row.other();
        EXPECT_EQ(spy.count(), 2);
    }
}

TEST_F(PrompterTest, AnAbsentOptionalWrittenAgainIsSilent) {
    Prompter prompter(defaults);
    // Written once before the spy exists, so the test doesn't depend on the status a new prompter
    // starts with.
    prompter.setStatus(std::nullopt);
    QSignalSpy status(&prompter, &Prompter::statusChanged);
    prompter.setStatus(std::nullopt);
    EXPECT_EQ(status.count(), 0);
}

TEST_F(PrompterTest, AChangeOfModelClearsTheSignInNotice) {
    Prompter prompter(defaults);
    prompter.setSignInNeeded(ProviderKind::antigravity);
    QSignalSpy model(&prompter, &Prompter::modelChanged);
    // Sonnet is already the model of a new prompter, so this is no change: nothing is notified and
    // the notice stays. Only the move to another model below clears it.
    prompter.setModel(PrompterModel::sonnet);
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(prompter.signInNeeded(), ProviderKind::antigravity);
    prompter.setModel(PrompterModel::gemini);
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(prompter.signInNeeded(), std::nullopt);
}

TEST_F(PrompterTest, TheCallKeepsItsNewestSixtyLinesAndTheNewestFortyUnsent) {
    Prompter prompter(defaults);
    for (int i = 1; i <= 61; ++i) {
        prompter.note(QStringLiteral("Them: %1").arg(i));
    }
    // With 61 notes the first falls out of the log, leaving 2 to 61. The unsent list is cut on its
    // own to the last 40, which are 22 to 61. Noting a line adds nothing to the lines on show.
    ASSERT_EQ(prompter.callLog().size(), 60);
    EXPECT_EQ(prompter.callLog().front(), QStringLiteral("Them: 2"));
    EXPECT_EQ(prompter.callLog().back(), QStringLiteral("Them: 61"));
    ASSERT_EQ(prompter.unsent().size(), 40);
    EXPECT_EQ(prompter.unsent().front(), QStringLiteral("Them: 22"));
    EXPECT_TRUE(prompter.lines().isEmpty());
}

TEST_F(PrompterTest, KeepingABriefPutsItFirstOnceAndKeepsTwelve) {
    Prompter prompter(defaults);
    QStringList earlier;
    for (int i = 1; i <= 12; ++i) {
        earlier.append(QStringLiteral("brief %1").arg(i));
    }
    // Takes the place of "brief 6" with the same text as the brief kept below, but with other
    // white space around it, so the two match only once trimmed.
    earlier[5] = QStringLiteral("  pricing call \n");
    prompter.setBriefs(earlier);
    prompter.setBrief(QStringLiteral("\n pricing call  "));
    prompter.keepBrief();
    const QStringList kept = prompter.briefs();
    // The old copy goes and the new one comes first, so 12 - 1 + 1 is still 12 and "brief 12"
    // survives. Had the copy been missed, there would be 13, and the cut to twelve would have
    // dropped "brief 12".
    ASSERT_EQ(kept.size(), 12);
    EXPECT_EQ(kept.front(), QStringLiteral("pricing call"));
    EXPECT_EQ(kept.count(QStringLiteral("pricing call")), 1);
    EXPECT_EQ(kept.back(), QStringLiteral("brief 12"));

    // Nothing is left of this brief after trimming, so keeping it must neither add an empty entry
    // nor reorder the list.
    prompter.setBrief(QStringLiteral(" \n\t"));
    prompter.keepBrief();
    EXPECT_EQ(prompter.briefs(), kept);
}

TEST_F(PrompterTest, TheBriefPlaceholderSaysWhatTheAIAlreadyKnows) {
    // Built while nothing is stored about the user. The second prompter is built after the text is
    // stored, as the setting is read on construction.
    const Prompter stranger(defaults);
    EXPECT_TRUE(stranger.briefAsks().endsWith(QStringLiteral("It's kept for next time.")));
    defaults.set(QStringLiteral("prompter.whoIAm"), QStringLiteral("A designer."));
    const Prompter known(defaults);
    EXPECT_TRUE(known.briefAsks().endsWith(QStringLiteral("Who you are it already knows.")));
}

TEST_F(PrompterTest, TheShownLineStepsBackButNeverBeforeTheFirst) {
    Prompter prompter(defaults);
    QList<PrompterLine> lines;
    for (int i = 0; i < 3; ++i) {
        lines.append(PrompterLine::make(QStringLiteral("line %1").arg(i), PrompterKind::say));
    }
    EXPECT_EQ(prompter.shownLine(), std::nullopt);
    prompter.setLines(lines);
    // Nothing staged: the newest line stands on stage, and is not stepped
    // back from.
    prompter.setBack(1);
    EXPECT_EQ(prompter.shownLine()->id, lines[2].id);
    prompter.setBack(0);
    prompter.setStage(lines[2].id);
    EXPECT_EQ(prompter.shownLine()->id, lines[2].id);
    prompter.setBack(1);
    EXPECT_EQ(prompter.shownLine()->id, lines[1].id);
    // The staged line has index 2, so seven steps back would pass the start; the result stops at
    // index 0.
    prompter.setBack(7);
    EXPECT_EQ(prompter.shownLine()->id, lines[0].id);

    // An id that belongs to no line gives no next line, rather than a wrong one or a crash.
    prompter.setWaiting(QUuid::createUuid());
    EXPECT_EQ(prompter.next(), std::nullopt);
    prompter.setWaiting(lines[1].id);
    EXPECT_EQ(prompter.next()->text, QStringLiteral("line 1"));
}

// The steps build on each other, so their order matters. The body grows from 142 to 238 with the
// explanation underneath, and the strip adds the top of 32 at the notch, 6 when docked and nothing
// as an island. The cut at the notch is 410 - 117 = 293, where 95 is half the notch width of 190;
// docked it is 0, and as an island 350.
TEST_F(PrompterTest, PanelSizesFollowTheSessionAndThePlacement) {
    Prompter prompter(defaults);
    EXPECT_EQ(prompter.body(), 240);
    prompter.setActive(true);
    EXPECT_EQ(prompter.body(), 142);
    prompter.setExplanation(QStringLiteral("They want a discount."));
    EXPECT_EQ(prompter.body(), 142 + 40);
    prompter.setExplainsUnder(true);
    EXPECT_EQ(prompter.body(), 142 + 96);
    EXPECT_EQ(prompter.strip(), 32 + 238);
    EXPECT_EQ(prompter.inset(), 38);
    EXPECT_EQ(prompter.closedSize(), QSizeF(218, 32));
    prompter.setOpen(Prompter::Side::left);
    EXPECT_EQ(prompter.cut(), 410 - (95 + 14 + 8));
    prompter.setDocked(true);
    EXPECT_EQ(prompter.cut(), 0);
    EXPECT_EQ(prompter.strip(), 238 + 6);
    EXPECT_EQ(prompter.closedSize(), QSizeF(218, 8));
    prompter.setDocked(false);
    prompter.setPlacement(PrompterPlacement::island);
    EXPECT_EQ(prompter.strip(), 238);
    EXPECT_EQ(prompter.inset(), 14);
    EXPECT_EQ(prompter.cut(), 410 - 60);
    EXPECT_EQ(prompter.closedSize(), QSizeF(180, 36));
}

TEST_F(PrompterTest, TheLanguageCaptionNamesThePairOrTheLanguage) {
    Prompter prompter(defaults);
    // The caption takes the language codes in the pair's order, so tr-TR and en-US give TR/EN. A
    // fixed language is shown by its name instead.
    prompter.setLanguage(QStringLiteral("auto"));
    EXPECT_EQ(prompter.pair(), (QStringList{QStringLiteral("tr-TR"), QStringLiteral("en-US")}));
    EXPECT_TRUE(prompter.isAuto());
    EXPECT_EQ(prompter.languageTitle(), QStringLiteral("Auto TR/EN"));
    prompter.setLanguage(QStringLiteral("en-US"));
    EXPECT_EQ(prompter.languageTitle(), QStringLiteral("English"));
}

TEST(PrompterExplained, AReplySplitsIntoWantWhyAndSay) {
    struct Case {
        QString text;
        Prompter::Explained parts;
    };
    // Labels match in either case, and curly or straight quotes around the words to say are
    // dropped. Without labels the first line is the want and later lines are joined by spaces into
    // the why, blank lines left out. "WANTS more" stays plain text because no colon follows WANT.
    // An empty reply gives three empty parts.
    const QList<Case> cases = {
        {QStringLiteral("WANT: a lower price\nwhy: budget is tight\nSay: \u201CWe can phase it.\u201D"),
         {QStringLiteral("a lower price"), QStringLiteral("budget is tight"), QStringLiteral("We can phase it.")}},
        {QStringLiteral("They want proof.\n\nIt failed before.\nAgain, twice.\nWANTS more\nSAY: \"Here.\""),
         {QStringLiteral("They want proof."), QStringLiteral("It failed before. Again, twice. WANTS more"),
          QStringLiteral("Here.")}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Prompter::explained(c.text), c.parts);
    }
}

// Unlike the labels of a reply, a kind's word is matched by case, and a word that doesn't match
// gives no kind instead of a default one.
TEST(PrompterKindRaw, OnlyTheExactWordMakesAKind) {
    EXPECT_EQ(prompterkind::fromRawValue(QStringLiteral("say")), PrompterKind::say);
    EXPECT_EQ(prompterkind::fromRawValue(QStringLiteral("SAY")), std::nullopt);
    EXPECT_EQ(prompterkind::fromRawValue(QString()), std::nullopt);
    EXPECT_EQ(prompterkind::rawValue(PrompterKind::explain), QStringLiteral("explain"));
}

}  // namespace
