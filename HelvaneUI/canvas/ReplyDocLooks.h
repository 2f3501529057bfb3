#pragma once

#include "HelvaneUI/foundation/ReplyDocument.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rules of `ReplyDocView.qml` and `HTMLPreviewToggle.qml`: one entry
// per segment with everything its view draws, and the document's spacing.
class ReplyDocLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double headingSpaceAbove READ headingSpaceAbove CONSTANT)
    Q_PROPERTY(double listSpacing READ listSpacing CONSTANT)
    Q_PROPERTY(double markerSpacing READ markerSpacing CONSTANT)
    Q_PROPERTY(double quoteSpacing READ quoteSpacing CONSTANT)
    Q_PROPERTY(double quoteBarWidth READ quoteBarWidth CONSTANT)
    Q_PROPERTY(QColor quoteBar READ quoteBar CONSTANT)
    Q_PROPERTY(double ruleHeight READ ruleHeight CONSTANT)
    Q_PROPERTY(double ruleSpace READ ruleSpace CONSTANT)
    Q_PROPERTY(QColor rule READ rule CONSTANT)
    Q_PROPERTY(double toggleSpacing READ toggleSpacing CONSTANT)
    Q_PROPERTY(QFont toggleFont READ toggleFont CONSTANT)
    Q_PROPERTY(int toggleMilliseconds READ toggleMilliseconds CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 10; }
    static double headingSpaceAbove() { return 2; }
    static double listSpacing() { return 5; }
    static double markerSpacing() { return 7; }
    static double quoteSpacing() { return 9; }
    static double quoteBarWidth() { return 2.5; }
    static QColor quoteBar() { return QColor::fromRgbF(1, 1, 1, 0.22F); }
    static double ruleHeight() { return 0.5; }
    static double ruleSpace() { return 2; }
    static QColor rule() { return QColor::fromRgbF(1, 1, 1, 0.10F); }
    static double toggleSpacing() { return 4; }
    static QFont toggleFont();
    static int toggleMilliseconds() { return 180; }

    // 3 points between lines above a base size of 13, else 2.5.
    static double lineSpacing(double fontSize);
    // An ordered list's marker ("1.", "12."), or the bullet.
    static QString marker(bool ordered, qsizetype index);
    static double leastMarkerWidth(bool ordered) { return ordered ? 16 : 8; }

    // The segments of a reply's text.
    Q_INVOKABLE static ReplyDocument parse(const QString& text);
    static ReplyDocument of(const std::vector<ReplySegment>& segments) { return ReplyDocument(segments); }
    // One map per segment: `kind` ("text", "heading", "table", "code",
    // "html", "list", "quote", "rule") and what its view draws.
    Q_INVOKABLE static QVariantList entries(const ReplyDocument& document, double fontSize);
    // The toggle's link while the preview shows (false) or the source.
    Q_INVOKABLE static QString toggleLabel(bool sourceShown);
    // The positions whose source shows after a rebuild: those that still
    // hold an HTML segment.
    Q_INVOKABLE static QVariantMap keptSources(const QVariantMap& shown, const QVariantList& entries);
};
