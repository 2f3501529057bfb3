#pragma once

#include <QColor>
#include <QtGlobal>

// An sRGB colour from 0xRRGGBB (the top byte is ignored) and an opacity
// that is passed through unchanged. Every value gives a colour.
QColor hexColor(quint32 hex, double opacity);
