#pragma once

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

public:
    using QObject::QObject;

    int hovered() const { return hovered_; }

    // Entering a half hovers it; leaving clears the hover only when it still
    // names that half, so moving straight across ends on the half entered
    // whatever order the two events come in.
    Q_INVOKABLE void enter(bool half);
    Q_INVOKABLE void leave(bool half);

    Q_INVOKABLE static bool usesPrimary(bool selected, bool hovered) { return selected || hovered; }
    Q_INVOKABLE static int labelWeight(bool selected);
    Q_INVOKABLE static double hoverFillOpacity(bool selected, bool hovered) { return hovered && !selected ? 0.065 : 0; }
    Q_INVOKABLE static double thumbOffset(double rowWidth, bool selection) { return selection ? rowWidth * 0.5 : 0; }

signals:
    void hoveredChanged();

private:
    void setHovered(int hovered);

    int hovered_ = -1;
};
