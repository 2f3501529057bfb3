#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The work (company, client or project) a call is part of: its name and
// notes go into the AI's instructions, its documents among the call's files.
struct PrompterWork {
    QString name;
    QString notes;
    QList<QUrl> files;

    bool operator==(const PrompterWork&) const = default;
};
