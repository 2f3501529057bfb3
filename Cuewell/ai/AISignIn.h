#pragma once

#include "HelvaneKit/following/ProviderKind.h"
#include "Platform/clock/Clock.h"

#include <QString>
#include <QUrl>

#include <functional>

// The Antigravity sign-in step, used when an agent reports that a Gemini
// sign-in is needed: it opens the Antigravity app (or its download page)
// and waits, about three minutes at most, for the sign-in token file.
class AISignIn {
public:
    using Done = std::function<void(bool success, const QString& message)>;

    static constexpr int checks = 180;
    static constexpr platform::Milliseconds pause{1000};

    // The application ids Antigravity is installed under.
    static QStringList applicationIds();
    static QUrl downloadPage();
    // The file a successful sign-in creates.
    static QString tokenFile();

    // Opens Antigravity and calls done once, on the GUI thread: with true as
    // soon as the token file exists, or with false and a sentence for the
    // user after the last check. Whatever the kind, the step is the
    // Antigravity one. Returns at once.
    void start(ProviderKind kind, Done done);
};
