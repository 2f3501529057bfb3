/*
 * Serves the flow editor's rows by line number and carries their edits back to the run. head() and
 * row() build a fresh map at each call, and bump() raises a revision whenever the run's lines,
 * position or reader change, as the sign to ask again. Edits copy the run's list of beats, change
 * one entry and set the whole list back, so the run stays the one holder of the lines. The run is
 * not owned and may be null, which is why the methods check it first.
 */
#include "Cuewell/talks/views/FlowRows.h"

#include "Cuewell/talks/FlowRun.h"
#include "Cuewell/talks/views/LineLooks.h"

FlowRows::FlowRows(QObject* parent) : QObject(parent) {}

void FlowRows::setRun(FlowRun* run) {
    if (run_ == run) {
        return;
    }
    if (run_) {
        // Drops every connection from the old run at once; otherwise it would go on raising the
        // revision for rows it no longer fills.
        disconnect(run_, nullptr, this, nullptr);
    }
    run_ = run;
    if (run_) {
        connect(run_, &FlowRun::beatsChanged, this, &FlowRows::bump);
        connect(run_, &FlowRun::atChanged, this, &FlowRows::bump);
        connect(run_, &FlowRun::aloudChanged, this, &FlowRows::bump);
    }
    emit runChanged();
    bump();
}

QStringList FlowRows::entryItems() {
    return linelooks::entryItems();
}

QStringList FlowRows::howItems() {
    return linelooks::howItems();
}

void FlowRows::bump() {
    ++revision_;
    emit revisionChanged();
}

// Also false without a run, so whatever follows a passed check may use run_ freely.
bool FlowRows::valid(int i) const {
    return run_ && i >= 0 && i < run_->beats().size();
}

// Needs a run. A slide number outside the deck counts as a slide without pieces.
int FlowRows::pieceCount(int slide) const {
    const QList<DeckSlide>& slides = run_->deck().slides;
    return slide >= 0 && slide < slides.size() ? int(slides[slide].pieces.size()) : 0;
}

QVariantMap FlowRows::head(int i) const {
    // The blank answer has the same keys as the full one, so a view asking for a line just removed
    // reads empty values, not undefined ones.
    if (!valid(i)) {
        return {{QStringLiteral("title"), QString()},
                {QStringLiteral("first"), false},
                {QStringLiteral("menu"), false},
                {QStringLiteral("entry"), QString()}};
    }
    const Beat& beat = run_->beats()[i];
    return {{QStringLiteral("title"), linelooks::slideTitle(beat.slide)},
            {QStringLiteral("first"), run_->isFirst(i)},
            {QStringLiteral("menu"), i >= 1},
            {QStringLiteral("entry"), linelooks::comesIn(beat.enter)}};
}

QVariantMap FlowRows::row(int i) const {
    if (!valid(i)) {
        return {{QStringLiteral("say"), QString()},
                {QStringLiteral("current"), false},
                {QStringLiteral("pieces"), false},
                {QStringLiteral("shown"), QVariantList()},
                {QStringLiteral("missing"), QVariantList()},
                {QStringLiteral("bringInDisabled"), true},
                {QStringLiteral("howAndBig"), false},
                {QStringLiteral("how"), QString()},
                {QStringLiteral("big"), false},
                {QStringLiteral("removable"), false}};
    }
    const Beat& beat = run_->beats()[i];
    const linelooks::Row look = linelooks::row(run_->beats(), run_->at(), i, pieceCount(beat.slide), run_->isFirst(i));
    // Each name travels with its piece number, which is what bringIn() and leaveOnSlide() take.
    const auto named = [&](const QList<int>& pieces) {
        QVariantList chips;
        for (const int piece : pieces) {
            chips.append(
                QVariantMap{{QStringLiteral("piece"), piece}, {QStringLiteral("name"), run_->name(piece, beat.slide)}});
        }
        return chips;
    };
    return {{QStringLiteral("say"), beat.say},
            {QStringLiteral("current"), look.current},
            {QStringLiteral("pieces"), look.pieces},
            {QStringLiteral("shown"), named(look.shown)},
            {QStringLiteral("missing"), named(look.missing)},
            {QStringLiteral("bringInDisabled"), look.bringInDisabled},
            {QStringLiteral("howAndBig"), look.howAndBig},
            {QStringLiteral("how"), look.how},
            {QStringLiteral("big"), look.big},
            {QStringLiteral("removable"), look.removable}};
}

// Makes line i the starting point, then moves there. During a reading the reader does the moving
// and goes on; otherwise the run is paused first, so a playing preview stops at the chosen line.
void FlowRows::select(int i) {
    if (!run_) {
        return;
    }
    run_->setFrom(i);
    if (Aloud* reader = run_->aloud()) {
        reader->go(i);
        return;
    }
    run_->pause();
    run_->go(i);
}

void FlowRows::write(int i, const QString& text) {
    // Unchanged text ends here, so a field that merely hands back its own words does not interrupt
    // a reading.
    if (!valid(i) || run_->beats()[i].say == text) {
        return;
    }
    // The reader follows the text, so reading is paused before the words change.
    if (run_->aloud()) {
        run_->pause();
    }
    QList<Beat> beats = run_->beats();
    beats[i].say = text;
    run_->setBeats(beats);
    run_->changed();
}

void FlowRows::setEntry(int i, int item) {
    // `item` is a position in linelooks::entries(); a menu's -1 for no choice is refused.
    if (!valid(i) || item < 0 || item >= linelooks::entries().size()) {
        return;
    }
    QList<Beat> beats = run_->beats();
    beats[i].enter = linelooks::entries()[item];
    run_->setBeats(beats);
    // Changes to how a line looks call redraw() for it, where new words in write() call changed().
    run_->redraw(i);
}

void FlowRows::setHow(int i, int item) {
    if (!valid(i) || item < 0 || item >= linelooks::hows().size()) {
        return;
    }
    QList<Beat> beats = run_->beats();
    beats[i].how = linelooks::hows()[item];
    run_->setBeats(beats);
    run_->redraw(i);
}

void FlowRows::pressBig(int i) {
    if (!valid(i)) {
        return;
    }
    QList<Beat> beats = run_->beats();
    beats[i].big = linelooks::pressedBig(beats[i].big);
    run_->setBeats(beats);
    run_->redraw(i);
}

void FlowRows::bringIn(int piece, int i) {
    if (valid(i)) {
        run_->bring(piece, i, run_->beats()[i].slide);
    }
}

void FlowRows::leaveOnSlide(int piece, int i) {
    if (valid(i)) {
        // No line number means that the piece belongs to no line and is on the slide from the
        // start.
        run_->bring(piece, std::nullopt, run_->beats()[i].slide);
    }
}

void FlowRows::readFrom(int i) {
    if (!run_) {
        return;
    }
    // Pausing comes first, so that nothing under way carries on from its old place, and read()
    // last, once the starting line is set.
    run_->pause();
    select(i);
    run_->read();
}

void FlowRows::addAfter(int i, bool fromKeyboard) {
    if (run_) {
        run_->add(i);
        // Must follow the change, as typeOnIf() takes the line the run stands at afterwards.
        typeOnIf(fromKeyboard);
    }
}

void FlowRows::remove(int i, bool fromKeyboard) {
    if (run_) {
        run_->remove(i);
        typeOnIf(fromKeyboard);
    }
}

// Only a keyboard edit asks for the typing to go on; after a press of the pointer the typing line
// is left alone.
void FlowRows::typeOnIf(bool fromKeyboard) {
    if (fromKeyboard) {
        setTypingLine(run_->at());
    }
}

void FlowRows::typingTaken() {
    setTypingLine(-1);
}

void FlowRows::setTypingLine(int line) {
    if (typingLine_ == line) {
        return;
    }
    typingLine_ = line;
    emit typingLineChanged();
}
