/*
 * Picks which test mode, if any, takes over a launch, judging by the environment it is given.
 * console() walks a table pairing a variable with a condition on its value, while inApp() walks
 * the list of inAppModes() and asks only whether a variable is set. Both stop at the first match,
 * so the order of the entries is the order of precedence when several variables are set at once.
 */
#include "Cuewell/shell/ConsoleModes.h"

#include "Platform/audio/SoundFile.h"

#include <QFile>
#include <QStringDecoder>

#include <functional>
#include <utility>

namespace {

// True when the file opens and its whole content decodes as UTF-8; an empty file passes, an empty
// path does not.
bool readsAsText(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    // The decoder knows of bad bytes only once it has run, so the decoding above is needed though
    // its text goes unused.
    return !decoder.hasError();
}

}  // namespace

std::optional<QString> ConsoleModes::console(const QProcessEnvironment& environment) {
    using Condition = std::function<bool(const QString& value)>;
    const auto always = [](const QString&) { return true; };
    // On-device speech analysis, which the hearing mode needs, is always
    // present here.
    const std::pair<QString, Condition> modes[] = {
        {QStringLiteral("CUEWELL_TESTCONNECT"), always},
        {QStringLiteral("CUEWELL_SIGNIN"), always},
        {QStringLiteral("CUEWELL_ASKSPEECH"), always},
        {QStringLiteral("CUEWELL_TALK"), readsAsText},
        {QStringLiteral("CUEWELL_SAY"), [](const QString& path) { return platform::SoundFile::opens(path); }},
        {QStringLiteral("CUEWELL_HEAR"), always},
    };
    // A variable whose condition fails does not end the search: with CUEWELL_TALK naming a missing
    // file and CUEWELL_HEAR set too, the answer is CUEWELL_HEAR.
    for (const auto& [variable, holds] : modes) {
        if (environment.contains(variable) && holds(environment.value(variable))) {
            return variable;
        }
    }
    return std::nullopt;
}

const QStringList& ConsoleModes::inAppModes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList modes{
        QStringLiteral("CUEWELL_APPICON"), QStringLiteral("CUEWELL_SNAPSHOT"), QStringLiteral("CUEWELL_INTRO"),
        QStringLiteral("CUEWELL_DEMO"),    QStringLiteral("CUEWELL_FILM"),     QStringLiteral("CUEWELL_SETUP"),
        QStringLiteral("CUEWELL_PLACE"),   QStringLiteral("CUEWELL_LOWER"),    QStringLiteral("CUEWELL_WAYS"),
        QStringLiteral("CUEWELL_WATER"),   QStringLiteral("CUEWELL_CONNECT"),  QStringLiteral("CUEWELL_COMPARE"),
        QStringLiteral("CUEWELL_DROP"),    QStringLiteral("CUEWELL_BASICS"),   QStringLiteral("CUEWELL_WINDOWS"),
        QStringLiteral("CUEWELL_FLOW"),    QStringLiteral("CUEWELL_BREAK"),    QStringLiteral("CUEWELL_ASKS"),
        QStringLiteral("CUEWELL_UPDATE"),  QStringLiteral("CUEWELL_TOUR"),
    };
    return modes;
}

std::optional<QString> ConsoleModes::inApp(const QProcessEnvironment& environment) {
    for (const QString& variable : inAppModes()) {
        // Only presence counts: CUEWELL_DEMO=0 selects that mode just as CUEWELL_DEMO=1 does.
        if (environment.contains(variable)) {
            return variable;
        }
    }
    return std::nullopt;
}
