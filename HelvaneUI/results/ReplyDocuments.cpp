/*
 * Flattens parsed replies into text-and-kind maps and caches them by turn id. paragraphs() is the
 * cached way in and calls paragraphsOf, which keeps nothing, when a turn's text differs from the
 * stored one. keepOnly trims the cache, which otherwise grows with each new turn.
 */
#include "HelvaneUI/results/ReplyDocuments.h"

#include "HelvaneKit/canvas/ReplyDoc.h"

#include <QStringList>
#include <QVariantMap>

namespace {

QVariantMap paragraph(const QString& text, const char* kind) {
    return {{QStringLiteral("text"), text}, {QStringLiteral("kind"), QString::fromLatin1(kind)}};
}

// Ordered items are numbered by position from 1, so three items read "1. ", "2. " and "3. ".
QString listText(const ReplySegment& segment) {
    QStringList lines;
    for (qsizetype at = 0; at < segment.items.size(); ++at) {
        const QString mark = segment.ordered ? QString::number(at + 1) + QStringLiteral(". ") : QStringLiteral("• ");
        lines << mark + segment.items.at(at);
    }
    return lines.join(QLatin1Char('\n'));
}

// The column names form the first line, and cells are joined without padding, so columns of uneven
// width do not line up.
QString tableText(const ReplySegment& segment) {
    QStringList lines{segment.columns.join(QStringLiteral(" | "))};
    for (const QStringList& row : segment.rows) {
        lines << row.join(QStringLiteral(" | "));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The reference points into the cache: copy the list if it must outlive a later call that adds a
// turn or drops this one. A new turn with empty text matches the fresh entry, so it gives no
// paragraphs and counts no parse.
const QVariantList& ReplyDocuments::paragraphs(const QString& turnId, const QString& text) {
    Parsed& entry = parsed_[turnId];
    if (entry.text != text) {
        entry.text = text;
        entry.paragraphs = paragraphsOf(text);
        ++parses_;
    }
    return entry.paragraphs;
}

void ReplyDocuments::keepOnly(const QSet<QString>& turnIds) {
    for (auto it = parsed_.begin(); it != parsed_.end();) {
        // erase returns the following entry; stepping on from an erased iterator would be invalid.
        it = turnIds.contains(it.key()) ? std::next(it) : parsed_.erase(it);
    }
}

QVariantList ReplyDocuments::paragraphsOf(const QString& text) {
    QVariantList paragraphs;
    for (const ReplySegment& segment : ReplyDoc::parse(text)) {
        switch (segment.kind) {
        // Quotes and HTML lose their own kind here and appear as ordinary text with the body as
        // parsed.
        case ReplySegment::Kind::text:
        case ReplySegment::Kind::quote:
        case ReplySegment::Kind::html:
            paragraphs << paragraph(segment.body, "text");
            break;
        case ReplySegment::Kind::heading:
            paragraphs << paragraph(segment.body, "heading");
            break;
        case ReplySegment::Kind::code:
            paragraphs << paragraph(segment.body, "code");
            break;
        case ReplySegment::Kind::list:
            paragraphs << paragraph(listText(segment), "text");
            break;
        case ReplySegment::Kind::table:
            paragraphs << paragraph(tableText(segment), "code");
            break;
        case ReplySegment::Kind::rule:
            break;
        }
    }
    return paragraphs;
}
