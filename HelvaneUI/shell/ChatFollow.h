#pragma once

#include "HelvaneKit/conversation/ConversationMessage.h"

#include <QtGlobal>

#include <optional>

// Whether a conversation follows its end. The view counts as at its end
// while it is scrolled to within 48 points of it, as worked out on every
// change of its geometry. When the number of shown turns changes (not when
// the conversation first appears), the view brings the last turn's bottom
// into view if it was at its end or the last turn is the user's own, a
// platform note not counting as such; a reader scrolled further up keeps
// their place while replies arrive.
class ChatFollow {
public:
    static constexpr double slack = 48;

    // The conversation's first appearance with so many turns shown.
    explicit ChatFollow(qsizetype shownCount = 0) : count_(shownCount) {}

    static bool isAtEnd(double contentY, double height, double contentHeight);
    // Takes the scroll geometry; true when being at the end changed.
    bool observe(double contentY, double height, double contentHeight);
    bool atEnd() const { return atEnd_; }

    // Takes the shown turns' number and the last of them; true when the view
    // is to bring that turn's bottom into view.
    bool followsAfter(qsizetype shownCount, const std::optional<ConversationMessage>& last);

private:
    qsizetype count_;
    bool atEnd_ = true;
};
