/*
 * Settles what the full page of one result says, from the record, its optional content and the
 * current time. of() picks the body first, and that choice gates the rest: topic, title, "as of"
 * and availability note are filled only when content is shown. The labels for pinning and
 * archiving read the same receipt flags as pinOp() and archiveOp(), so the two must change
 * together.
 */
#include "ResultDetailLook.h"

#include "HelvaneKit/results/ResultKinds.h"
#include "HelvaneUI/results/RelativeTime.h"
#include "HelvaneUI/results/SurfaceText.h"

using namespace Qt::StringLiterals;

namespace {

// "Updated 2h ago · Reports"; "Updated just now · " for under a minute,
// and the group title alone when the time cannot be read.
QString waitingLineOf(const ResultRecord& record, const QDateTime& now) {
    const QString group = ResultKinds::groupTitle(record.kind);
    const QString relative = relativeTime(record.updatedAt, now);
    if (relative.isEmpty()) {
        return group;
    }
    // "now" is a word and not a span, so it needs its own sentence; "Updated now ago" would result
    // otherwise.
    if (relative == u"now"_s) {
        return surfaceText("Updated just now · %1").arg(group);
    }
    // The two-argument arg() fills both places in one pass, so a percent sign inside the first
    // text is not taken for a placeholder.
    return surfaceText("Updated %1 ago · %2").arg(relative, group);
}

}  // namespace

bool ResultDetailLook::isRevoked(const ResultRecord& record) {
    return record.availability.value() == ResultAvailability::Case::revoked;
}

std::optional<QString> ResultDetailLook::availabilityNote(const ResultAvailability& availability) {
    switch (availability.value()) {
    // Available needs no remark, and revoked has its own notice in revokedMessage().
    case ResultAvailability::Case::available:
    case ResultAvailability::Case::revoked:
        return std::nullopt;
    case ResultAvailability::Case::cachedStale:
        return surfaceText("Cached copy · may be out of date");
    case ResultAvailability::Case::originUnavailable:
        return surfaceText("Origin device offline · waiting to reconnect");
    case ResultAvailability::Case::pendingUpload:
        return surfaceText("Still uploading from the runner");
    case ResultAvailability::Case::unknown:
        return surfaceText("Availability unknown");
    }
    return std::nullopt;
}

QList<ActionKindRef> ResultDetailLook::typedActions(const std::optional<ValidatedPresentation>& presentation) {
    QList<ActionKindRef> kept;
    if (!presentation) {
        return kept;
    }
    for (const ActionKindRef& action : presentation->actions) {
        // Works as an allow list: a kind not named here falls to the default and gets no button.
        // Order and repeats are kept.
        switch (ActionKind::Value(action.kind)) {
        case ActionKind::openArtifact:
        case ActionKind::requestRevision:
        case ActionKind::openConnection:
        case ActionKind::openTask:
        case ActionKind::openAutomation:
        case ActionKind::refreshView:
            kept << action;
            break;
        default:
            break;
        }
    }
    return kept;
}

ReceiptOp ResultDetailLook::pinOp(const ResultRecord& record) {
    // Gives the opposite of the current state, so the button acts as a toggle.
    return record.receipt.pinned ? ReceiptOp::unpin() : ReceiptOp::pin();
}

ReceiptOp ResultDetailLook::archiveOp(const ResultRecord& record) {
    return record.receipt.archived ? ReceiptOp::unarchive() : ReceiptOp::archive();
}

QString ResultDetailLook::revokedMessage() {
    return surfaceText("Your access to this result was revoked. Nothing from it is shown.");
}

ResultDetailLook ResultDetailLook::of(const ResultRecord& record, const std::optional<ResultContent>& content,
                                      const QString& projectName, RenderSurface surface, const QDateTime& now) {
    ResultDetailLook look;
    const bool revoked = isRevoked(record);
    // Revoked is tested first, so it wins even when content was passed in.
    look.body = revoked ? Body::revoked : content ? Body::content : Body::waiting;
    look.horizontalPadding = surface == RenderSurface::desktop ? 24 : 19;
    QStringList meta{projectName, ResultKinds::groupTitle(record.kind)};
    const bool shown = look.body == Body::content;
    if (shown) {
        // Reading content is valid here, as the content body is chosen only when it has a value.
        if (const std::optional<QString> topic = content->topic()) {
            meta << *topic;
        }
        look.title = content->title;
        look.asOf = content->asOf ? std::optional<QString>(surfaceText("as of %1").arg(*content->asOf)) : std::nullopt;
        look.note = availabilityNote(record.availability);
    }
    // Reads like "Project › Reports › Topic", or without the last part when there is no topic or
    // no content shown.
    look.metaLine = meta.join(u" › "_s);
    look.showsProvenance = record.resultId.startsWith(u"fixture"_s);
    look.compactProvenance = surface != RenderSurface::desktop;
    look.revision = u"r"_s + QString::number(record.revision);
    look.pinLabel = record.receipt.pinned ? surfaceText("Unpin") : surfaceText("Pin");
    look.archiveLabel = record.receipt.archived ? surfaceText("Unarchive") : surfaceText("Archive");
    look.askHint = surfaceText("Adds this result, revision %1, to your conversation").arg(record.revision);
    // Filled for every body, though worded for the one that waits.
    look.waitingTitle = record.availability.value() == ResultAvailability::Case::pendingUpload
                            ? surfaceText("Still arriving")
                            : surfaceText("Waiting for the origin device");
    look.waitingLine = waitingLineOf(record, now);
    return look;
}
