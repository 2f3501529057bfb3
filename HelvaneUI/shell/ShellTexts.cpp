/*
 * Supplies the shell's texts through one translation lookup that runs on each call, so a text
 * fetched after a language change comes in the new language. Counts and names are filled in after
 * the lookup, which keeps the translation key free of changing values.
 */
#include "HelvaneUI/shell/ShellTexts.h"

#include <QCoreApplication>

namespace {

// The English text is both the key and the result when no translation is found, so rewording a
// literal also cuts it off from its existing translation.
QString shellText(const char* text) {
    return QCoreApplication::translate("HelvaneUI", text);
}

}  // namespace

namespace shelltexts {

QString needYou(qint64 count) {
    // The two forms are separate keys chosen by the count alone: 1 gives "1 needs you", while 0
    // gives "0 need you".
    return (count == 1 ? shellText("%1 needs you") : shellText("%1 need you")).arg(count);
}

QString working(qint64 count) {
    return shellText("%1 working").arg(count);
}

QString ready(qint64 count) {
    return shellText("%1 ready").arg(count);
}

QString openActivityTooltip(const QString& detail) {
    // A single arg call does not scan what it inserts, so a "%1" inside the detail stays as text;
    // a second chained arg would replace it.
    return shellText("%1 — open Activity").arg(detail);
}

QString openHelvane() {
    return shellText("Open Helvane");
}

QString answerReady() {
    return shellText("Your answer is ready");
}

QString aiAnswered() {
    return shellText("Your AI answered");
}

QString open() {
    return shellText("Open");
}

QString view() {
    return shellText("View");
}

QString resultReady() {
    return shellText("Result ready");
}

QString pay() {
    return shellText("Pay");
}

QString allow() {
    return shellText("Allow");
}

QString alwaysAllow() {
    return shellText("Always allow");
}

QString dontAskAgain() {
    return shellText("Don't ask again for this kind of action");
}

QString deny() {
    return shellText("Deny");
}

QString asksBefore() {
    return shellText("Your AI asks before doing this");
}

QString moreWaiting(qint64 more) {
    // The plus sign belongs to the pattern, and 0 would read "+0 more waiting", so leaving the
    // line out is up to the caller.
    return shellText("+%1 more waiting").arg(more);
}

QString approvalNeeded(const QString& summary) {
    return shellText("Approval needed: %1").arg(summary);
}

QString oneAssistant(const QString& scope) {
    return shellText("One assistant · %1").arg(scope);
}

QString allProjects() {
    // Starts in lower case, so it can follow other words, as in the scope of oneAssistant.
    return shellText("all projects");
}

QString importedInPlace() {
    return shellText("Imported in place · files untouched");
}

QString meetingPrompter() {
    return shellText("Meeting prompter");
}

QString openWorkspace() {
    return shellText("Open workspace");
}

QString pinned() {
    return shellText("Pinned");
}

QString collapse() {
    return shellText("Collapse");
}

QString prompter() {
    return shellText("Prompter");
}

QString detailsHidden() {
    return shellText("Your AI needs you — details hidden while you present");
}

QString show() {
    return shellText("Show");
}

QString thinking() {
    return shellText("Thinking…");
}

QString showInFiles(qint64 count) {
    return shellText("Show %1 in Files").arg(count);
}

}  // namespace shelltexts
