/*
 * Gives back-ends harmless defaults for their turn methods, and holds what command-line agents
 * need: a child environment and the reading and writing of JSON lines.
 */
#include "Cuewell/ai/PrompterAI.h"

#include "Cuewell/ai/AgentEnvironment.h"
#include "Cuewell/ai/LoginEnvironment.h"
#include "Platform/places/Places.h"

#include <QJsonDocument>

PrompterAI::PrompterAI(QObject* parent) : QObject(parent) {}

PrompterAI::~PrompterAI() = default;

bool PrompterAI::busy() const {
    return false;
}

// Succeeds at once, for a back-end that needs no preparation.
QCoro::Task<platform::Outcome<AIFailure>> PrompterAI::start(QString, QString) {
    co_return platform::Outcome<AIFailure>();
}

void PrompterAI::send(int, const QString&, const QStringList&) {}

void PrompterAI::stop() {}

QProcessEnvironment PrompterAI::environment() {
    return environment(QProcessEnvironment::systemEnvironment(), platform::Places::userHome(),
                       LoginEnvironment::path());
}

QProcessEnvironment PrompterAI::environment(const QProcessEnvironment& own, const QString& home,
                                            const QString& loginPath) {
    QProcessEnvironment child = AgentEnvironment::allowed(own);
    // Read from `own`, not from the filtered `child`, so the search path doesn't depend on what
    // the filter lets through.
    const QString ownPath = own.value(QStringLiteral("PATH"));
    // Earlier folders win a lookup, so the user's own installs come before the login path, and the
    // program's path is the last resort.
    const QString searchPath = home + QStringLiteral("/.local/bin:/opt/homebrew/bin:/usr/local/bin:") + loginPath +
                               u':' + (ownPath.isEmpty() ? QStringLiteral("/usr/bin:/bin") : ownPath);
    child.insert(QStringLiteral("PATH"), searchPath);
    child.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    return child;
}

QByteArray PrompterAI::jsonLine(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QJsonObject> PrompterAI::jsonObject(const QByteArray& line) {
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // Only bad UTF-8 earns a second parse: decoding puts U+FFFD in place of the bad bytes, and
    // encoding again yields valid input. Other errors, and valid JSON such as an array, end as
    // nothing below.
    if (error.error == QJsonParseError::IllegalUTF8String) {
        document = QJsonDocument::fromJson(QString::fromUtf8(line).toUtf8());
    }
    if (!document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}
