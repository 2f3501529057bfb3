/*
 * Unpacks each channel to the range 0 to 1: red 0x8A becomes 138 / 255, about 0.54.
 */
#include "HelvaneUI/foundation/HexColor.h"

QColor hexColor(quint32 hex, double opacity) {
    return QColor::fromRgbF(float(((hex >> 16) & 0xFF) / 255.0), float(((hex >> 8) & 0xFF) / 255.0),
                            float((hex & 0xFF) / 255.0), float(opacity));
}
