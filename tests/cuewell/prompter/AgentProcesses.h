#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace promptertests {

// The ids of the processes the fake agents started, from their log.
inline QList<qint64> agentPids(const QString& log) {
    QList<qint64> pids;
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) {
        return pids;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.contains(QStringLiteral("pid"))) {
            pids.append(entry.value(QStringLiteral("pid")).toInteger());
        }
    }
    return pids;
}

// How many times the fake agents started, from their log.
inline qsizetype agentStarts(const QString& log) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return file.readAll().count("{\"argv\": ");
}

// Whether a process of that id still runs (a zombie counts as gone).
inline bool processRuns(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray fields = stat.readAll();
    const qsizetype close = fields.lastIndexOf(')');
    return close >= 0 && fields.mid(close + 2, 1) != "Z";
}

}  // namespace promptertests
