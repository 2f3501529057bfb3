// The state mark of an agent's task state: which mark, in which colour,
// and the label's colour.

#include "HelvaneUI/phone/StateTrailing.h"
#include "HelvaneUI/phone/PhoneStateMarks.h"

#include <gtest/gtest.h>

TEST(StateTrailing, EachStateGetsItsMarkAndLabelColours) {
    const Palette palette = Palette::dark();
    struct Case {
        TaskState state;
        StateTrailing::Mark mark;
        // Empty for the live dot and for no mark, as neither has a symbol to name.
        const char* symbol;
        QColor markColour;
        // Null means that the state's own displayLabel() is expected, as for `queued`; a text here
        // is wording that the trailing mark sets itself.
        const char* label;
        QColor labelColour;
    };
    // The label takes the primary colour just for the two states with a live dot and the secondary
    // colour for the rest. A state without a mark expects a default QColor, which is invalid and
    // so differs from any real colour, black included.
    const Case cases[] = {
        {TaskState::running, StateTrailing::Mark::liveDot, "", palette.success, "Working", palette.primary},
        {TaskState::reserved, StateTrailing::Mark::liveDot, "", palette.success, nullptr, palette.primary},
        {TaskState::waitingForAuth, StateTrailing::Mark::raisedHand, "hand.raised.fill", palette.warning,
         "Needs sign-in", palette.secondary},
        {TaskState::waitingForApproval, StateTrailing::Mark::raisedHand, "hand.raised.fill", palette.warning,
         "Needs approval", palette.secondary},
        {TaskState::completed, StateTrailing::Mark::check, "checkmark.circle.fill", palette.success, "Ready",
         palette.secondary},
        {TaskState::queued, StateTrailing::Mark::none, "", QColor(), nullptr, palette.secondary},
        {TaskState::paused, StateTrailing::Mark::none, "", QColor(), nullptr, palette.secondary},
        {TaskState::failed, StateTrailing::Mark::none, "", QColor(), nullptr, palette.secondary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.rawValue().toStdString());
        const StateTrailing trailing = stateTrailing(c.state, palette);
        EXPECT_EQ(trailing.mark, c.mark);
        EXPECT_EQ(trailing.symbol, QString::fromLatin1(c.symbol));
        EXPECT_EQ(trailing.liveDot(), c.mark == StateTrailing::Mark::liveDot);
        EXPECT_EQ(trailing.markColour, c.markColour);
        EXPECT_EQ(trailing.label, c.label ? QString::fromUtf8(c.label) : c.state.displayLabel());
        EXPECT_EQ(trailing.labelColour, c.labelColour);
    }
}

TEST(StateTrailing, QmlAsksByTheStatesWireName) {
    const Palette palette = Palette::light();
    // The lookup takes the state's raw string, so the constant is wrapped in a TaskState to get
    // it. Comparing with stateTrailing() under the same palette ties both ways of asking to one
    // result.
    EXPECT_EQ(PhoneStateMarks::of(TaskState(TaskState::running).rawValue(), palette),
              stateTrailing(TaskState::running, palette));
    // An unknown name gives the default value: no guess at a state and no failure.
    EXPECT_EQ(PhoneStateMarks::of(QStringLiteral("NOT_A_STATE"), palette), StateTrailing());
}
