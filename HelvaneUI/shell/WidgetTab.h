#pragma once

#include "HelvaneKit/canvas/CanvasView.h"

#include <QString>

// One tab of the Widgets page: its title and symbol, and the canvas the
// user's AI built for it. Two tabs are the same tab when their ids, their
// canvases' revisions and their titles are equal (texts under canonical
// equivalence); the symbol and the rest of the canvas are not compared, so
// a rebuilt canvas must carry a new revision to count as a change.
struct WidgetTab {
    QString id;
    QString title;
    QString symbol;
    CanvasView view;

    bool operator==(const WidgetTab& other) const;
};
