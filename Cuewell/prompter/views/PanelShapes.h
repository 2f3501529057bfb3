#pragma once

#include <QPainterPath>
#include <QSizeF>
#include <QVariantMap>

// The line the drop highlight's glow follows in a panel of `size`: the
// outline (on the island, or with a side cut away) or the notch rim, as the
// panel's frame look (`PanelFrame::toVariant`) says.
struct PanelShapes {
    static QPainterPath dropPath(QSizeF size, const QVariantMap& frame);
};
