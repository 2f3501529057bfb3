#pragma once

#include "Platform/log/AppLog.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace promptertests {

// The lines of the product log written so far to that file that begin with
// the text, without their time stamps.
inline QStringList loggedLines(const QString& log, const QString& beginning) {
    AppLog::flush();
    QFile file(log);
    QStringList found;
    if (!file.open(QIODevice::ReadOnly)) {
        return found;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line).section(u' ', 1);
        if (text.startsWith(beginning)) {
            found.append(text);
        }
    }
    return found;
}

}  // namespace promptertests
