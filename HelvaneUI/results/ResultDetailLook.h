#pragma once

#include "HelvaneKit/results/ActionKindRef.h"
#include "HelvaneKit/results/ReceiptOp.h"
#include "HelvaneKit/results/RenderSurface.h"
#include "HelvaneKit/results/ResultContent.h"
#include "HelvaneKit/results/ResultRecord.h"
#include "HelvaneKit/results/ValidatedPresentation.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The full page of one result: the header (project, kind and topic, title,
// badges, revision, "as of"), then for a revoked result only the notice that
// access was revoked; with content, its availability note, the content
// and the action bar; without content, the panel that waits for it.
struct ResultDetailLook {
    enum class Body {
        revoked,
        content,
        waiting
    };

    static constexpr double spacing = 14;
    static constexpr double verticalPadding = 12;
    static constexpr double headerSpacing = 6;
    static constexpr double badgeRowSpacing = 8;
    static constexpr double noteSpacing = 6;
    static constexpr double titleSize = 13;
    static constexpr double summarySize = 20;
    static constexpr double barSpacing = 8;
    static constexpr double barTop = 4;
    static constexpr double waitingSpacing = 6;
    static constexpr double waitingTitleSize = 18;

    Body body = Body::waiting;
    double horizontalPadding = 24;
    QString metaLine;
    bool showsProvenance = false;
    bool compactProvenance = false;
    std::optional<QString> title;
    QString revision;
    std::optional<QString> asOf;
    std::optional<QString> note;
    QString pinLabel;
    QString archiveLabel;
    QString askHint;
    QString waitingTitle;
    QString waitingLine;

    static ResultDetailLook of(const ResultRecord& record, const std::optional<ResultContent>& content,
                               const QString& projectName, RenderSurface surface, const QDateTime& now);

    static bool isRevoked(const ResultRecord& record);
    // What the page says of an availability other than available.
    static std::optional<QString> availabilityNote(const ResultAvailability& availability);
    // The presentation's validated actions that get a button of their own:
    // open a file, ask for a revision, open a connection, a task or an
    // automation, refresh; in their order.
    static QList<ActionKindRef> typedActions(const std::optional<ValidatedPresentation>& presentation);
    static ReceiptOp pinOp(const ResultRecord& record);
    static ReceiptOp archiveOp(const ResultRecord& record);
    static QString revokedMessage();
};
