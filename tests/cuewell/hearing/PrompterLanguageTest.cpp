/*
 * Checks how language identifiers are read, chosen, named and matched with what a recogniser
 * answers. An identifier is reduced to a language code, and a wish from the user or the system is
 * settled on one entry of a list by region and script. The choice among guesses is tested with a
 * fake recogniser, so that only the rule is at work, and then with the real one. The tests share
 * no changing state and can run in any order.
 */
#include "Cuewell/hearing/PrompterLanguage.h"

#include <QHash>

#include <gtest/gtest.h>

using platform::LanguageHypothesis;

namespace {

// A recogniser that gives fixed guesses, to test the choice among them.
class FixedGuesses : public platform::LanguageRecognizer {
public:
    explicit FixedGuesses(QList<LanguageHypothesis> guesses) : guesses_(std::move(guesses)) {}
    // Keeps the order it was given, so the guesses must be listed with the likeliest first, and
    // ignores the languages asked for. An empty text gives nothing, whatever the guesses are.
    QList<LanguageHypothesis> hypotheses(const QString& text, int maximum, const QStringList&) const override {
        return text.isEmpty() ? QList<LanguageHypothesis>{} : guesses_.mid(0, maximum);
    }

private:
    QList<LanguageHypothesis> guesses_;
};

const QStringList englishTurkish{QStringLiteral("en-US"), QStringLiteral("tr-TR")};

}  // namespace

TEST(PrompterLanguageTest, CodeIsTheLowerCaseLanguageOfEitherForm) {
    // Region, case and separator all go: PT_br and pt-BR give the same code. The three letters of
    // yue stay whole, so the code cannot be had by cutting after two.
    EXPECT_EQ(PrompterLanguage::code(QStringLiteral("pt-BR")), QStringLiteral("pt"));
    EXPECT_EQ(PrompterLanguage::code(QStringLiteral("PT_br")), QStringLiteral("pt"));
    EXPECT_EQ(PrompterLanguage::code(QStringLiteral("yue-CN")), QStringLiteral("yue"));
    EXPECT_EQ(PrompterLanguage::code(QStringLiteral("EN")), QStringLiteral("en"));
    EXPECT_EQ(PrompterLanguage::code(QString()), QString());
}

TEST(PrompterLanguageTest, TheListIsSortedHyphenFormAndKeepsEveryCallLanguage) {
    const QStringList& all = PrompterLanguage::all();
    // Comparing with a sorted copy ties the list to QString's own order, so an entry added out of
    // place fails here.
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
        // The empty region leaves best with the language alone, so each of these needs at least
        // one entry in the list.
        EXPECT_TRUE(PrompterLanguage::best(QString::fromLatin1(code), QString()).has_value()) << code;
    }
}

TEST(PrompterLanguageTest, BestPicksTheRegionOfTheIdentifierThenTheUserThenHome) {
    struct Case {
        const char* identifier;
        const char* region;
        std::optional<QString> best;
    };
    // Each row is an identifier, the user's region and the answer. A region in the identifier wins
    // over the user's: en-IN stays so in GB. Otherwise the user's region is tried, so de in CH
    // gives de-CH, and where that finds no entry the home region serves, so en in DE gives en-US.
    // Chinese differs: the script Hant leads to zh-TW, while plain zh gives zh-CN even for a user
    // in TW. A language without an entry gives nothing.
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
    // Both are English, so the second adds nothing. In the next case sw-KE has no entry and falls
    // out, the rest keep their order, and plain en becomes en-US because no English entry fits TR.
    EXPECT_EQ(PrompterLanguage::system({QStringLiteral("en-GB"), QStringLiteral("en-US")}, QStringLiteral("GB")),
              QStringList{QStringLiteral("en-GB")});
    EXPECT_EQ(PrompterLanguage::system({QStringLiteral("sw-KE"), QStringLiteral("tr-TR"), QStringLiteral("en")},
                                       QStringLiteral("TR")),
              (QStringList{QStringLiteral("tr-TR"), QStringLiteral("en-US")}));
}

// The numbers decide here, as the fake looks at the text only to see whether it is empty. German
// at 0.9 is clear and wins over known English at 0.1; at 0.6 it is not, and English is taken with
// 0.3, half as likely. The bar lies between 0.6 and 0.9, and a change that moves it past either
// fails here.
TEST(PrompterLanguageTest, OfPrefersAKnownLanguageUnlessAnotherIsClear) {
    // The top guess is a known language.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("merhaba"), englishTurkish, FixedGuesses({{"tr", 0.95}})),
              QStringLiteral("tr-TR"));
    // A clear other language: its best identifier, outside the known ones.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("guten"), englishTurkish, FixedGuesses({{"de", 0.9}, {"en", 0.1}})),
              QStringLiteral("de-DE"));
    // A doubtful top guess: the first known language among the rest.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("guten"), englishTurkish,
                                   FixedGuesses({{"de", 0.6}, {"en", 0.3}, {"tr", 0.1}})),
              QStringLiteral("en-US"));
    // Chinese tags give the matching Chinese identifier.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("你好"), englishTurkish, FixedGuesses({{"zh-Hant", 0.9}})),
              QStringLiteral("zh-TW"));
    // An empty text has no language: the answer is nothing, and not the first of the known ones.
    EXPECT_EQ(PrompterLanguage::of(QString(), englishTurkish, FixedGuesses({{"tr", 0.9}})), std::nullopt);
}

TEST(PrompterLanguageTest, OfWithTheRealRecognizer) {
    // No recogniser is passed, so the default one reads the sentence.
    EXPECT_EQ(PrompterLanguage::of(QStringLiteral("Yarın sabah toplantıda bütçeyi ve yeni projeleri konuşacağız."),
                                   englishTurkish),
              QStringLiteral("tr-TR"));
    EXPECT_EQ(PrompterLanguage::of(QString(), englishTurkish), std::nullopt);
}

TEST(PrompterLanguageTest, NamesInEnglishAndInTheLanguageItself) {
    // The region is left out of a name, except for Chinese, where it tells the entries apart. An
    // identifier that names no language comes back unchanged, so there is still something to show.
    EXPECT_EQ(PrompterLanguage::name(QStringLiteral("fr-CA")), QStringLiteral("French"));
    EXPECT_EQ(PrompterLanguage::name(QStringLiteral("zh-TW")), QStringLiteral("Chinese (Taiwan)"));
    EXPECT_EQ(PrompterLanguage::name(QStringLiteral("nb-NO")), QStringLiteral("Norwegian Bokmål"));
    EXPECT_EQ(PrompterLanguage::name(QStringLiteral("xx-YY")), QStringLiteral("xx-YY"));
    // The Chinese languages are named with their region, in their own words too.
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("zh-TW"), false), QStringLiteral("中文（台灣）"));
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("tr-TR"), false), QStringLiteral("Türkçe"));
    // The flag adds the region in brackets for a language that is otherwise named without it.
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("tr-TR"), true), QStringLiteral("Türkçe (Türkiye)"));
    // The first letter is raised, as French writes its own name in lower case.
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("fr-FR"), false), QStringLiteral("Français"));
    EXPECT_EQ(PrompterLanguage::native(QStringLiteral("xx-YY"), true), QStringLiteral("xx-YY"));
}

// ICU leaves a result that just fills its buffer without a terminating zero;
// a tag of 157 characters made the name lookup read past it (the sanitizers
// see it). Such a text is no language identifier and names itself.
TEST(PrompterLanguageTest, AnOverlongTagIsNoLanguageAndReadsNothingPastItsBuffer) {
    for (const qsizetype length : {qsizetype(64), qsizetype(65), qsizetype(156), qsizetype(157), qsizetype(400)}) {
        QString tag = QStringLiteral("en");
        // Grows the tag by nine characters at a time and then cuts it to the exact length: for 157
        // it goes from 155 to 164 and is cut back. Eight letters is the longest part BCP 47
        // allows, so the tag is not refused for its first long part.
        while (tag.size() < length) {
            tag += QStringLiteral("-abcdefgh");
        }
        tag.truncate(length);
        SCOPED_TRACE(length);
        // Which name comes back does not matter here, only that there is one; a read past the
        // buffer shows in the sanitizers and not in the value.
        EXPECT_FALSE(PrompterLanguage::native(tag, true).isEmpty());
        EXPECT_FALSE(PrompterLanguage::name(tag).isEmpty());
    }
    // Three characters and 154 make 157 again, this time with a single part far too long to be
    // valid.
    const QString overlong = QStringLiteral("en-") + QString(154, u'x');
    EXPECT_EQ(PrompterLanguage::native(overlong, false), overlong);
}

TEST(PrompterLanguageTest, OnDeviceHearingNeedsAnInstalledModel) {
    // A true onDevice and an empty problem both say that a language can be heard. The two must
    // agree, so a language without a model needs false from the one and a text from the other.
    EXPECT_TRUE(PrompterLanguage::onDevice(QStringLiteral("en-US")));
    EXPECT_TRUE(PrompterLanguage::onDeviceProblem(QStringLiteral("en-GB")).isEmpty());
    EXPECT_FALSE(PrompterLanguage::onDevice(QStringLiteral("tr-TR")));
    const QString problem = PrompterLanguage::onDeviceProblem(QStringLiteral("tr-TR"));
    // Only the start is compared, with the English name of the language in it. The rest may be
    // reworded, though LiveTranscriberTest expects it to mention ElevenLabs.
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Turkish can't be heard on this computer"))) << problem.toStdString();
}

// Phrases are keyed by code, so all regions of a language share one. An entry for zh-TW is thus
// checked with the simplified sentence under zh, and wuu has the very same sentence, so the tags
// of both must take in whatever the recogniser calls that text. A new language in the list needs a
// phrase here too.
TEST(PrompterLanguageTest, TheRecognizersTagsAreThoseOfEveryCallLanguage) {
    // A few sentences in each call language, read by the real recogniser:
    // what it answers must be one of the tags the language is asked for by.
    const QHash<QString, QString> phrases{
        {"ar", "نحن سعداء جدا بلقائكم اليوم ونريد أن نتحدث عن خطة العمل للأشهر القادمة"},
        {"ca", "Estem molt contents de veure-us avui i volem parlar del pla de treball per als propers mesos"},
        {"cs", "Jsme velmi rádi, že vás dnes vidíme, a chceme mluvit o pracovním plánu na příští měsíce"},
        {"da", "Vi er meget glade for at se jer i dag, og vi vil gerne tale om arbejdsplanen for de kommende måneder"},
        {"de",
         "Wir freuen uns sehr, Sie heute zu sehen, und möchten über den Arbeitsplan der nächsten Monate sprechen"},
        {"el", "Είμαστε πολύ χαρούμενοι που σας βλέπουμε σήμερα και θέλουμε να μιλήσουμε για το σχέδιο εργασίας"},
        {"en",
         "We are very happy to see you today and we would like to talk about the work plan for the coming months"},
        {"es", "Estamos muy contentos de verles hoy y queremos hablar del plan de trabajo para los próximos meses"},
        {"fi",
         "Olemme erittäin iloisia nähdessämme teidät tänään ja haluamme puhua tulevien kuukausien työsuunnitelmasta"},
        {"fr", "Nous sommes très heureux de vous voir aujourd'hui et nous voulons parler du plan de travail des "
               "prochains mois"},
        {"he", "אנחנו שמחים מאוד לראות אתכם היום ורוצים לדבר על תוכנית העבודה לחודשים הקרובים"},
        {"hi", "आज आपसे मिलकर हमें बहुत खुशी हुई और हम आने वाले महीनों की कार्य योजना के बारे में बात करना चाहते हैं"},
        {"hr",
         "Naša obitelj ovaj tjedan putuje zrakoplovom na sveučilište, a tisuću kuna smo potrošili na kruh i kavu"},
        {"hu", "Nagyon örülünk, hogy ma láthatjuk önöket, és szeretnénk beszélni a következő hónapok munkatervéről"},
        {"id",
         "Kami tidak bisa datang ke kantor sekarang karena mobil kami rusak dan uangnya belum cukup untuk diperbaiki"},
        {"it", "Siamo molto felici di vedervi oggi e vogliamo parlare del piano di lavoro per i prossimi mesi"},
        {"ja", "本日はお会いできてとても嬉しいです。これからの数か月の作業計画についてお話ししたいと思います。"},
        {"ko", "오늘 만나 뵙게 되어 정말 기쁩니다. 앞으로 몇 달 동안의 업무 계획에 대해 이야기하고 싶습니다."},
        {"ms", "Kami sangat gembira dapat berjumpa dengan anda hari ini dan ingin berbincang tentang pelan kerja bulan "
               "hadapan"},
        {"nb",
         "Vi er veldig glade for å se dere i dag, og vi vil gjerne snakke om arbeidsplanen for de neste månedene"},
        {"nl",
         "We zijn erg blij u vandaag te zien en we willen graag praten over het werkplan voor de komende maanden"},
        {"pl",
         "Bardzo się cieszymy, że możemy się dziś spotkać, i chcemy porozmawiać o planie pracy na kolejne miesiące"},
        {"pt",
         "Estamos muito felizes por vos ver hoje e queremos falar sobre o plano de trabalho para os próximos meses"},
        {"ro",
         "Suntem foarte bucuroși să vă vedem astăzi și dorim să vorbim despre planul de lucru pentru lunile următoare"},
        {"ru", "Мы очень рады видеть вас сегодня и хотим поговорить о плане работы на ближайшие месяцы"},
        {"sk", "Sme veľmi radi, že vás dnes vidíme, a chceme sa porozprávať o pracovnom pláne na nasledujúce mesiace"},
        {"sv", "Vi är mycket glada att se er i dag och vill gärna prata om arbetsplanen för de kommande månaderna"},
        {"th", "เรายินดีมากที่ได้พบคุณในวันนี้และอยากพูดคุยเกี่ยวกับแผนงานสำหรับเดือนหน้า"},
        {"tr",
         "Bugün sizi gördüğümüz için çok mutluyuz ve önümüzdeki ayların çalışma planı hakkında konuşmak istiyoruz"},
        {"uk", "Ми дуже раді бачити вас сьогодні і хочемо поговорити про план роботи на найближчі місяці"},
        {"vi", "Chúng tôi rất vui được gặp các bạn hôm nay và muốn nói về kế hoạch làm việc trong những tháng tới"},
        {"wuu", "我们今天非常高兴见到大家，想谈一谈接下来几个月的工作计划和安排"},
        {"yue", "我們今日好開心見到大家，想講下之後幾個月嘅工作計劃同安排"},
        {"zh", "我们今天非常高兴见到大家，想谈一谈接下来几个月的工作计划和安排"},
    };
    const auto& recognizer = platform::LanguageRecognizer::standard();
    for (const QString& identifier : PrompterLanguage::all()) {
        SCOPED_TRACE(identifier.toStdString());
        const QString language = PrompterLanguage::code(identifier);
        // Stops at the first language without a phrase, as reading an empty text would say nothing
        // about its tags.
        ASSERT_TRUE(phrases.contains(language)) << "a call language without a phrase to check it with";
        // No languages are suggested to the recogniser, so the answer is its own. Of up to four
        // guesses only the first has to match.
        const auto hypotheses = recognizer.hypotheses(phrases.value(language), 4);
        ASSERT_FALSE(hypotheses.isEmpty());
        EXPECT_TRUE(PrompterLanguage::tags(identifier).contains(hypotheses.first().language))
            << hypotheses.first().language.toStdString() << " is not among "
            << PrompterLanguage::tags(identifier).join(u',').toStdString();
    }
    // no-NO is asked for by nb alone, in line with best, which turns it into nb-NO.
    EXPECT_EQ(PrompterLanguage::tags(QStringLiteral("no-NO")), QStringList{QStringLiteral("nb")});
}
