#pragma once

#include "HelvaneUI/foundation/PointerMoves.h"

#include <QMetaProperty>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether the pointer itself is on an object that shows a hover: its hover
// (a control's or a hover handler's `hovered`, a mouse area's
// `containsMouse`) once the pointer has moved since it began, or moved onto
// it (`PointerMoves`). Qt Quick tells an item that comes under a still
// pointer (a page opening under it, a panel unfolding where it was clicked)
// that it is hovered; a button's hover look and a tooltip shown on hover
// read this instead, so they show only where the user moved the pointer:
//     ToolTip.visible: HoverMoves.pointed && label.length > 0
//     color: area.HoverMoves.pointed ? Look.soft : Look.faint
class HoverMovesAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool pointed READ pointed NOTIFY pointedChanged)

public:
    explicit HoverMovesAttached(QObject* attachee);

    bool pointed() const { return moves_.hovered() && moves_.moved(); }

signals:
    void pointedChanged();

private slots:
    void readHover();

private:
    QObject* attachee_;
    QMetaProperty hover_;
    PointerMoves moves_;
};

class HoverMoves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HoverMoves is read as an attached property.")
    QML_ATTACHED(HoverMovesAttached)

public:
    static HoverMovesAttached* qmlAttachedProperties(QObject* object) { return new HoverMovesAttached(object); }
};
