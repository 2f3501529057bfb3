#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>
#include <tuple>
#include <vector>

// One message of the thread in which the users' AIs talk to each other about
// a project. Read only from the thread's log, never written back.
struct MasterLine {
    QString id;
    QString from;
    QString type = QStringLiteral("info");
    QString text;
    std::optional<QString> cost;
    bool outgoing = false;
    QDateTime at;

    // The last `last` messages of a thread of one JSON object per line,
    // oldest first. A line without "id" as a text, or that is not a JSON
    // object, is skipped; "direction" "out" marks an outgoing message; an
    // empty or non-text "cost" is no cost; a message without a readable time
    // takes the moment of parsing.
    static std::vector<MasterLine> parse(QByteArrayView thread, qint64 last);

    auto fields() const { return std::tie(id, from, type, text, cost, outgoing, at); }
    bool operator==(const MasterLine& other) const;
};
