#include "HelvaneUI/projects/ProjectsTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

QString projectsText(const char* text) {
    return QCoreApplication::translate("HelvaneUI", text);
}

QString projectsCount(const char* one, const char* many, qint64 count) {
    return projectsText(count == 1 ? one : many).arg(QString::number(count));
}

}  // namespace

namespace projectstexts {

QString yourProjects() {
    return projectsText("Your projects");
}

QString joinProject() {
    return projectsText("Join project");
}

QString importExisting() {
    return projectsText("Import existing");
}

QString joinPlaceholder() {
    return projectsText("Project invite link or code");
}

QString acceptInvite() {
    return projectsText("Accept invite");
}

QString joining() {
    return projectsText("Joining…");
}

QString joined(const QString& name) {
    return projectsText("Joined %1.").arg(name);
}

QString imported(const QStringList& names) {
    return projectsText("Imported %1 — files untouched.").arg(names.join(u", "_s));
}

QString noProjects() {
    return projectsText(
        "No projects yet. Import an existing folder — Helvane reads it in place and never moves or edits files.");
}

QString workingNow(qint64 count) {
    return projectsText("%1 working now").arg(QString::number(count));
}

QString recent(qint64 count) {
    return projectsText("%1 recent").arg(QString::number(count));
}

QString noAgentsYet() {
    return projectsText("No agents yet");
}

QString moreWorkers(qint64 others) {
    return u"+"_s + QString::number(others);
}

QString importInPlace() {
    return projectsText("Import in place · nothing is moved or run");
}

QString found(qint64 count) {
    return projectsCount("Found %1 project folder", "Found %1 project folders", count);
}

QString cancel() {
    return projectsText("Cancel");
}

QString continueWith(qint64 count) {
    return projectsText("Continue with %1").arg(QString::number(count));
}

QString alreadyImported() {
    return u"Already imported"_s;
}

QString lookingForPast() {
    return u"Looking for past conversations…"_s;
}

QString learnFrom(const QString& line) {
    return u"Learn from "_s + line;
}

QString noPast() {
    return u"No past conversations here — notes start with the first job"_s;
}

QString branch(const QString& name) {
    return u"⎇ "_s + name;
}

QString changes(qint64 count) {
    return count < 1 ? u"clean"_s : QString::number(count) + u" uncommitted"_s;
}

QStringList stepNames() {
    return {u"Choose"_s, u"Context"_s, u"Import"_s};
}

QString scanning(const QString& path) {
    return u"Checking "_s + path + u"…"_s;
}

QString filesStayWhereTheyAre() {
    return u"Your files stay where they are."_s;
}

QString importingInPlace() {
    return u"Importing in place…"_s;
}

QString filesStay() {
    return u"Files stay where they are."_s;
}

QString contextIntro() {
    return projectsText(
        "Your AI can start knowing each project: what was built, how things are done here, what went wrong and "
        "what you corrected — learned from the conversations that already happened in its folder.");
}

QString contextFootnote() {
    return projectsText(
        "One helper per project reads what was asked and answered, the files and commands used — never tool output "
        "or keys — and writes the project's notes. You follow it live on Home. In a shared project you see the notes "
        "before they go to the team.");
}

QString importInPlaceCount(qint64 count) {
    return projectsText("Import %1 in place").arg(QString::number(count));
}

QString importAndLearn(qint64 count) {
    return projectsText("Import and learn %1").arg(QString::number(count));
}

QString notesTitle() {
    return projectsText("What the AIs know about it");
}

QString noteCount(qint64 count) {
    return projectsCount("%1 note", "%1 notes", count);
}

QString openNotes() {
    return projectsText("Open notes");
}

QString noNotesYet() {
    return projectsText(
        "Nothing yet. As your AI works here it writes short notes — what each part is, how to run it, what was "
        "decided — so next time it reads one page instead of searching the whole project.");
}

QString fewerNotes() {
    return projectsText("Fewer");
}

QString allNotes(qint64 count) {
    return projectsText("All %1 notes").arg(QString::number(count));
}

QString pageNotBuilt() {
    return projectsText(
        "This version cannot show a project's own page yet: its folder, work, people and sharing settings are not "
        "shown here.");
}

QString backToProjects() {
    return projectsText("Back to projects");
}

}  // namespace projectstexts
