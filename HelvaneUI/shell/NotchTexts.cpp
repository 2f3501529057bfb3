/*
 * Builds the notch's wording on demand: each text function passes an English source string through
 * one translation helper, and those with parameters then fill the numbered markers. Nothing is
 * cached, so a text follows whichever translator is installed at the moment of the call. `fixed()`
 * calls a selection of the plain functions and hands their results over as one map, which is
 * therefore a snapshot of the language at that moment.
 */
#include "HelvaneUI/shell/NotchTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The English literal doubles as the lookup key: Qt returns it unchanged when no installed
// translation matches. Rewording a literal therefore detaches its existing translations until they
// are updated too. Literals are read as UTF-8, which the "·" and "›" in them need.
QString notchText(const char* text) {
    return QCoreApplication::translate("HelvaneUI", text);
}

}  // namespace

namespace notchtexts {

QString yourAI() {
    return notchText("Your AI");
}

QString openFullWorkspace() {
    return notchText("Open full workspace");
}

QString collapse() {
    return notchText("Collapse");
}

QString needsYouReview() {
    return notchText("Needs you · open to review");
}

QString noLiveWork() {
    return notchText("No live work right now.");
}

QString conversationHint() {
    return notchText("Ask about any project. Status questions are answered from records, without a model call.");
}

QString personal() {
    return notchText("Personal");
}

QString view() {
    return notchText("View");
}

QString resultReady() {
    return notchText("Result ready");
}

QString openToReview() {
    return notchText("Open to review");
}

QString ready() {
    return notchText("Ready");
}

QString result() {
    return notchText("Result");
}

QString needsYouPlan() {
    return notchText("Needs you · plan");
}

QString nothingWaiting() {
    return notchText("Nothing waiting.");
}

QString review() {
    return notchText("Review");
}

QString approvePlan() {
    return notchText("Approve plan");
}

QString approved() {
    return notchText("Approved");
}

QString media() {
    return notchText("Media");
}

QString noMediaSource() {
    return notchText("No supported media source connected.");
}

QString enablePlayerIntegration() {
    return notchText("Enable a player integration in Settings › Tools.");
}

QString needsYou() {
    return notchText("Needs you");
}

QString secureActionWaiting() {
    return notchText("A secure action is waiting");
}

QString trustedSurfaceOnly() {
    return notchText("Details are shown only on a trusted surface.");
}

QString openSecureAction() {
    return notchText("Open secure action");
}

QString nothingNew() {
    return notchText("Nothing new.");
}

QString acrossAuthorizedProjects() {
    return notchText("Across authorized projects");
}

// `auto` is a C++ keyword, so this function cannot carry the text's bare name.
QString autoScope() {
    return notchText("Auto");
}

QString previous() {
    return notchText("Previous");
}

QString play() {
    return notchText("Play");
}

QString pause() {
    return notchText("Pause");
}

QString next() {
    return notchText("Next");
}

// A plain %1 formats the number without digit grouping, so 1200 gives "1200 working".
QString working(qint64 count) {
    return notchText("%1 working").arg(count);
}

QString readyCount(qint64 count) {
    return notchText("%1 ready").arg(count);
}

QString needsYouCount(qint64 count) {
    return notchText("%1 needs you").arg(count);
}

QString compactCounts(qint64 working, qint64 ready) {
    // Chained calls fill the lowest marker first, so the order of the arguments matters: 2 and 1
    // give "2 working · 1 ready". Chaining suits numbers, since an inserted number can't contain a
    // marker that the next call would replace.
    return notchText("%1 working · %2 ready").arg(working).arg(ready);
}

QString compactNeedYou(qint64 count) {
    // Only exactly 1 takes the singular verb; 0 gives "0 need you". The two forms are separate
    // source strings, so each needs its own translation.
    return (count == 1 ? notchText("%1 needs you") : notchText("%1 need you")).arg(count);
}

QString compactAccessible(const QString& countsText) {
    // Expects a finished phrase, already translated, such as the result of `compactCounts`.
    return notchText("Helvane: %1. Expand").arg(countsText);
}

QString activitySubtitle(qint64 projects, const QString& connection) {
    // The overload that fills both markers in one pass takes strings only, hence the conversion of
    // the number.
    return notchText("%1 projects · %2").arg(QString::number(projects), connection);
}

QString conversationSubtitle(const QString& scope) {
    return notchText("Global conversation · %1").arg(scope);
}

QString legacyAccessible(const QString& preview) {
    return notchText("Result ready. %1. Open").arg(preview);
}

QString moreInReady(qint64 more) {
    return notchText("+%1 more in Ready").arg(more);
}

QString planHeader(const QString& scope) {
    return notchText("%1 · Plan").arg(scope);
}

QString laneLine(const QString& owner, const QString& provider) {
    // Both names go in with one call because they are free text. With chained calls an owner
    // containing "%2" would have that part replaced by the provider; in a single pass it stays as
    // written. The same holds for the two-string labels below.
    return notchText("%1 %2").arg(owner, provider);
}

QString rowAccessible(const QString& line, const QString& subtitle) {
    return notchText("%1, %2").arg(line, subtitle);
}

QString peekAccessible(const QString& counts, const QString& topLine) {
    return notchText("%1. %2").arg(counts, topLine);
}

QString replyHeader(const QString& scope) {
    // "Your AI" is part of this source string, so a change to `yourAI()` doesn't reach the header.
    return notchText("%1 · Your AI").arg(scope);
}

QVariantMap fixed() {
    // The keys are looked up as strings, so renaming one breaks its readers without a compile
    // error. A text left out here, such as `play()`, is reachable only through its own function.
    return {{u"yourAI"_s, yourAI()},
            {u"openFullWorkspace"_s, openFullWorkspace()},
            {u"collapse"_s, collapse()},
            {u"noLiveWork"_s, noLiveWork()},
            {u"conversationHint"_s, conversationHint()},
            {u"view"_s, view()},
            {u"resultReady"_s, resultReady()},
            {u"ready"_s, ready()},
            {u"needsYouPlan"_s, needsYouPlan()},
            {u"nothingWaiting"_s, nothingWaiting()},
            {u"review"_s, review()},
            {u"approvePlan"_s, approvePlan()},
            {u"approved"_s, approved()},
            {u"media"_s, media()},
            {u"needsYou"_s, needsYou()},
            {u"secureActionWaiting"_s, secureActionWaiting()},
            {u"trustedSurfaceOnly"_s, trustedSurfaceOnly()},
            {u"openSecureAction"_s, openSecureAction()},
            {u"nothingNew"_s, nothingNew()}};
}

}  // namespace notchtexts
