#pragma once

#include "Platform/language/LanguageRecognizer.h"

#include <QString>
#include <QStringList>

#include <optional>

// The app's one place for speech languages, each named by a locale
// identifier in hyphen form ("en-US", "tr-TR", "zh-TW").
//
// The list of languages is a fixed table of the call languages the app
// knows, so every one of them stays selectable on a machine whatever speech
// models it has; whether on-device hearing serves one is `onDevice`.
class PrompterLanguage {
public:
    PrompterLanguage() = delete;

    // Every speech language, sorted by identifier.
    static const QStringList& all();
    // The lower-case language code of an identifier in either form
    // ("pt-BR" and "PT_br" give "pt").
    static QString code(const QString& identifier);
    // The identifier of `all` that best fits a language, or none when `all`
    // has none of that language. `currentRegion` is the region of the
    // user's locale ("GB"); by default the system's.
    static std::optional<QString> best(const QString& identifier);
    static std::optional<QString> best(const QString& identifier, const QString& currentRegion);
    // The user's preferred languages (the system's order), one identifier
    // per language.
    static QStringList system();
    static QStringList system(const QStringList& preferred, const QString& currentRegion);
    // Which of the known identifiers a text is written in, or the best
    // identifier of a language that is clearly something else.
    static std::optional<QString>
    of(const QString& text, const QStringList& known,
       const platform::LanguageRecognizer& recognizer = platform::LanguageRecognizer::standard());
    // The tags the language recogniser gives for the language of an
    // identifier: its code ("nb" for Norwegian Bokmål, however the
    // identifier spells it), both Chinese scripts for the Chinese languages.
    static QStringList tags(const QString& identifier);
    // The English name ("French"; "Chinese (Taiwan)" for the Chinese ones).
    static QString name(const QString& identifier);
    // The language and its region in English, from the identifier's own
    // subtags ("English (Saudi Arabia)" for "en-SA"); the identifier itself
    // when there is no name for it.
    static QString regionalName(const QString& identifier);
    // The language's own name for itself, capitalised by its own rules,
    // with the region when `region` is set (always for the Chinese ones).
    static QString native(const QString& identifier, bool region);

    // Whether this machine has an on-device speech model for the language.
    static bool onDevice(const QString& identifier);
    // What to tell the user who chose on-device hearing for a language it
    // cannot serve; empty when it can.
    static QString onDeviceProblem(const QString& identifier);

    // The region of the system's locale ("US").
    static QString currentRegion();
};
