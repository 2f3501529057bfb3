#pragma once

#include "HelvaneKit/canvas/CanvasLayout.h"
#include "HelvaneKit/canvas/ReplySegment.h"
#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/HomeFocus.h"
#include "HelvaneUI/foundation/ShellLayout.h"
#include "HelvaneUI/shell/ShellActions.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class PresentationStore;

// What the expanded shell's home shows of the conversation: the talk stage
// while talk mode is on and no canvas shows, the answer (question, reply,
// canvas, working) while there is one, else the resting home beside the
// update, the pins, nothing when the assistant is hidden, or the orb alone.
// Only what was created after the host's cut-off counts, a reply only while
// it is under three hours old when the home is built, and the held
// question's own state wins over the store's turn in flight.
struct HomeAnswer {
    static constexpr std::chrono::seconds replyKept{10'800};
    static constexpr double widthWithoutSize = 638;

    enum class Kind {
        talk,
        answer,
        restingUpdate,
        restingPins,
        hidden,
        resting
    };

    Kind kind = Kind::resting;
    HomeFocus focus;
    bool held = false;
    bool working = false;
    std::optional<ConversationMessage> question;
    std::optional<ConversationMessage> reply;
    bool hasCanvas = false;
    double width = widthWithoutSize;
    CanvasLayout layout = CanvasLayout::Case::right;
    // The update line over the answer.
    bool updateLine = false;

    // `segmentsOf` gives the reply's parsed segments (the home keeps them
    // per version of the reply).
    static HomeAnswer
    of(const PresentationStore& store, const ShellActions& actions, const ShellLayout& layout, const QDateTime& now,
       const std::function<const std::vector<ReplySegment>&(const std::optional<ConversationMessage>&)>& segmentsOf);
    // The first segment that decides: a table of more than four columns
    // gives below, html focus; else the layout without a canvas.
    static CanvasLayout replyLayout(const std::vector<ReplySegment>& segments, double width);
    // The host's canvas when it was created after the cut-off; else none.
    static const CanvasView* freshCanvas(const ShellActions& actions);
};
