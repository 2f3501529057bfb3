/*
 * Hands the works' windows their wording, each function building its text afresh from its
 * arguments and keeping no state. Most return a fixed literal. A few put a work's or file's name,
 * or a count with its singular or plural noun, into the sentence. Which sentence fits is the
 * caller's decision: the wording about calls and kept briefs mirrors states that Works holds, so a
 * change in how Works picks or keeps things needs a look here too.
 */
#include "Cuewell/works/WorkTexts.h"

using namespace Qt::StringLiterals;

// Works::tell hands this to the session in place of an empty name; the stored name stays empty.
QString WorkTexts::untitled() {
    return u"Untitled"_s;
}

QString WorkTexts::addFirst() {
    return u"Add a company, client or project"_s;
}

QString WorkTexts::addTip() {
    return u"Add one, with its files"_s;
}

QString WorkTexts::editTip() {
    return u"Change what it knows and its files"_s;
}

// Goes with a Works::KeptBrief that has no work. The plain brief comes back when no work is
// current, so the name to pass is that of the work lit now, not of a place where the brief waits.
QString WorkTexts::briefKeptPlain(const QString& litWork) {
    return u"Your brief is kept: click %1 again to bring it back."_s.arg(litWork);
}

QString WorkTexts::briefKeptWith(const QString& work) {
    // A single arg() call does not scan the inserted text again, so a work named "50%1" shows
    // exactly as typed.
    return u"Your brief is kept with %1: click it to bring it back."_s.arg(work);
}

QString WorkTexts::thisComputer() {
    return u"This computer"_s;
}

QString WorkTexts::emptyFolder() {
    return u"No documents to read in that folder."_s;
}

QString WorkTexts::nothingFound() {
    return u"No documents found in your usual folders."_s;
}

QString WorkTexts::connectFirst() {
    return u"Connect an AI first."_s;
}

QString WorkTexts::nothingFits() {
    return u"Nothing there looks like that. Say it another way, or add the files yourself."_s;
}

QString WorkTexts::lookHint() {
    return u"Your AI looks at the files' names only. You see its list before anything is added."_s;
}

QString WorkTexts::documentCount(int count) {
    // Only exactly 1 takes the singular: 0 gives "0 documents", 1 gives "1 document".
    return QString::number(count) + (count == 1 ? u" document"_s : u" documents"_s);
}

QString WorkTexts::addChosen(int count) {
    return u"Add "_s + QString::number(count) + (count == 1 ? u" file"_s : u" files"_s);
}

QString WorkTexts::windowTitle() {
    return u"Work"_s;
}

QString WorkTexts::namePrompt() {
    return u"Name it: a company, a client, a project"_s;
}

QString WorkTexts::notesPrompt() {
    // The two pieces join into one literal and the suffix covers both; the space that closes the
    // first keeps "call" and "about" apart.
    return u"What it is and who you are in it. Prices, limits, what never to promise. Anything true in every call "
           u"about it."_s;
}

QString WorkTexts::filesTitle() {
    return u"Files"_s;
}

QString WorkTexts::filesKinds() {
    return u"PDF, Word, PowerPoint, Excel, text, zip"_s;
}

QString WorkTexts::addFiles() {
    return u"Add files…"_s;
}

QString WorkTexts::fromFolder() {
    return u"From a folder…"_s;
}

QString WorkTexts::askPrompt() {
    return u"Or tell your AI what to find: “our contracts and price lists”"_s;
}

QString WorkTexts::panelPrompt() {
    return u"What should it take? “Everything about pricing and contracts”"_s;
}

QString WorkTexts::find() {
    return u"Find"_s;
}

QString WorkTexts::cancel() {
    return u"Cancel"_s;
}

QString WorkTexts::opening() {
    return u"Opening the zip…"_s;
}

QString WorkTexts::dropHint() {
    return u"Drop files here, or a folder to pick from"_s;
}

QString WorkTexts::letGo() {
    return u"Let go to add them"_s;
}

QString WorkTexts::alreadyHeld() {
    return u"already in this work"_s;
}

QString WorkTexts::gone() {
    return u"not there any more"_s;
}

QString WorkTexts::unreadable() {
    return u"can't be read"_s;
}

QString WorkTexts::emptyFile() {
    return u"empty: nothing in it to read"_s;
}

QString WorkTexts::notPdf() {
    return u"not a PDF inside: can't be read"_s;
}

QString WorkTexts::beingOpened() {
    return u"being opened…"_s;
}

QString WorkTexts::remove() {
    return u"Delete"_s;
}

QString WorkTexts::removeFile(const QString& name) {
    return u"Remove "_s + name + u" from this work"_s;
}

QString WorkTexts::sure() {
    return u"Really delete it?"_s;
}

QString WorkTexts::done() {
    return u"Done"_s;
}

// Works::tidy removes works that are still blank, which is why one of the three has to be filled.
QString WorkTexts::keptOnlyFilled() {
    return u"Give it a name, notes or a file to keep it."_s;
}

QString WorkTexts::usedByCalls() {
    return u"Your calls use this work."_s;
}

QString WorkTexts::usedByThisCall() {
    return u"The call running now uses this work."_s;
}

QString WorkTexts::usedByThisCallNextBy(const QString& next) {
    return u"The call running now uses this work; your next call will use %1."_s.arg(next);
}

QString WorkTexts::usedByNextCall() {
    return u"Your next call will use this work."_s;
}

// During a call Works::pickForNextCall only notes the work and makes it current when the call
// ends, hence "next call" here.
QString WorkTexts::doneForNextCall() {
    return u"A call is running with its own work: Done makes this the work of your next call."_s;
}

QString WorkTexts::doneForCalls() {
    return u"Done makes this the work of your calls; closing the window only keeps it."_s;
}

// The sentence carries no space at either end, so the caller that puts it after doneForCalls adds
// the one between them.
QString WorkTexts::briefStaysWith(const QString& work) {
    return u"The brief you wrote stays with %1 and comes back with it."_s.arg(work);
}

QString WorkTexts::briefStaysPlain() {
    return u"The brief you wrote is kept for calls without a work and comes back with them."_s;
}

// The two counts choose their wording separately: one document and one other give "Offers.zip: 1
// document, 1 other isn't a document".
QString WorkTexts::unpacked(const QString& archive, int documents, int others) {
    QString text = archive + u": "_s + QString::number(documents) + (documents == 1 ? u" document"_s : u" documents"_s);
    // With no others the text ends after the documents, as in "Offers.zip: 2 documents".
    if (others > 0) {
        text += u", "_s + QString::number(others) +
                (others == 1 ? u" other isn't a document"_s : u" others aren't documents"_s);
    }
    return text;
}
