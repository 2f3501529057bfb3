#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Product facts that depend on which build is running.
class Brand {
public:
    // The identifier of the shipped application.
    static constexpr const char* releaseIdentifier = "app.cuewell.mac";

    // This build's application identifier; empty for development builds.
    static QString identifier();

    // The per-user folder name: "Tavro" for the shipped application and
    // "Tavro dev" for any other build. It names the program's data, state
    // (log) and cache folders. Computed once, on first use.
    static QString folder();
    // The folder name the rule gives for an identifier.
    static QString folder(const QString& identifier);

    // The version of this build ("0.1.0"); "dev" when the build has none.
    static QString version();

    // The default base address of the update feed, ending in "/".
    static std::optional<QUrl> updates();
    // The address users write to for help.
    static QString support();
};
