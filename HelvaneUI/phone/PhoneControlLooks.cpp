/*
 * Supplies QML with constant look maps and with selection arithmetic for the segmented control.
 * Everything is computed from the arguments and no state is kept. The index and step functions
 * build on one equality test, so highlighting and arrow keys agree on what is selected.
 */
#include "HelvaneUI/phone/PhoneControlLooks.h"

#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LookColour.h"

#include <QFont>
#include <QStringList>

#include <algorithm>

QVariantMap PhoneControlLooks::counters() {
    return {{QStringLiteral("valueSize"), 28},     {QStringLiteral("labelSize"), 13},
            {QStringLiteral("lineSpacing"), 2},    {QStringLiteral("cellLeading"), 14},
            {QStringLiteral("dividerWidth"), 0.5}, {QStringLiteral("dividerHeight"), 34},
            {QStringLiteral("paddingV"), 14},      {QStringLiteral("paddingH"), 18},
            {QStringLiteral("radius"), 24}};
}

QString PhoneControlLooks::countersLabel(const QVariantList& items) {
    QStringList parts;
    for (const QVariant& item : items) {
        const QVariantList pair = item.toList();
        // A malformed entry is skipped whole, so it leaves no stray comma in the spoken text.
        if (pair.size() >= 2) {
            parts << pair[0].toString() + u' ' + pair[1].toString();
        }
    }
    return parts.join(QStringLiteral(", "));
}

QVariantMap PhoneControlLooks::segmented() {
    return {{QStringLiteral("track"), hexColor(0x2C2C2E, 1)},
            {QStringLiteral("inset"), 2},
            {QStringLiteral("thumb"), hexColor(0x5A5A5E, 1)},
            {QStringLiteral("paddingV"), 7},
            {QStringLiteral("fontSize"), 14}};
}

QVariantMap PhoneControlLooks::segmentLabel(bool selected) {
    return {{QStringLiteral("weight"), selected ? int(QFont::DemiBold) : int(QFont::Normal)},
            {QStringLiteral("color"), lookcolour::white(selected ? 1 : 0.8)}};
}

bool PhoneControlLooks::segmentSelected(const QVariant& option, const QVariant& selection) {
    // Two invalid variants never count as a match, so an unset selection highlights nothing.
    return option.isValid() && selection.isValid() && option == selection;
}

int PhoneControlLooks::segmentIndex(const QVariantList& options, const QVariant& selection) {
    for (qsizetype at = 0; at < options.size(); ++at) {
        if (segmentSelected(options[at], selection)) {
            return int(at);
        }
    }
    return -1;
}

int PhoneControlLooks::segmentStep(const QVariantList& options, const QVariant& selection, int step) {
    if (options.isEmpty()) {
        return -1;
    }
    const int at = segmentIndex(options, selection);
    if (at < 0) {
        // With no current selection, stepping back enters at the last option and any other step at
        // the first.
        return step < 0 ? int(options.size() - 1) : 0;
    }
    // Stops at the ends without wrapping: with three options, index 2 and step 1 give 3, clamped
    // to 2.
    return std::clamp(at + step, 0, int(options.size() - 1));
}
