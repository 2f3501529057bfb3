/*
 * Builds the list of live counts, where working and ready stay even at zero and the third entry
 * joins only from one up.
 */
#include "HelvaneUI/foundation/LiveCountItem.h"

#include "HelvaneKit/following/DesignTokens.h"
#include "HelvaneUI/foundation/HexColor.h"

QList<LiveCountItem> LiveCountItem::of(qint64 working, qint64 ready, qint64 needsYou, const Palette& palette) {
    QList<LiveCountItem> items{
        {working, QStringLiteral("working"), hexColor(DesignTokens::Hex::success, 1), working > 0},
        {ready, QStringLiteral("ready"), hexColor(0x86A8E0, 1), false},
    };
    if (needsYou >= 1) {
        // The verb follows the count: 1 "needs you", 2 "need you".
        items << LiveCountItem{needsYou, needsYou == 1 ? QStringLiteral("needs you") : QStringLiteral("need you"),
                               palette.warning, false};
    }
    return items;
}
