#pragma once

#include "HelvaneKit/canvas/ReplySegment.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// Turns the text of an AI reply, written in a light Markdown dialect, into a
// reply document, cuts a document down to a preview under a character
// budget, tells whether a reply only repeats a message bubble already on
// screen and picks a one-line summary. Nothing here fails: whatever no rule
// recognises stays plain text. Characters are user-perceived characters.
//
// The `html` segments it makes (html and svg fences, unlabelled fences that
// hold an HTML page, diagram pages) carry AI text: they are only ever shown
// in the offline web sandbox, never as Qt rich text.
class ReplyDoc {
public:
    ReplyDoc() = delete;

    static std::vector<ReplySegment> parse(QStringView text);

    struct Preview {
        std::vector<ReplySegment> shown;
        bool cut = false;
    };
    // A document up to half again its budget is shown whole; a longer one
    // keeps the segments that fit and cuts the first text that does not.
    static Preview preview(const std::vector<ReplySegment>& segments, qint64 budget);

    // Whether the text says nothing beyond one of the bubbles, comparing
    // lower-case letters, marks, numbers and words only.
    static bool said(QStringView text, const QStringList& bubbles);

    // The first line worth showing for a reply, without its marks, at most
    // 140 characters; "Tap to see it" when there is none.
    static QString firstLine(QStringView text);

    // True when any segment is not plain text.
    static bool isRich(const std::vector<ReplySegment>& segments);

    // The parser's own steps, open for tests.
    struct ListItem {
        bool ordered = false;
        QString text;
    };
    static std::optional<ListItem> listItem(QStringView line);
    static QStringList cells(QStringView line);
    static qint64 pipes(QStringView line);
    static QString norm(QStringView text);
};
