#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One block of a reply document. The kind says which fields are in use:
// `text`, `heading`, `quote` and `html` hold `body`; `code` holds `language`
// and `body`; `table` holds `columns` and `rows`; `list` holds `ordered` and
// `items`; `rule` holds nothing.
//
// An `html` body is AI text: it is only ever shown in the offline web
// sandbox, never as Qt rich text.
struct ReplySegment {
    enum class Kind {
        text,
        heading,
        table,
        code,
        html,
        list,
        quote,
        rule
    };

    Kind kind = Kind::text;
    QString body;
    std::optional<QString> language;
    QStringList columns;
    std::vector<QStringList> rows;
    bool ordered = false;
    QStringList items;

    static ReplySegment text(QString body);
    static ReplySegment heading(QString body);
    static ReplySegment table(QStringList columns, std::vector<QStringList> rows);
    static ReplySegment code(std::optional<QString> language, QString body);
    static ReplySegment html(QString body);
    static ReplySegment list(bool ordered, QStringList items);
    static ReplySegment quote(QString body);
    static ReplySegment rule();

    // Same kind with equal payloads; texts compare by canonical equivalence.
    bool operator==(const ReplySegment& other) const;
};
