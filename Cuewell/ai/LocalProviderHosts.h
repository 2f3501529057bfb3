#pragma once

#include "Cuewell/ai/Provider.h"

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <optional>

// A provider's API may be served by a program on this computer instead (a
// local stand-in for trying the app without the provider): the variable
// TAVRO_<PROVIDER>_BASE_URL names its base address. Only an address of this
// computer's own loopback network (127.0.0.0/8 or ::1, written as a number)
// is taken, so a variable can never send keys to another machine.
class LocalProviderHosts {
public:
    // "TAVRO_CLAUDE_BASE_URL", "TAVRO_OPENAI_BASE_URL", "TAVRO_GEMINI_BASE_URL".
    static QString variable(Provider provider);

    // The base address an http or https address names when its host is a
    // loopback address; none for anything else.
    static std::optional<QUrl> loopback(const QString& address);

    // The base address the provider's API is asked at when a program on
    // this computer stands in for the provider (its variable, or a test);
    // none while the provider's own host is asked.
    static std::optional<QUrl> standIn(Provider provider);

    // Points each provider whose variable is set at its address when that is
    // a loopback address, and logs every variable used or refused.
    static void apply(const QProcessEnvironment& environment);
};
