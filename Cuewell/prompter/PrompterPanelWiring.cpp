// The call session's collaborators of the panel, the stage and the
// read-along rows, each handed its faces onto the session.

#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/FocusRows.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/PanelPointer.h"
#include "Cuewell/prompter/PrompterPanel.h"
#include "Cuewell/prompter/PrompterStage.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "Cuewell/prompter/TurnTaking.h"

// Every lambda captures this session and reads its field when called, not now, so the pointer
// works with the value of the moment and never with a copy taken at wiring time. The session must
// therefore outlive the object returned. Facts only read; changes go back through Calls, whose
// setters also notify the session's observers.
std::unique_ptr<PanelPointer> Prompter::makePointer() {
    PanelPointer::Facts facts;
    facts.active = [this] { return active_; };
    facts.shown = [this] { return shown_; };
    facts.mode = [this] { return mode_; };
    // Lends a bare pointer: the session keeps ownership, and the result is null while there is no
    // panel.
    facts.panel = [this] { return panel_.get(); };
    facts.screen = [this] { return screen(); };
    facts.pointerForTest = [this] { return pointerForTest; };
    facts.pinned = [this] { return pinned_; };
    facts.docked = [this] { return docked_; };
    facts.open = [this] { return open_; };
    facts.water = [this] { return water_; };
    facts.top = [this] { return top_; };
    facts.body = [this] { return body(); };
    facts.cut = [this] { return cut(); };
    facts.notchWidth = [this] { return notchWidth_; };
    facts.focus = [this] { return focus_; };
    // Both parts are needed: the explainsUnder_ flag can be true while no explanation is there,
    // and that must read as false.
    facts.explanationUnder = [this] { return explanation_.has_value() && explainsUnder_; };
    // The return type is spelled out because a lambda would otherwise deduce a QList by value. As
    // it stands the caller gets the session's own list, which changes under it with the next
    // setLines.
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.stage = [this] { return stage_; };
    facts.back = [this] { return back_; };
    PanelPointer::Calls calls;
    calls.heartbeat = [this] { emit heartbeat(); };
    calls.setWater = [this](const std::optional<QPointF>& point) { setWater(point); };
    calls.setOpen = [this](const std::optional<Side>& side) { setOpen(side); };
    calls.setDocked = [this](bool bottom) { setDocked(bottom); };
    calls.setPinned = [this](bool bottom) { setPinned(bottom); };
    calls.setBack = [this](int back) { setBack(back); };
    calls.positionPanel = [this](bool animated) { positionPanel(animated); };
    return std::make_unique<PanelPointer>(this, defaults_, std::move(facts), std::move(calls));
}

std::unique_ptr<PrompterStage> Prompter::makeStage() {
    PrompterStage::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.stage = [this] { return stage_; };
    facts.waiting = [this] { return waiting_; };
    facts.voiceAt = [this] { return voiceAt_; };
    facts.settledAt = [this](const QUuid& line) { return settledAt(line); };
    facts.back = [this] { return back_; };
    facts.focus = [this] { return focus_; };
    // Position and frame are taken in the same call, so they belong together. A test position wins
    // over the panel's real pointer, and without a panel there is no answer rather than a zero
    // one.
    facts.panel = [this] {
        return panel_ ? std::optional<PrompterStage::PanelAt>(
                            {pointerForTest.value_or(panel_->pointer().at), panel_->frame()})
                      : std::nullopt;
    };
    PrompterStage::Calls calls;
    calls.setStage = [this](const std::optional<QUuid>& line) { setStage(line); };
    calls.setWaiting = [this](const std::optional<QUuid>& line) { setWaiting(line); };
    // Goes through stepFocusTo, because the plain setFocusStep assigns the number and nothing
    // else.
    calls.setFocusStep = [this](int step) { stepFocusTo(step); };
    calls.setBack = [this](int back) { setBack(back); };
    // The collaborators called from here on are looked up when the call is made. They may be
    // created after the stage, but must exist before it first uses these calls.
    calls.checkMicrophone = [this] { hearing_->microphone().check(); };
    calls.expectWords = [this] { reader_->expectWords(); };
    calls.moveGuess = [this] { reader_->moveGuess(); };
    calls.checkTurn = [this] { turnTaking_->checkTurn(); };
    calls.stepFocus = [this] { focusRows_->step(); };
    return std::make_unique<PrompterStage>(std::move(facts), std::move(calls));
}

std::unique_ptr<FocusRows> Prompter::makeFocusRows() {
    FocusRows::Facts facts;
    facts.onStage = [this] { return onStage(); };
    facts.next = [this] { return next(); };
    facts.shownLine = [this] { return shownLine(); };
    facts.back = [this] { return back_; };
    facts.focusStep = [this] { return focusStep_; };
    facts.focusStepAt = [this] { return focusStepAt_; };
    facts.voiceAt = [this] { return voiceAt_; };
    facts.micOn = [this] { return micOn_; };
    // The rows learn only whether a line is waiting; the stage gets its id.
    facts.waiting = [this] { return waiting_.has_value(); };
    FocusRows::Calls calls;
    calls.setFocusStep = [this](int step) { stepFocusTo(step); };
    calls.showNext = [this] { showNext(); };
    return std::make_unique<FocusRows>(std::move(facts), std::move(calls));
}
