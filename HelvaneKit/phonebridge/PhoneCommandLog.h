#pragma once

#include "HelvaneKit/phonebridge/PhoneCommandLogEntry.h"

#include <QString>
#include <QStringList>

#include <vector>

// The history of phone commands: one JSON line per event, appended to one
// file that only grows (mode 0600, in a folder made with mode 0700).
// Readers look only at its tail, however long it has grown, and skip lines
// they cannot read (a torn line, or one still being written).
class PhoneCommandLog {
public:
    explicit PhoneCommandLog(QString url) : url_(std::move(url)) {}
    const QString& url() const { return url_; }

    // Writes one line; a failure is silent, as the history is a record,
    // not something a command waits on.
    void append(const PhoneCommandLogEntry& entry) const;

    // At most `limit` commands, each by its newest line, newest first, read
    // from the last 2 × `limit` lines.
    std::vector<PhoneCommandLogEntry> entries(qsizetype limit) const;

    // At most `limit` distinct folders of finished commands inside one of
    // the allowed folders, most recent first.
    QStringList recentFolders(const QStringList& allowed, qsizetype limit) const;

private:
    QString url_;
};
