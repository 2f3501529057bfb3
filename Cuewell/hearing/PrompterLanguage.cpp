#include "Cuewell/hearing/PrompterLanguage.h"

#include "Platform/speech/SpeechModels.h"

#include <QLocale>
#include <QMap>

namespace {

// The call languages and regions the app offers.
const char* const kLanguages[] = {
    "ar-AE", "ar-SA", "ca-ES", "cs-CZ", "da-DK", "de-AT", "de-CH", "de-DE", "el-GR", "en-AE", "en-AU",
    "en-CA", "en-GB", "en-IE", "en-IN", "en-NZ", "en-PH", "en-SA", "en-SG", "en-US", "en-ZA", "es-CL",
    "es-CO", "es-ES", "es-MX", "es-US", "fi-FI", "fr-BE", "fr-CA", "fr-CH", "fr-FR", "he-IL", "hi-IN",
    "hr-HR", "hu-HU", "id-ID", "it-CH", "it-IT", "ja-JP", "ko-KR", "ms-MY", "nb-NO", "nl-BE", "nl-NL",
    "pl-PL", "pt-BR", "pt-PT", "ro-RO", "ru-RU", "sk-SK", "sv-SE", "th-TH", "tr-TR", "uk-UA", "vi-VN",
    "wuu-CN", "yue-CN", "zh-CN", "zh-HK", "zh-TW",
};

// The region a bare language code stands for when nothing else decides.
const QMap<QString, QString>& home() {
    static const QMap<QString, QString> map{
        {QStringLiteral("en"), QStringLiteral("US")}, {QStringLiteral("es"), QStringLiteral("ES")},
        {QStringLiteral("pt"), QStringLiteral("BR")}, {QStringLiteral("fr"), QStringLiteral("FR")},
        {QStringLiteral("de"), QStringLiteral("DE")}, {QStringLiteral("it"), QStringLiteral("IT")},
        {QStringLiteral("nl"), QStringLiteral("NL")}, {QStringLiteral("ar"), QStringLiteral("SA")},
    };
    return map;
}

bool isChinese(const QString& code) {
    return code == u"zh" || code == u"yue" || code == u"wuu";
}

// The parts of an identifier after the language: a script has four
// letters, a region two letters or three digits.
struct Parts {
    QString script;
    QString region;
};

Parts partsOf(const QString& identifier) {
    Parts parts;
    const QStringList pieces = QString(identifier).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString& piece = pieces.at(i);
        if (piece.size() == 4 && parts.script.isEmpty() && parts.region.isEmpty()) {
            parts.script = piece.left(1).toUpper() + piece.mid(1).toLower();
        } else if (parts.region.isEmpty() &&
                   ((piece.size() == 2 && piece.at(0).isLetter() && piece.at(1).isLetter()) ||
                    (piece.size() == 3 && piece.at(0).isDigit()))) {
            parts.region = piece.toUpper();
        }
    }
    return parts;
}

QLocale::Language languageOf(const QString& code) {
    return code.isEmpty() ? QLocale::AnyLanguage : QLocale::codeToLanguage(code);
}

// The language code the locale of an identifier has: the platform's code
// for its language, or the identifier's own first part.
QString localeCode(const QString& identifier) {
    const QString own = PrompterLanguage::code(identifier);
    const QLocale::Language language = languageOf(own);
    if (language == QLocale::AnyLanguage || language == QLocale::C) {
        return own;
    }
    return QLocale::languageToCode(language);
}

QString upperFirst(const QString& text, const QLocale& locale) {
    if (text.isEmpty()) {
        return text;
    }
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return locale.toUpper(text.left(first)) + text.mid(first);
}

}  // namespace

const QStringList& PrompterLanguage::all() {
    static const QStringList list = [] {
        QStringList identifiers;
        for (const char* identifier : kLanguages) {
            identifiers.append(QString::fromLatin1(identifier));
        }
        identifiers.sort();
        return identifiers;
    }();
    return list;
}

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
    if (language == u"zh") {
        if (identifier.contains(QStringLiteral("Hant")) || identifier.contains(QStringLiteral("TW"))) {
            return QStringLiteral("zh-TW");
        }
        if (identifier.contains(QStringLiteral("HK"))) {
            return QStringLiteral("zh-HK");
        }
        return QStringLiteral("zh-CN");
    }
    for (const QString& wanted : {partsOf(identifier).region, region, home().value(language)}) {
        if (wanted.isEmpty()) {
            continue;
        }
        for (const QString& candidate : candidates) {
            if (candidate.endsWith(u'-' + wanted)) {
                return candidate;
            }
        }
    }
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
    for (const QString& identifier : known) {
        if (code(identifier) == code(top.language)) {
            return identifier;
        }
    }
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

QString PrompterLanguage::name(const QString& identifier) {
    const QString language = code(identifier);
    const QLocale::Language known = languageOf(language);
    if (known == QLocale::AnyLanguage || known == QLocale::C) {
        return identifier;
    }
    QString text = QLocale::languageToString(known);
    if (!isChinese(language)) {
        return text;
    }
    const Parts parts = partsOf(identifier);
    QStringList details;
    if (!parts.script.isEmpty()) {
        const QLocale::Script script = QLocale::codeToScript(parts.script);
        if (script != QLocale::AnyScript) {
            details.append(QLocale::scriptToString(script));
        }
    }
    if (!parts.region.isEmpty()) {
        const QLocale::Territory territory = QLocale::codeToTerritory(parts.region);
        if (territory != QLocale::AnyTerritory) {
            details.append(QLocale::territoryToString(territory));
        }
    }
    return details.isEmpty() ? text : text + QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
}

QString PrompterLanguage::native(const QString& identifier, bool region) {
    const QString language = code(identifier);
    const QLocale::Language known = languageOf(language);
    const QLocale locale(QString(identifier).replace(u'_', u'-'));
    if (known == QLocale::AnyLanguage || known == QLocale::C || locale.language() != known) {
        return identifier;
    }
    QString text = locale.nativeLanguageName();
    if (text.isEmpty()) {
        return identifier;
    }
    if ((region || isChinese(language)) && !partsOf(identifier).region.isEmpty() &&
        !locale.nativeTerritoryName().isEmpty()) {
        text += QStringLiteral(" (") + locale.nativeTerritoryName() + u')';
    }
    return upperFirst(text, locale);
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
