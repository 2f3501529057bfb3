#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The measures and fixed colours of the phone counters strip and the
// segmented control, and the segmented control's choices, for their QML
// files.
class PhoneControlLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {valueSize, labelSize, lineSpacing, cellLeading, dividerWidth,
    // dividerHeight, paddingV, paddingH, radius}
    Q_INVOKABLE static QVariantMap counters();
    // What a screen reader reads for the strip: each value with its label,
    // in order ("3 resources, 1 working").
    Q_INVOKABLE static QString countersLabel(const QVariantList& items);
    // Whether a cell draws a divider and leading padding: all but the first.
    Q_INVOKABLE static bool counterHasDivider(int index) { return index > 0; }

    // {track, inset, thumb, paddingV, fontSize}
    Q_INVOKABLE static QVariantMap segmented();
    // {weight, color} of a segment's label.
    Q_INVOKABLE static QVariantMap segmentLabel(bool selected);
    // Whether the option is the selection (compared as values).
    Q_INVOKABLE static bool segmentSelected(const QVariant& option, const QVariant& selection);
    // The position of the selection among the options; -1 when it is none
    // of them.
    Q_INVOKABLE static int segmentIndex(const QVariantList& options, const QVariant& selection);
    // The position of the option an arrow key picks: the one before or
    // after the selection (`step` -1 or +1), kept within the options; the
    // last or first when the selection is none of them; -1 when there are
    // no options.
    Q_INVOKABLE static int segmentStep(const QVariantList& options, const QVariant& selection, int step);
};
