#include "Cuewell/ai/ClaudeVoice.h"

#include "Cuewell/ai/LoginEnvironment.h"
#include "Platform/places/Places.h"

#include <QFileInfo>

std::optional<QString> ClaudeVoice::find(const QStringList& names) {
    return find(names, folders());
}

std::optional<QString> ClaudeVoice::find(const QStringList& names, const QStringList& folders) {
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            const QString candidate = folder + u'/' + name;
            const QFileInfo info(candidate);
            if (info.isFile() && info.isExecutable()) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

QStringList ClaudeVoice::folders() {
    QStringList folders{platform::Places::userHome() + QStringLiteral("/.local/bin"),
                        QStringLiteral("/opt/homebrew/bin"), QStringLiteral("/usr/local/bin"),
                        QStringLiteral("/usr/bin")};
    folders += LoginEnvironment::path().split(u':', Qt::SkipEmptyParts);
    return folders;
}
