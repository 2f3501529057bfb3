/*
 * Formats a measured sample as short texts in a fixed order, the two paces first and the filler
 * last.
 */
#include "Cuewell/style/views/MeasuredChips.h"

using namespace Qt::StringLiterals;

QStringList MeasuredChips::of(const Measured& measured) {
    QStringList chips{QString::number(measured.perMinute) + u" words a minute"_s,
                      QString::number(measured.perBreath) + u" words a breath"_s};
    // A filler "like" counted 4 times reads “like” ×4; without one, two chips remain.
    if (measured.filler) {
        chips.append(u"\u201C"_s + measured.filler->word + u"\u201D \u00D7"_s +
                     QString::number(measured.filler->times));
    }
    return chips;
}
