/*
 * Turns a batch of drafts into a header, sample cards and a footer. Two counts run side by side:
 * the batch's total, as the data states it, and the drafts actually present, which give the cards
 * and the reviewed count.
 */
#include "DraftCarouselLook.h"

#include "HelvaneKit/text/Folding.h"

#include <QCoreApplication>

#include <algorithm>

DraftCarouselLook DraftCarouselLook::of(const DraftCarouselData& data) {
    DraftCarouselLook look;
    look.batchLine = QCoreApplication::translate("ResultViews", "%1 %2s")
                         .arg(QString::number(data.total), Folding::lower(data.kind));
    const qint64 reviewed = std::count_if(data.drafts.begin(), data.drafts.end(),
                                          [](const DraftCarouselData::Draft& draft) { return draft.reviewed; });
    look.reviewCount =
        QCoreApplication::translate("ResultViews", "%1 reviewed · not sent").arg(QString::number(reviewed));
    for (qsizetype i = 0; i < data.drafts.size(); ++i) {
        const DraftCarouselData::Draft& draft = data.drafts[i];
        // Card is filled by position and all its fields are strings, so swapping two would still
        // compile; keep the order of the struct. With the kind "Email", a total of 40 and three
        // drafts, the cards read "Email 1 / 40" to "Email 3 / 40".
        look.cards << Card{draft.id,
                           QCoreApplication::translate("ResultViews", "%1 %2 / %3")
                               .arg(data.kind, QString::number(i + 1), QString::number(data.total)),
                           draft.recipient,
                           draft.subject,
                           draft.preview,
                           draft.reviewed ? QCoreApplication::translate("ResultViews", "✓ Sample reviewed")
                                          : QCoreApplication::translate("ResultViews", "Looks good")};
    }
    look.footer = data.sendAuthorized
                      ? QCoreApplication::translate("ResultViews", "Sending authorized")
                      : QCoreApplication::translate("ResultViews", "Sending requires a separate approval.");
    return look;
}
