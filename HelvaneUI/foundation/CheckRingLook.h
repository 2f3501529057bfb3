#pragma once

#include <QColor>
#include <QString>

// The progress ring of passed checks: how full it is, its colour (green
// when all passed, amber from 60 %, red below) and its spoken label.
struct CheckRingLook {
    double ratio = 0;
    QColor color;
    QString accessibleLabel;

    static CheckRingLook of(int passed, int total);
};
