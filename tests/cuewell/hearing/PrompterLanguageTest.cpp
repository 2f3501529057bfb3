#include "Cuewell/hearing/PrompterLanguage.h"

#include <gtest/gtest.h>

using platform::LanguageHypothesis;

namespace {

// A recogniser that gives fixed guesses, to test the choice among them.
class FixedGuesses : public platform::LanguageRecognizer {
public:
    explicit FixedGuesses(QList<LanguageHypothesis> guesses) : guesses_(std::move(guesses)) {}
    QList<LanguageHypothesis> hypotheses(const QString& text, int maximum, const QStringList&) const override {
        return text.isEmpty() ? QList<LanguageHypothesis>{} : guesses_.mid(0, maximum);
    }

private:
    QList<LanguageHypothesis> guesses_;
};

const QStringList kEnglishTurkish{QStringLiteral("en-US"), QStringLiteral("tr-TR")};

}  // namespace

TEST(PrompterLanguageTest, CodeIsTheLowerCaseLanguageOfEitherForm) {
    EXPECT_EQ(PrompterLanguage::code(QStringLiteral("pt-BR")), QStringLiteral("pt"));
    EXPECT_EQ(PrompterLanguage::code(QStringLiteral("PT_br")), QStringLiteral("pt"));
    EXPECT_EQ(PrompterLanguage::code(QStringLiteral("yue-CN")), QStringLiteral("yue"));
    EXPECT_EQ(PrompterLanguage::code(QStringLiteral("EN")), QStringLiteral("en"));
    EXPECT_EQ(PrompterLanguage::code(QString()), QString());
}

TEST(PrompterLanguageTest, TheListIsSortedHyphenFormAndKeepsEveryCallLanguage) {
    const QStringList& all = PrompterLanguage::all();
    QStringList sorted = all;
    sorted.sort();
    EXPECT_EQ(all, sorted);
    for (const QString& identifier : all) {
        EXPECT_FALSE(identifier.contains(u'_')) << identifier.toStdString();
        EXPECT_FALSE(identifier.contains(QStringLiteral("translit")));
        EXPECT_NE(identifier, QStringLiteral("hi-Latn"));
    }
    // Every language whose questions and numbers the prompter knows.
    for (const char* code : {"en", "tr", "es", "fr", "de", "it", "pt", "nl", "da", "nb", "sv", "fi", "pl", "cs",
                             "sk", "ro", "hu", "ru", "uk", "el", "ar", "he", "hi", "id", "ko", "zh", "ja", "th"}) {
        EXPECT_TRUE(PrompterLanguage::best(QString::fromLatin1(code), QString()).has_value()) << code;
    }
}

TEST(PrompterLanguageTest, BestPicksTheRegionOfTheIdentifierThenTheUserThenHome) {
    struct Case {
        const char* identifier;
        const char* region;
        std::optional<QString> best;
    };
    const Case cases[] = {
        {"en", "GB", QStringLiteral("en-GB")},
        {"en", "DE", QStringLiteral("en-US")},
        {"en-IN", "GB", QStringLiteral("en-IN")},
        {"de", "", QStringLiteral("de-DE")},
        {"de", "CH", QStringLiteral("de-CH")},
        {"pt", "", QStringLiteral("pt-BR")},
        {"no-NO", "", QStringLiteral("nb-NO")},
        {"zh-Hant", "", QStringLiteral("zh-TW")},
        {"zh_HK", "", QStringLiteral("zh-HK")},
        {"zh", "TW", QStringLiteral("zh-CN")},
        {"tr", "US", QStringLiteral("tr-TR")},
        // No region fits: the first of the language.
        {"sv-FI", "", QStringLiteral("sv-SE")},
        {"sw-KE", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrompterLanguage::best(QString::fromLatin1(c.identifier), QString::fromLatin1(c.region)), c.best)
            << c.identifier << " in " << c.region;
    }
}

TEST(PrompterLanguageTest, SystemKeepsOneIdentifierPerLanguageAndDropsUnknownOnes) {
    EXPECT_EQ(PrompterLanguage::system({QStringLiteral("en-GB"), QStringLiteral("en-US")}, QStringLiteral("GB")),
              QStringList{QStringLiteral("en-GB")});
    EXPECT_EQ(PrompterLanguage::system({QStringLiteral("sw-KE"), QStringLiteral("tr-TR"), QStringLiteral("en")},
                                       QStringLiteral("TR")),
              (QStringList{QStringLiteral("tr-TR"), QStringLiteral("en-US")}));
}

TEST(PrompterLanguageTest, OfPrefersAKnownLanguageUnlessAnotherIsClear) {
    // The top guess is a known language.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("merhaba"), kEnglishTurkish, FixedGuesses({{"tr", 0.95}})),
              QStringLiteral("tr-TR"));
    // A clear other language: its best identifier, outside the known ones.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("guten"), kEnglishTurkish, FixedGuesses({{"de", 0.9}, {"en", 0.1}})),
              QStringLiteral("de-DE"));
    // A doubtful top guess: the first known language among the rest.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("guten"), kEnglishTurkish,
                                   FixedGuesses({{"de", 0.6}, {"en", 0.3}, {"tr", 0.1}})),
              QStringLiteral("en-US"));
    // Chinese tags give the matching Chinese identifier.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("你好"), kEnglishTurkish, FixedGuesses({{"zh-Hant", 0.9}})),
              QStringLiteral("zh-TW"));
    EXPECT_EQ(PrompterLanguage::of(QString(), kEnglishTurkish, FixedGuesses({{"tr", 0.9}})), std::nullopt);
}

TEST(PrompterLanguageTest, OfWithTheRealRecognizer) {
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("Yarın sabah toplantıda bütçeyi ve yeni projeleri konuşacağız."),
                                   kEnglishTurkish),
              QStringLiteral("tr-TR"));
    EXPECT_EQ(PrompterLanguage::of(QString(), kEnglishTurkish), std::nullopt);
}

TEST(PrompterLanguageTest, NamesInEnglishAndInTheLanguageItself) {
    EXPECT_EQ(PrompterLanguage::name(QStringLiteral("fr-CA")), QStringLiteral("French"));
    EXPECT_EQ(PrompterLanguage::name(QStringLiteral("zh-TW")), QStringLiteral("Chinese (Taiwan)"));
    EXPECT_EQ(PrompterLanguage::name(QStringLiteral("nb-NO")), QStringLiteral("Norwegian Bokmål"));
    EXPECT_EQ(PrompterLanguage::name(QStringLiteral("xx-YY")), QStringLiteral("xx-YY"));
    // The Chinese languages are named with their region, in their own words too.
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("zh-TW"), false), QStringLiteral("中文（台灣）"));
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("tr-TR"), false), QStringLiteral("Türkçe"));
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("tr-TR"), true), QStringLiteral("Türkçe (Türkiye)"));
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("fr-FR"), false), QStringLiteral("Français"));
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("xx-YY"), true), QStringLiteral("xx-YY"));
}

// ICU leaves a result that just fills its buffer without a terminating zero;
// a tag of 157 characters made the name lookup read past it (the sanitizers
// see it). Such a text is no language identifier and names itself.
TEST(PrompterLanguageTest, AnOverlongTagIsNoLanguageAndReadsNothingPastItsBuffer) {
    for (const qsizetype length : {qsizetype(64), qsizetype(65), qsizetype(156), qsizetype(157), qsizetype(400)}) {
        QString tag = QStringLiteral("en");
        while (tag.size() < length) {
            tag += QStringLiteral("-abcdefgh");
        }
        tag.truncate(length);
        SCOPED_TRACE(length);
        EXPECT_FALSE(PrompterLanguage::native(tag, true).isEmpty());
        EXPECT_FALSE(PrompterLanguage::name(tag).isEmpty());
    }
    const QString overlong = QStringLiteral("en-") + QString(154, u'x');
    EXPECT_EQ(PrompterLanguage::native(overlong, false), overlong);
}

TEST(PrompterLanguageTest, OnDeviceHearingNeedsAnInstalledModel) {
    EXPECT_TRUE(PrompterLanguage::onDevice(QStringLiteral("en-US")));
    EXPECT_TRUE(PrompterLanguage::onDeviceProblem(QStringLiteral("en-GB")).isEmpty());
    EXPECT_FALSE(PrompterLanguage::onDevice(QStringLiteral("tr-TR")));
    const QString problem = PrompterLanguage::onDeviceProblem(QStringLiteral("tr-TR"));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Turkish can't be heard on this computer"))) << problem.toStdString();
}
