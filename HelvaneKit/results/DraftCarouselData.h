#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QList>
#include <QString>

// A batch of prepared messages, of which drafts may carry only some (samples
// to review). Without sendAuthorized, sending needs an approval of its own.
struct DraftCarouselData : FieldwiseValue<DraftCarouselData> {
    struct Draft : FieldwiseValue<Draft> {
        Draft() = default;
        Draft(QString id, QString recipient, QString subject, QString preview, bool reviewed)
            : id(std::move(id)),
              recipient(std::move(recipient)),
              subject(std::move(subject)),
              preview(std::move(preview)),
              reviewed(reviewed) {}

        QString id;
        QString recipient;
        QString subject;
        // The beginning of the message.
        QString preview;
        bool reviewed = false;

        auto fields() const { return std::tie(id, recipient, subject, preview, reviewed); }
    };

    DraftCarouselData() = default;
    DraftCarouselData(QString kind, qint64 total, QList<Draft> drafts, bool sendAuthorized)
        : kind(std::move(kind)), total(total), drafts(std::move(drafts)), sendAuthorized(sendAuthorized) {}

    // What kind of drafts these are, as display text.
    QString kind;
    qint64 total = 0;
    QList<Draft> drafts;
    bool sendAuthorized = false;

    auto fields() const { return std::tie(kind, total, drafts, sendAuthorized); }
};
