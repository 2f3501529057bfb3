/*
 * Copies one metric into the fields of its card and composes its spoken name.
 */
#include "MetricResultLook.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QStringList>

MetricResultLook MetricResultLook::of(const MetricData& data) {
    MetricResultLook look;
    look.label = data.label;
    look.value = data.value;
    look.delta = data.delta;
    look.source = data.source;
    look.valueFont = Fonts::tabular(28, QFont::Medium);
    QStringList spoken{data.label, data.value};
    // The change is read between value and source; without one no empty line is left.
    if (data.delta) {
        spoken << *data.delta;
    }
    spoken << data.source;
    look.accessibleName = spoken.join(u'\n');
    return look;
}
