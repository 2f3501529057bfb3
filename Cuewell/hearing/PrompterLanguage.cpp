/*
 * Picks, detects and names speech languages from a fixed table of locale identifiers. Identifiers
 * are reduced to a lower-case language code, and matching works on these codes; the region then
 * decides between entries of one language. Text detection takes the recogniser's guesses, tries
 * the identifiers already known and otherwise falls back on the table. Names come from ICU, and
 * the identifier itself stands in when ICU has none. The methods keep no state beyond two lists
 * built on first use.
 */
#include "Cuewell/hearing/PrompterLanguage.h"

#include "HelvaneKit/text/Graphemes.h"
#include "Platform/speech/SpeechModels.h"

#include <QLocale>
#include <QMap>

#include <unicode/uloc.h>
#include <unicode/ustring.h>

namespace {

// The call languages and regions the app offers.
const char* const supportedLanguages[] = {
    "ar-AE", "ar-SA", "ca-ES", "cs-CZ", "da-DK", "de-AT", "de-CH", "de-DE",  "el-GR",  "en-AE", "en-AU", "en-CA",
    "en-GB", "en-IE", "en-IN", "en-NZ", "en-PH", "en-SA", "en-SG", "en-US",  "en-ZA",  "es-CL", "es-CO", "es-ES",
    "es-MX", "es-US", "fi-FI", "fr-BE", "fr-CA", "fr-CH", "fr-FR", "he-IL",  "hi-IN",  "hr-HR", "hu-HU", "id-ID",
    "it-CH", "it-IT", "ja-JP", "ko-KR", "ms-MY", "nb-NO", "nl-BE", "nl-NL",  "pl-PL",  "pt-BR", "pt-PT", "ro-RO",
    "ru-RU", "sk-SK", "sv-SE", "th-TH", "tr-TR", "uk-UA", "vi-VN", "wuu-CN", "yue-CN", "zh-CN", "zh-HK", "zh-TW",
};

// The region a bare language code stands for when nothing else decides.
const QMap<QString, QString>& home() {
    // Built once, on first use. A language that is not listed gives an empty region, which `best`
    // passes over.
    static const QMap<QString, QString> map{
        {QStringLiteral("en"), QStringLiteral("US")}, {QStringLiteral("es"), QStringLiteral("ES")},
        {QStringLiteral("pt"), QStringLiteral("BR")}, {QStringLiteral("fr"), QStringLiteral("FR")},
        {QStringLiteral("de"), QStringLiteral("DE")}, {QStringLiteral("it"), QStringLiteral("IT")},
        {QStringLiteral("nl"), QStringLiteral("NL")}, {QStringLiteral("ar"), QStringLiteral("SA")},
    };
    return map;
}

// Expects a lower-case code as `code` gives it. Cantonese and Wu count as Chinese here, so they
// too are named with their region and tagged with both scripts.
bool isChinese(const QString& code) {
    return code == u"zh" || code == u"yue" || code == u"wuu";
}

// The subtags of an identifier after the language: a script has four
// letters, a region two letters or three digits.
struct Subtags {
    QString script;
    QString region;
};

Subtags subtagsOf(const QString& identifier) {
    Subtags subtags;
    const QStringList pieces = QString(identifier).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    // Starts after the language, which is piece 0. "zh_hant_tw" gives the script "Hant" and the
    // region "TW".
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString& piece = pieces.at(i);
        // A script counts only before a region, so a four-letter piece later on is ignored; the
        // first script and the first region win.
        if (piece.size() == 4 && subtags.script.isEmpty() && subtags.region.isEmpty()) {
            subtags.script = piece.left(1).toUpper() + piece.mid(1).toLower();
        } else if (subtags.region.isEmpty() &&
                   ((piece.size() == 2 && piece.at(0).isLetter() && piece.at(1).isLetter()) ||
                    (piece.size() == 3 && piece.at(0).isDigit()))) {
            subtags.region = piece.toUpper();
        }
    }
    return subtags;
}

QLocale::Language languageOf(const QString& code) {
    return code.isEmpty() ? QLocale::AnyLanguage : QLocale::codeToLanguage(code);
}

// The language code the locale of an identifier has: the platform's code
// for its language, or the identifier's own first part.
QString localeCode(const QString& identifier) {
    const QString own = PrompterLanguage::code(identifier);
    const QLocale::Language language = languageOf(own);
    // Qt doesn't know each code in the table, so an unknown one keeps its own spelling instead of
    // turning into a code that matches nothing.
    if (language == QLocale::AnyLanguage || language == QLocale::C) {
        return own;
    }
    return QLocale::languageToCode(language);
}

// No language identifier is longer; a longer text is not one.
constexpr qsizetype longestIdentifier = 64;

// ICU's form of an identifier ("zh_Hant_TW"); empty for a text too long to
// be an identifier. ICU fills the buffer without a terminating zero when the
// result just fits, so only the length it returns is read.
QByteArray icuLocale(const QString& identifier) {
    if (identifier.size() > longestIdentifier) {
        return {};
    }
    char canonical[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_forLanguageTag(QString(identifier).replace(u'_', u'-').toUtf8().constData(), canonical,
                                               ULOC_FULLNAME_CAPACITY, nullptr, &status);
    // When ICU refuses the tag, the identifier with underscores is used as it is, so a name can
    // still be looked up for it.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0 ||
        length >= ULOC_FULLNAME_CAPACITY) {
        return QString(identifier).replace(u'-', u'_').toUtf8();
    }
    return QByteArray(canonical, length);
}

// The name of a locale (`whole`: with its script and region) or of its
// language alone, in the words of `displayLocale`; empty when ICU knows no
// name for it (it then gives the code back).
QString displayName(const QString& identifier, const char* displayLocale, bool whole) {
    const QByteArray locale = icuLocale(identifier);
    if (locale.isEmpty()) {
        return {};
    }
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = whole ? uloc_getDisplayName(locale.constData(), displayLocale, buffer, 256, &status)
                                 : uloc_getDisplayLanguage(locale.constData(), displayLocale, buffer, 256, &status);
    // A name of exactly 256 units comes with the not-terminated warning and a longer one with a
    // failure, so both give no name rather than a cut one.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0 || length > 256) {
        return {};
    }
    const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), length);
    const QString language = PrompterLanguage::code(identifier);
    // For a code it can't name, ICU builds the text from the code: "xx-YY" comes out as "xx (YY)",
    // which the test for the code and a space catches.
    if (name.compare(language, Qt::CaseInsensitive) == 0 || name.startsWith(language + u' ') ||
        name.startsWith(language + u'_') || name.compare(QString::fromUtf8(locale), Qt::CaseInsensitive) == 0) {
        return {};
    }
    return name;
}

// The first user-perceived character upper-cased by the rules of the
// locale (a Turkish i becomes İ), the rest unchanged.
QString upperFirst(const QString& text, const QByteArray& locale) {
    // The size is in UTF-16 units, not characters, so an accent stored as a separate mark is
    // upper-cased together with its letter.
    const qsizetype first = Graphemes::first(text).size();
    if (first == 0) {
        return text;
    }
    UChar upper[32];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strToUpper(upper, 32, reinterpret_cast<const UChar*>(text.utf16()), int32_t(first),
                                        locale.constData(), &status);
    if (U_FAILURE(status)) {
        return text;
    }
    // The upper-case form can be longer than what it replaces (ß becomes SS), so the rest is taken
    // from the old text at `first`, not at `length`.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(upper), length) + text.mid(first);
}

}  // namespace

const QStringList& PrompterLanguage::all() {
    static const QStringList list = [] {
        QStringList identifiers;
        for (const char* identifier : supportedLanguages) {
            identifiers.append(QString::fromLatin1(identifier));
        }
        // The order matters beyond display: `best` falls back on the first entry of a language in
        // this list.
        identifiers.sort();
        return identifiers;
    }();
    return list;
}

// Cuts at the first hyphen or underscore and lowers the case; without either, the whole text is
// the code. It does not check that the language exists.
QString PrompterLanguage::code(const QString& identifier) {
    qsizetype end = identifier.size();
    for (qsizetype i = 0; i < identifier.size(); ++i) {
        if (identifier.at(i) == u'-' || identifier.at(i) == u'_') {
            end = i;
            break;
        }
    }
    return identifier.left(end).toLower();
}

QString PrompterLanguage::currentRegion() {
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(territory);
}

std::optional<QString> PrompterLanguage::best(const QString& identifier) {
    return best(identifier, currentRegion());
}

std::optional<QString> PrompterLanguage::best(const QString& identifier, const QString& region) {
    QString language = localeCode(identifier);
    // The table has Norwegian only as "nb-NO", so "no" would find no candidate.
    if (language == u"no") {
        language = QStringLiteral("nb");
    }
    QStringList candidates;
    for (const QString& entry : all()) {
        if (code(entry) == language) {
            candidates.append(entry);
        }
    }
    if (candidates.isEmpty()) {
        return std::nullopt;
    }
    // Chinese is decided by the identifier alone, not by the user's region. The script is tested
    // before Hong Kong, so "zh-Hant-HK" gives "zh-TW" while "zh-HK" stays itself. The tests are
    // case-sensitive.
    if (language == u"zh") {
        if (identifier.contains(QStringLiteral("Hant")) || identifier.contains(QStringLiteral("TW"))) {
            return QStringLiteral("zh-TW");
        }
        if (identifier.contains(QStringLiteral("HK"))) {
            return QStringLiteral("zh-HK");
        }
        return QStringLiteral("zh-CN");
    }
    // The identifier's own region comes first, then the user's, then the home region. "es-AR" for
    // a user in "US" finds no "es-AR" and gives "es-US"; with the user in "GB" it ends at "es-ES".
    for (const QString& wanted : {subtagsOf(identifier).region, region, home().value(language)}) {
        if (wanted.isEmpty()) {
            continue;
        }
        for (const QString& candidate : candidates) {
            if (candidate.endsWith(u'-' + wanted)) {
                return candidate;
            }
        }
    }
    // Reached when none of the three regions has an entry: "da" for a user in "US" has no home
    // region either and gives "da-DK".
    return candidates.first();
}

QStringList PrompterLanguage::system() {
    return system(QLocale::system().uiLanguages(), currentRegion());
}

QStringList PrompterLanguage::system(const QStringList& preferred, const QString& region) {
    QStringList chosen;
    QStringList codes;
    for (const QString& language : preferred) {
        const auto identifier = best(language, region);
        // Repeats are judged by the code of the chosen entry, so "en-GB", "en-US", "fr-FR" gives
        // "en-GB", "fr-FR". An earlier preference therefore hides a later one of the same
        // language, also "zh-TW" and "zh-CN".
        if (!identifier || codes.contains(code(*identifier))) {
            continue;
        }
        chosen.append(*identifier);
        codes.append(code(*identifier));
    }
    return chosen;
}

std::optional<QString> PrompterLanguage::of(const QString& text, const QStringList& known,
                                            const platform::LanguageRecognizer& recognizer) {
    const auto hypotheses = recognizer.hypotheses(text, 6);
    if (hypotheses.isEmpty()) {
        return std::nullopt;
    }
    const auto& top = hypotheses.first();
    // Only the language codes are compared, so when two known identifiers share a language, the
    // one listed first is returned whatever the region of the guess.
    for (const QString& identifier : known) {
        if (code(identifier) == code(top.language)) {
            return identifier;
        }
    }
    // An unsure first guess gives way to a later one that is known. With "en-US" and "tr-TR"
    // known, "az" at 0.5 followed by "tr" gives "tr-TR"; "az" at 0.8 skips this and ends with
    // none, as the table has no "az". The outer loop runs over the guesses, so their order counts
    // before that of the known identifiers.
    if (top.probability < 0.75) {
        for (const auto& hypothesis : hypotheses) {
            for (const QString& identifier : known) {
                if (code(identifier) == code(hypothesis.language)) {
                    return identifier;
                }
            }
        }
    }
    return best(top.language);
}

QStringList PrompterLanguage::tags(const QString& identifier) {
    const QString language = code(identifier);
    if (isChinese(language)) {
        return {QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")};
    }
    if (language == u"no") {
        return {QStringLiteral("nb")};
    }
    return {language};
}

QString PrompterLanguage::name(const QString& identifier) {
    const QString language = code(identifier);
    // Other languages are looked up by their bare code, so neither region nor script gets into the
    // name.
    const QString named =
        isChinese(language) ? displayName(identifier, "en", true) : displayName(language, "en", false);
    return named.isEmpty() ? identifier : named;
}

QString PrompterLanguage::regionalName(const QString& identifier) {
    const QString named = displayName(identifier, "en", true);
    return named.isEmpty() ? identifier : named;
}

QString PrompterLanguage::native(const QString& identifier, bool region) {
    const QString language = code(identifier);
    // The identifier's own locale serves twice: as the language the name is written in and as the
    // rules for its capital letter.
    const QByteArray own = icuLocale(identifier);
    const QString named = region || isChinese(language) ? displayName(identifier, own.constData(), true)
                                                        : displayName(language, own.constData(), false);
    return named.isEmpty() ? identifier : upperFirst(named, own);
}

bool PrompterLanguage::onDevice(const QString& identifier) {
    return platform::SpeechModels::find(identifier).has_value();
}

QString PrompterLanguage::onDeviceProblem(const QString& identifier) {
    if (onDevice(identifier)) {
        return {};
    }
    return QStringLiteral("%1 can't be heard on this computer: there is no on-device speech model for it. "
                          "Add an ElevenLabs key to hear it through the cloud transcriber.")
        .arg(name(identifier));
}
