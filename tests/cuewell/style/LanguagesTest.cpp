// The languages section: the own-language swap, the second language's
// clearing and "auto", the list's order and search, the button's label,
// and the note on where speech is turned into words.

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/views/LanguageList.h"
#include "Cuewell/style/views/LanguagesModel.h"
#include "Platform/defaults/Defaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test a Prompter whose settings live in a temporary folder. The order of the members
// matters: the defaults need the folder's path and the prompter needs the defaults, and they are
// destroyed in the reverse order.
class LanguagesTest : public testing::Test {
protected:
    void SetUp() override {
        prompter.restore();
        // Every test starts with English (US) as the own language and no second one. Checks
        // further down, such as the marked entry in the list, rely on that.
        prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
    }
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.ini"))};
    Prompter prompter{defaults};
};

}  // namespace

TEST_F(LanguagesTest, PicksFollowTheSwapClearAndAutoRules) {
    LanguagesModel languages(prompter);
    // With a second language the call's language becomes "auto". The next pick takes that second
    // language as the own one, which swaps the two instead of leaving tr-TR in both places.
    languages.chooseOther("tr-TR");
    EXPECT_EQ(prompter.language(), "auto");
    languages.chooseMine("tr-TR");
    EXPECT_EQ(prompter.mine(), "tr-TR");
    EXPECT_EQ(prompter.other(), "en-US") << "the two were not swapped";
    // German is neither of the two, so it replaces only the own language and en-US stays second.
    languages.chooseMine("de-DE");
    EXPECT_EQ(prompter.mine(), "de-DE");
    EXPECT_EQ(prompter.other(), "en-US");
    // Switched on here so that the clearing below has something to reset.
    languages.setCuesMine(true);
    EXPECT_TRUE(prompter.cuesMine());
    EXPECT_TRUE(languages.face().value("showsCues").toBool());
    EXPECT_EQ(languages.face().value("cues").toMap().value("title").toString(), "Show my cues in Deutsch");
    // A second language of the own language is no second language.
    languages.chooseOther("de-AT");
    // de-AT and de-DE share the language and differ only in region. The pick therefore clears the
    // second language, switches the cues off with it, and takes the call's language from "auto"
    // back to de-DE.
    EXPECT_EQ(prompter.other(), std::nullopt);
    EXPECT_FALSE(prompter.cuesMine());
    EXPECT_EQ(prompter.language(), "de-DE");
    EXPECT_EQ(languages.face().value("other").toMap().value("label").toString(), "Just the one");
    EXPECT_FALSE(languages.face().value("showsCues").toBool());
    // A real second language goes in first, so that the null string after it, the "Just the one"
    // pick, is seen to clear it.
    languages.chooseOther("fr-FR");
    languages.chooseOther(QString());
    EXPECT_EQ(prompter.other(), std::nullopt);
    // The pick has to reach the stored settings too, not just the prompter in memory.
    EXPECT_EQ(defaults.string("prompter.mine"), "de-DE");
}

TEST_F(LanguagesTest, TheListIsSearchedByEitherNameWithoutCaseOrDiacritics) {
    // The queries cover a part of the English name, the native name without its diacritics,
    // capitals, and spaces or a tab around the word.
    for (const char* query : {"Turk", "turkce", "TÜRKÇE", "  Turkce\t"}) {
        SCOPED_TRACE(query);
        EXPECT_TRUE(LanguageList::rows(QString::fromUtf8(query), {}).contains("tr-TR"));
    }
    // A search that filtered nothing would also pass the loop above, so the result has to be
    // shorter than the full list.
    EXPECT_TRUE(LanguageList::rows("Turk", {}).size() < PrompterLanguage::all().size());
    EXPECT_TRUE(LanguageList::rows("qqqq", {}).isEmpty());
    // Only spaces: everything, the preferred languages first.
    const QStringList spaces = LanguageList::rows("   ", {"tr-TR", "en-US"});
    EXPECT_EQ(spaces.size(), PrompterLanguage::all().size());
    EXPECT_EQ(spaces.mid(0, 2), (QStringList{"tr-TR", "en-US"}));
    // The "Just the one" row belongs to an untouched search field. Three spaces filter nothing,
    // yet they count as typed text and hide the row.
    EXPECT_TRUE(LanguageList::showsNone(QString()));
    EXPECT_FALSE(LanguageList::showsNone("   "));

    LanguagesModel languages(prompter);
    // The row needs both an empty query and `true` as the second argument; each of the three
    // checks changes one of these.
    EXPECT_NE(languages.entries("   ", true).first().toMap().value("name").toString(), "Just the one");
    EXPECT_EQ(languages.entries(QString(), true).first().toMap().value("name").toString(), "Just the one");
    EXPECT_TRUE(languages.entries(QString(), false).first().toMap().value("name").toString() != "Just the one");
    EXPECT_EQ(languages.firstMatch("Turk"), "tr-TR");
    EXPECT_EQ(languages.firstMatch("qqqq"), "");
    // The chosen entry is marked.
    for (const QVariant& entry : languages.entries("English", false)) {
        // en-US is the own language from SetUp. Other regions of English match the query too and
        // must stay unmarked.
        EXPECT_EQ(entry.toMap().value("on").toBool(), entry.toMap().value("id") == "en-US");
    }
}

// The second argument is the text for no language. "Choose" stands in when that is empty as well.
TEST_F(LanguagesTest, TheButtonNamesARegionOnlyWhereItTellsLanguagesApart) {
    EXPECT_EQ(LanguageList::label(QString(), QString()), "Choose");
    EXPECT_EQ(LanguageList::label(QString(), "Just the one"), "Just the one");
    EXPECT_EQ(LanguageList::label("tr-TR", QString()), "Türkçe");
    EXPECT_EQ(LanguageList::label("en-GB", QString()), PrompterLanguage::native("en-GB", true));
    // Makes sure that the two forms of the name differ, since otherwise the check above could not
    // tell whether the region is shown.
    EXPECT_NE(LanguageList::label("en-GB", QString()), PrompterLanguage::native("en-GB", false));
}

TEST_F(LanguagesTest, TheNoteSaysWhereSpeechIsTurnedIntoWords) {
    struct Case {
        const char* name;
        QStringList withModel;
        bool together;
        std::optional<QString> other;
        bool elevenKey;
        QString symbol;
        QString note;
    };
    const QString here = "Your speech is turned into words on this computer.";
    // Begins with a space because it is appended to `here` as a second sentence.
    const QString apart = " This computer can't listen for these two at once; pick the call's language in the "
                          "prompter before you start.";
    // The own language is en-US in all cases. The lock shows when each language in use has a
    // model, and the info symbol as soon as one lacks it. `together` changes the note only when
    // there are two languages.
    const Case cases[] = {
        {"one language heard here", {"en-US"}, true, std::nullopt, false, "lock.fill", here},
        {"two, both here, heard together", {"en-US", "tr-TR"}, true, "tr-TR", false, "lock.fill", here},
        {"two, both here, not together", {"en-US", "tr-TR"}, false, "tr-TR", false, "lock.fill", here + apart},
        {"one language, never the two-language sentence", {"en-US"}, false, std::nullopt, false, "lock.fill", here},
        {"Turkish missing",
         {"en-US"},
         true,
         "tr-TR",
         false,
         "info.circle",
         "This computer has no speech model for Türkçe, so that speech isn't heard in calls. Add an ElevenLabs key "
         "to hear it through the cloud transcriber."},
        {"both missing, with a key",
         {},
         true,
         "tr-TR",
         true,
         "info.circle",
         "This computer has no speech model for English and Türkçe, so in calls ElevenLabs turns that speech into "
         "words with your key."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompter is shared by all cases, so both the key and the languages are set anew in
        // every round.
        prompter.setHasElevenKey(c.elevenKey);
        LanguagesModel languages(prompter);
        // The case's own answers replace the lookups, so the result does not depend on the speech
        // models of the machine that runs the test.
        languages.hasModel = [&](const QString& language) { return c.withModel.contains(language); };
        languages.together = [&](const QStringList&) { return c.together; };
        prompter.setLanguages("en-US", c.other);
        // Comes after the lookups and the languages are in place, because the note is made from
        // both.
        languages.check();
        EXPECT_EQ(languages.face().value("noteSymbol").toString(), c.symbol);
        EXPECT_EQ(languages.face().value("note").toString(), c.note);
    }
}
