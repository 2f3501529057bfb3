#include "Cuewell/ai/AgentEnvironment.h"

#include <QStringList>

namespace {

// XDG_RUNTIME_DIR is left out on purpose: GLib finds the session bus
// through it when no bus address is given.
const QStringList agentNames{
    QStringLiteral("HOME"),
    QStringLiteral("USER"),
    QStringLiteral("LOGNAME"),
    QStringLiteral("LANG"),
    QStringLiteral("LANGUAGE"),
    QStringLiteral("TERM"),
    QStringLiteral("PATH"),
    QStringLiteral("TMPDIR"),
    QStringLiteral("TZ"),
    QStringLiteral("NO_COLOR"),
    QStringLiteral("XDG_CONFIG_HOME"),
    QStringLiteral("XDG_DATA_HOME"),
    QStringLiteral("XDG_STATE_HOME"),
    QStringLiteral("XDG_CACHE_HOME"),
    QStringLiteral("XDG_CONFIG_DIRS"),
    QStringLiteral("XDG_DATA_DIRS"),
    // Networks behind a proxy or with their own certificate authority.
    QStringLiteral("HTTP_PROXY"),
    QStringLiteral("HTTPS_PROXY"),
    QStringLiteral("NO_PROXY"),
    QStringLiteral("ALL_PROXY"),
    QStringLiteral("http_proxy"),
    QStringLiteral("https_proxy"),
    QStringLiteral("no_proxy"),
    QStringLiteral("all_proxy"),
    QStringLiteral("NODE_EXTRA_CA_CERTS"),
    QStringLiteral("SSL_CERT_FILE"),
    QStringLiteral("SSL_CERT_DIR"),
    // The agents' own configuration folders.
    QStringLiteral("CLAUDE_CONFIG_DIR"),
    QStringLiteral("CODEX_HOME"),
    QStringLiteral("GEMINI_CLI_HOME"),
    // A Google work account names its Cloud project.
    QStringLiteral("GOOGLE_CLOUD_PROJECT"),
    QStringLiteral("GOOGLE_CLOUD_LOCATION"),
};

const QStringList displayNames{
    QStringLiteral("DISPLAY"),
    QStringLiteral("WAYLAND_DISPLAY"),
    QStringLiteral("XAUTHORITY"),
};

void copy(const QProcessEnvironment& from, QProcessEnvironment& to, const QStringList& names) {
    for (const QString& name : names) {
        if (from.contains(name)) {
            to.insert(name, from.value(name));
        }
    }
}

}  // namespace

QProcessEnvironment AgentEnvironment::allowed(const QProcessEnvironment& own) {
    QProcessEnvironment kept;
    copy(own, kept, agentNames);
    for (const QString& name : own.keys()) {
        if (name.startsWith(QLatin1String("LC_"))) {
            kept.insert(name, own.value(name));
        }
    }
    return kept;
}

QProcessEnvironment AgentEnvironment::forSignIn(const QProcessEnvironment& own) {
    QProcessEnvironment kept = allowed(own);
    copy(own, kept, displayNames);
    return kept;
}
