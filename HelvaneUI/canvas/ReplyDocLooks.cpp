/*
 * Turns a parsed reply into plain maps that QML can draw without knowing the segment types. Text
 * goes through `parse` to a document, and `entries` then makes one map per segment, in order, with
 * the fonts and spacing worked out from the base size. An entry's position serves as its identity:
 * `keptSources` relies on it to carry the open source views over to a rebuilt list. Nothing is
 * stored between calls.
 */
#include "HelvaneUI/canvas/ReplyDocLooks.h"

#include "HelvaneKit/canvas/ReplyDoc.h"
#include "HelvaneUI/foundation/Fonts.h"

QFont ReplyDocLooks::toggleFont() {
    return Fonts::font(10.5);
}

double ReplyDocLooks::lineSpacing(double fontSize) {
    return fontSize > 13 ? 3 : 2.5;
}

// The index starts at 0, so the first item gets "1."; a bullet ignores it.
QString ReplyDocLooks::marker(bool ordered, qsizetype index) {
    return ordered ? QString::number(index + 1) + QLatin1Char('.') : QStringLiteral("•");
}

ReplyDocument ReplyDocLooks::parse(const QString& text) {
    return ReplyDocument(ReplyDoc::parse(text));
}

QString ReplyDocLooks::toggleLabel(bool sourceShown) {
    return sourceShown ? QStringLiteral("Show preview") : QStringLiteral("Show source");
}

namespace {

// These names are the contract with the views, and `keptSources` compares against "html", so
// renaming one means changing its readers too. The return after the switch covers a value outside
// the enumeration.
QString kindName(ReplySegment::Kind kind) {
    switch (kind) {
    case ReplySegment::Kind::text:
        return QStringLiteral("text");
    case ReplySegment::Kind::heading:
        return QStringLiteral("heading");
    case ReplySegment::Kind::table:
        return QStringLiteral("table");
    case ReplySegment::Kind::code:
        return QStringLiteral("code");
    case ReplySegment::Kind::html:
        return QStringLiteral("html");
    case ReplySegment::Kind::list:
        return QStringLiteral("list");
    case ReplySegment::Kind::quote:
        return QStringLiteral("quote");
    case ReplySegment::Kind::rule:
        return QStringLiteral("rule");
    }
    return QStringLiteral("text");
}

}  // namespace

// The keys differ by kind, so a view may read only those its own kind sets; a heading, for
// example, has no line spacing.
QVariantList ReplyDocLooks::entries(const ReplyDocument& document, double fontSize) {
    QVariantList entries;
    const QFont body = Fonts::font(fontSize);
    const double spacing = lineSpacing(fontSize);
    for (const ReplySegment& segment : document.segments()) {
        QVariantMap entry{{QStringLiteral("kind"), kindName(segment.kind)}};
        switch (segment.kind) {
        case ReplySegment::Kind::text:
            entry.insert(QStringLiteral("markdown"), segment.body);
            entry.insert(QStringLiteral("font"), body);
            entry.insert(QStringLiteral("lineSpacing"), spacing);
            break;
        case ReplySegment::Kind::heading:
            entry.insert(QStringLiteral("markdown"), segment.body);
            // Half a point above the body: a base size of 13 gives a 13.5 heading.
            entry.insert(QStringLiteral("font"), Fonts::font(fontSize + 0.5, QFont::DemiBold));
            break;
        case ReplySegment::Kind::quote:
            entry.insert(QStringLiteral("markdown"), segment.body);
            entry.insert(QStringLiteral("font"), body);
            entry.insert(QStringLiteral("lineSpacing"), spacing);
            break;
        case ReplySegment::Kind::table: {
            QVariantList rows;
            for (const QStringList& row : segment.rows) {
                // The row goes in as one nested value, so a row of three cells adds one element,
                // not three.
                rows.append(row);
            }
            entry.insert(QStringLiteral("columns"), segment.columns);
            entry.insert(QStringLiteral("rows"), rows);
            break;
        }
        case ReplySegment::Kind::code:
            // The key is present even without a language; its value is then undefined in QML.
            entry.insert(QStringLiteral("language"), segment.language ? QVariant(*segment.language) : QVariant());
            entry.insert(QStringLiteral("code"), segment.body);
            break;
        case ReplySegment::Kind::html:
            entry.insert(QStringLiteral("html"), segment.body);
            break;
        case ReplySegment::Kind::list: {
            QVariantList items;
            for (qsizetype i = 0; i < segment.items.size(); ++i) {
                items.append(QVariantMap{{QStringLiteral("marker"), marker(segment.ordered, i)},
                                         {QStringLiteral("markdown"), segment.items.at(i)}});
            }
            entry.insert(QStringLiteral("items"), items);
            entry.insert(QStringLiteral("font"), body);
            entry.insert(QStringLiteral("lineSpacing"), spacing);
            // Tabular digits give numbers of equal length the same width, so the item texts line
            // up.
            entry.insert(QStringLiteral("markerFont"),
                         Fonts::tabular(fontSize, segment.ordered ? QFont::Medium : QFont::Bold));
            // A minimum, not a fixed width: 16 for numbers and 8 for bullets.
            entry.insert(QStringLiteral("markerWidth"), leastMarkerWidth(segment.ordered));
            break;
        }
        case ReplySegment::Kind::rule:
            // A rule carries nothing but its kind, yet it still gets an entry, so positions keep
            // matching the segments.
            break;
        }
        entries.append(entry);
    }
    return entries;
}

// Map keys are strings, so each position is parsed back to a number; keys that are not numbers,
// are negative or lie past the end are dropped, as are false values. With {"1": true, "4": true}
// and the entries text, html, text, only "1" is kept. The check is on kind and position, not
// content, so a different HTML segment now at position 1 also opens as source.
QVariantMap ReplyDocLooks::keptSources(const QVariantMap& shown, const QVariantList& entries) {
    QVariantMap kept;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        bool isIndex = false;
        const int index = it.key().toInt(&isIndex);
        if (isIndex && index >= 0 && index < entries.size() && it.value().toBool() &&
            entries.at(index).toMap().value(QStringLiteral("kind")).toString() == QLatin1String("html")) {
            kept.insert(it.key(), true);
        }
    }
    return kept;
}
