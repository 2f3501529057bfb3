/*
 * Works out one snapshot of what the home shows from the store's conversation, the host's actions
 * and the layout. The question, reply, canvas and working state are settled first, because the
 * kind chosen at the end rests on them. Nothing is kept between calls, so a caller builds the
 * snapshot again when its inputs or the time change.
 */
#include "HelvaneUI/shell/HomeAnswer.h"

#include "HelvaneKit/conversation/PresentationStore.h"

HomeAnswer HomeAnswer::of(
    const PresentationStore& store, const ShellActions& actions, const ShellLayout& layout, const QDateTime& now,
    const std::function<const std::vector<ReplySegment>&(const std::optional<ConversationMessage>&)>& segmentsOf) {
    const QDateTime& since = actions.canvasSince;
    HomeAnswer home;
    home.focus = store.homeFocus(since);
    home.held = home.focus.asked.has_value();

    std::optional<ConversationMessage> inFlight = store.turnInFlight();
    if (inFlight && inFlight->createdAt <= since) {
        inFlight.reset();
    }
    std::optional<ConversationMessage> reply = PresentationStore::homeReply(home.focus);
    // The age is counted in whole seconds: with a reply made at 10:00:00, a home built at 12:59:59
    // keeps it (10,799) and one built at 13:00:00 drops it (10,800).
    if (reply && (reply->createdAt <= since || reply->createdAt.secsTo(now) >= replyKept.count())) {
        reply.reset();
    }
    home.reply = reply;
    const CanvasView* canvas = freshCanvas(actions);
    home.hasCanvas = canvas != nullptr;
    home.working = home.held ? home.focus.askedInFlight() : inFlight.has_value();
    if (home.held) {
        home.question = home.focus.asked;
    } else {
        const QList<ConversationMessage> shown = store.shown();
        for (auto turn = shown.crbegin(); turn != shown.crend(); ++turn) {
            if (turn->author == ConversationMessage::Author::user) {
                if (turn->createdAt > since) {
                    home.question = *turn;
                }
                // The search ends at the newest user turn even when that turn is too old, so no
                // earlier one stands in for it.
                break;
            }
        }
    }
    const bool hasContent = home.working || home.hasCanvas || home.reply || home.question;
    home.width = actions.homeSize ? actions.homeSize->width() - 32 : widthWithoutSize;
    // A canvas decides the layout alone and the reply is then not parsed. Without one,
    // `segmentsOf` is called even when there is no reply, so it must accept none.
    home.layout = canvas ? CanvasLayout::resolve(canvas, home.width) : replyLayout(segmentsOf(home.reply), home.width);
    home.updateLine = actions.update.has_value() && !layout.hideAssistant;

    // The order is the priority. A fresh canvas during talk mode falls through to the answer, and
    // pins still show when the assistant is hidden.
    if (store.talking() && !canvas) {
        home.kind = Kind::talk;
    } else if (hasContent) {
        home.kind = Kind::answer;
    } else if (actions.update && !layout.hideAssistant) {
        home.kind = Kind::restingUpdate;
    } else if (!layout.homePins.isEmpty()) {
        home.kind = Kind::restingPins;
    } else if (layout.hideAssistant) {
        home.kind = Kind::hidden;
    } else {
        home.kind = Kind::resting;
    }
    return home;
}

CanvasLayout HomeAnswer::replyLayout(const std::vector<ReplySegment>& segments, double width) {
    // Order matters: a table of five columns before an html segment gives below, while a table of
    // four is passed over and the html gives focus.
    for (const ReplySegment& segment : segments) {
        if (segment.kind == ReplySegment::Kind::table && segment.columns.size() > 4) {
            return CanvasLayout::Case::below;
        }
        if (segment.kind == ReplySegment::Kind::html) {
            return CanvasLayout::Case::focus;
        }
    }
    return CanvasLayout::resolve(nullptr, width);
}

const CanvasView* HomeAnswer::freshCanvas(const ShellActions& actions) {
    // The pointer leads into `actions`, so it is good only while that object lives and keeps its
    // canvas.
    return actions.canvasView && actions.canvasView->created() > actions.canvasSince ? &*actions.canvasView : nullptr;
}
