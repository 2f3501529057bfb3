#pragma once

#include "HelvaneUI/foundation/LookColour.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The two-choice segmented control's logic: which half the pointer is
// over, and how each half looks. The first half stands for false, the
// second for true.
class SegmentedControlState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // -1 for neither half, 0 for the first, 1 for the second.
    Q_PROPERTY(int hovered READ hovered NOTIFY hoveredChanged)
    // The control's fixed dark look, the same under every colour scheme.
    Q_PROPERTY(QColor track READ track CONSTANT)
    Q_PROPERTY(QColor thumb READ thumb CONSTANT)
    Q_PROPERTY(QColor thumbBorder READ thumbBorder CONSTANT)
    Q_PROPERTY(QColor rim READ rim CONSTANT)
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(double width MEMBER width CONSTANT)
    Q_PROPERTY(double inset MEMBER inset CONSTANT)
    Q_PROPERTY(double halfMinHeight MEMBER halfMinHeight CONSTANT)
    Q_PROPERTY(double labelSize MEMBER labelSize CONSTANT)

public:
    using QObject::QObject;

    int hovered() const { return hovered_; }

    // Entering a half hovers it; leaving clears the hover only when it still
    // names that half, so moving straight across ends on the half entered
    // whatever order the two events come in.
    Q_INVOKABLE void enter(bool half);
    Q_INVOKABLE void leave(bool half);

    // The label of a half: the dark palette's primary text when chosen or
    // pointed at, its secondary text otherwise (the track is always dark).
    Q_INVOKABLE static QColor labelColor(bool selected, bool hovered);
    Q_INVOKABLE static int labelWeight(bool selected);
    Q_INVOKABLE static double hoverFillOpacity(bool selected, bool hovered) { return hovered && !selected ? 0.065 : 0; }
    Q_INVOKABLE static QColor hoverFill(bool selected, bool hovered) {
        return lookcolour::white(hoverFillOpacity(selected, hovered));
    }
    Q_INVOKABLE static double thumbOffset(double rowWidth, bool selection) { return selection ? rowWidth * 0.5 : 0; }

signals:
    void hoveredChanged();

public:
    static QColor track() { return QColor(17, 17, 19); }
    static QColor thumb() { return QColor(38, 38, 41); }
    static QColor thumbBorder() { return QColor::fromRgbF(1, 1, 1, 0.13f); }
    static QColor rim() { return QColor::fromRgbF(1, 1, 1, 0.09f); }
    static constexpr double height = 31;
    static constexpr double width = 160;
    static constexpr double inset = 3;
    static constexpr double halfMinHeight = 25;
    static constexpr double labelSize = 12;

private:
    void setHovered(int hovered);

    int hovered_ = -1;
};
