// The observable properties of the call session: each notifies only when
// its value really changes.

#include "Cuewell/prompter/Prompter.h"

void Prompter::setActive(bool value) {
    assign(active_, value, &Prompter::activeChanged);
}

void Prompter::setStarting(bool value) {
    assign(starting_, value, &Prompter::startingChanged);
}

void Prompter::setShown(bool value) {
    assign(shown_, value, &Prompter::shownChanged);
}

void Prompter::setStatus(const std::optional<QString>& value) {
    assign(status_, value, &Prompter::statusChanged);
}

void Prompter::setThinking(bool value) {
    assign(thinking_, value, &Prompter::thinkingChanged);
}

void Prompter::setRunning(const std::optional<PrompterModel>& value) {
    assign(running_, value, &Prompter::runningChanged);
}

// Besides its direct callers, setModel clears this whenever the model changes.
void Prompter::setSignInNeeded(const std::optional<ProviderKind>& value) {
    assign(signInNeeded_, value, &Prompter::signInNeededChanged);
}

void Prompter::setLines(const QList<PrompterLine>& value) {
    assign(lines_, value, &Prompter::linesChanged);
}

void Prompter::setHeard(const QString& value) {
    assign(heard_, value, &Prompter::heardChanged);
}

void Prompter::setExplanation(const std::optional<QString>& value) {
    assign(explanation_, value, &Prompter::explanationChanged);
}

void Prompter::setExplaining(bool value) {
    assign(explaining_, value, &Prompter::explainingChanged);
}

// Independent of the explanation itself: clearing the text leaves this flag as it was, which is
// why the panel pointer is given the two combined.
void Prompter::setExplainsUnder(bool value) {
    assign(explainsUnder_, value, &Prompter::explainsUnderChanged);
}

// Sets compare without regard to order, so the same files gathered in another order are no change.
void Prompter::setUnreadable(const QSet<QUrl>& value) {
    assign(unreadable_, value, &Prompter::unreadableChanged);
}

void Prompter::setFileSizes(const FileSizes& value) {
    assign(fileSizes_, value, &Prompter::fileSizesChanged);
}

void Prompter::setFilesSummary(const QString& value) {
    assign(filesSummary_, value, &Prompter::filesSummaryChanged);
}

void Prompter::setInstant(bool value) {
    assign(instant_, value, &Prompter::instantChanged);
}

void Prompter::setBrief(const QString& value) {
    assign(brief_, value, &Prompter::briefChanged);
}

void Prompter::setBriefs(const QStringList& value) {
    assign(briefs_, value, &Prompter::briefsChanged);
}

void Prompter::setTalk(const QString& value) {
    assign(talk_, value, &Prompter::talkChanged);
}

void Prompter::setCuesMine(bool value) {
    assign(cuesMine_, value, &Prompter::cuesMineChanged);
}

void Prompter::setEngine(HearingEngine value) {
    assign(engine_, value, &Prompter::engineChanged);
}

void Prompter::setHasElevenKey(bool value) {
    assign(hasElevenKey_, value, &Prompter::hasElevenKeyChanged);
}

void Prompter::setAnswersInTalk(bool value) {
    assign(answersInTalk_, value, &Prompter::answersInTalkChanged);
}

void Prompter::setLanguage(const QString& value) {
    assign(language_, value, &Prompter::languageChanged);
}

void Prompter::setSpoken(const QString& value) {
    assign(spoken_, value, &Prompter::spokenChanged);
}

void Prompter::setMicLevel(float value) {
    assign(micLevel_, value, &Prompter::micLevelChanged);
}

void Prompter::setMicOn(bool value) {
    assign(micOn_, value, &Prompter::micOnChanged);
}

void Prompter::setMicVoice(bool value) {
    assign(micVoice_, value, &Prompter::micVoiceChanged);
}

void Prompter::setVoiceProblem(const std::optional<QString>& value) {
    assign(voiceProblem_, value, &Prompter::voiceProblemChanged);
}

void Prompter::setScript(const QString& value) {
    assign(script_, value, &Prompter::scriptChanged);
}

// Part and count are assigned one after the other and neither is checked against the other here.
// Moving from part 4 of 5 to a script of 2 parts, an observer told between the two calls sees a
// part and a count that don't match.
void Prompter::setScriptPart(int value) {
    assign(scriptPart_, value, &Prompter::scriptPartChanged);
}

void Prompter::setScriptPartCount(int value) {
    assign(scriptPartCount_, value, &Prompter::scriptPartCountChanged);
}

// Takes the number as it comes, with no range check; the panel pointer and the stage both reach
// this setter directly, so the limits are theirs to keep.
void Prompter::setBack(int value) {
    assign(back_, value, &Prompter::backChanged);
}

// Leaves focusStepAt_ untouched, which the focus rows read together with the step. Their own
// changes, like the stage's, go through stepFocusTo instead.
void Prompter::setFocusStep(int value) {
    assign(focusStep_, value, &Prompter::focusStepChanged);
}

// Moves the stage alone: the waiting line and the way back keep their values, so a caller that
// needs them to change must set them as well.
void Prompter::setStage(const std::optional<QUuid>& value) {
    assign(stage_, value, &Prompter::stageChanged);
}

void Prompter::setWaiting(const std::optional<QUuid>& value) {
    assign(waiting_, value, &Prompter::waitingChanged);
}

void Prompter::setTalkAnswer(const std::optional<QUuid>& value) {
    assign(talkAnswer_, value, &Prompter::talkAnswerChanged);
}

void Prompter::setTop(double value) {
    assign(top_, value, &Prompter::topChanged);
}

void Prompter::setNotchWidth(double value) {
    assign(notchWidth_, value, &Prompter::notchWidthChanged);
}

// PrompterPlacement has no equality of its own; two of them compare through their conversion to
// the plain enum value.
void Prompter::setPlacement(const PrompterPlacement& value) {
    assign(placement_, value, &Prompter::placementChanged);
}

// Docked and pinned are separate flags: setting one never changes the other here.
void Prompter::setDocked(bool value) {
    assign(docked_, value, &Prompter::dockedChanged);
}

void Prompter::setPinned(bool value) {
    assign(pinned_, value, &Prompter::pinnedChanged);
}

// One optional holds the open side, so two sides can't be open at once, and an empty value means
// none is.
void Prompter::setOpen(const std::optional<Side>& value) {
    assign(open_, value, &Prompter::openChanged);
}

// QPointF compares approximately, so a difference as small as rounding error is no move and tells
// nobody. Going from a point to no point is a change.
void Prompter::setWater(const std::optional<QPointF>& value) {
    assign(water_, value, &Prompter::waterChanged);
}

// Written out because a real change has a second effect: a sign-in request raised for the earlier
// model no longer applies. Choosing the same model again returns early and so keeps the request
// standing.
void Prompter::setModel(PrompterModel value) {
    if (model_ == value) {
        return;
    }
    model_ = value;
    // Sent before the sign-in request is cleared, so a directly connected slot still sees the old
    // request, and hears of its removal through signInNeededChanged.
    emit modelChanged();
    setSignInNeeded(std::nullopt);
}

void Prompter::setMine(const QString& value) {
    assign(mine_, value, &Prompter::mineChanged);
}

void Prompter::setOther(const std::optional<QString>& value) {
    assign(other_, value, &Prompter::otherChanged);
}

// The setting can only be switched off through here; calling it again when already off notifies
// nobody.
void Prompter::turnListenOff() {
    assign(listen_, false, &Prompter::listenChanged);
}
