/*
 * Supplies the wording of the project pages as functions that return a finished QString. Most look
 * their English text up through projectsText() and then fill in the values; others assemble
 * literals directly and read the same under every translation. Nothing is cached, so each call
 * uses the translators installed at that moment, and a caller that stores a text has to ask again
 * to see a change. Counts go through QString::number(), which gives plain digits without the
 * locale's grouping.
 */
#include "HelvaneUI/projects/ProjectsTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The English text is itself the lookup key within the "HelvaneUI" context, and it is returned
// unchanged when no translator knows it. Rewording a literal therefore detaches it from its
// existing translations.
QString projectsText(const char* text) {
    return QCoreApplication::translate("HelvaneUI", text);
}

// Only exactly 1 takes the first text; 0 takes the second, as in "Found 0 project folders". Both
// texts need a %1, since the count is filled in either way.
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

// Takes the place of acceptInvite() as the button's label while a join is pending.
QString joining() {
    return projectsText("Joining…");
}

QString joined(const QString& name) {
    return projectsText("Joined %1.").arg(name);
}

// The names a and b give "Imported a, b — files untouched." An empty list would leave a gap in the
// sentence, so listOf() calls this only when there are names.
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

// Builds a bare "+3" for 3, with no words in it to translate.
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

// A count of 0 gives "Continue with 0"; reviewOf() turns canContinue off in that case.
QString continueWith(qint64 count) {
    return projectsText("Continue with %1").arg(QString::number(count));
}

QString alreadyImported() {
    return u"Already imported"_s;
}

QString lookingForPast() {
    return u"Looking for past conversations…"_s;
}

// The line is appended exactly as given, so the caller supplies it already worded and formatted.
QString learnFrom(const QString& line) {
    return u"Learn from "_s + line;
}

QString noPast() {
    return u"No past conversations here — notes start with the first job"_s;
}

QString branch(const QString& name) {
    return u"⎇ "_s + name;
}

// Anything below 1 reads "clean", so 0 never appears as a number; 3 gives "3 uncommitted".
QString changes(qint64 count) {
    return count < 1 ? u"clean"_s : QString::number(count) + u" uncommitted"_s;
}

// Positions matter here: "Choose" at 0 and "Context" at 1 agree with the numbers that reviewOf()
// and contextOf() pass to importrows::steps().
QStringList stepNames() {
    return {u"Choose"_s, u"Context"_s, u"Import"_s};
}

QString scanning(const QString& path) {
    return u"Checking "_s + path + u"…"_s;
}

// Goes with scanning() in the status map; filesStay() is the separate, shorter sentence that goes
// with importingInPlace().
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
    // The compiler joins the adjacent literals into one string, and the whole string is the lookup
    // key. Breaking the lines elsewhere is harmless, but the space at the end of a piece belongs
    // to the text.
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

// contextOf() passes the number of all candidates here, and uses this label when no folder is
// ticked for learning.
QString importInPlaceCount(qint64 count) {
    return projectsText("Import %1 in place").arg(QString::number(count));
}

// Counts the ticked folders only, not everything that will be imported.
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

QString backToProjects() {
    return projectsText("Back to projects");
}

QString browseFiles() {
    return projectsText("Browse files");
}

QString reveal() {
    return projectsText("Reveal");
}

QString done() {
    return projectsText("Done");
}

QString customizeView() {
    return projectsText("Customize view");
}

QString linkFolderSentence() {
    return projectsText("Link a folder on this computer to this shared project.");
}

QString linkLocalFolder() {
    return projectsText("Link local folder…");
}

QString personalLayout() {
    return projectsText("Personal · only you see this layout");
}

QString customPageNote() {
    return projectsText("Your page for this project · ask your AI to change it, or to go back to the standard one");
}

QString readingProject() {
    return projectsText("Reading the project…");
}

QString nobodyWorking() {
    return projectsText("No one is working on it right now");
}

QString askAboutProject() {
    return projectsText("Ask about this project");
}

QString filesCount(qint64 count) {
    return projectsText("%1 files").arg(QString::number(count));
}

// For 2 of 5 this gives "2/5 done". The numbers are printed as passed, without checking one
// against the other.
QString plansDone(qint64 done, qint64 all) {
    return QString::number(done) + u"/"_s + QString::number(all) + u" done"_s;
}

QString noPlansYet() {
    return projectsText(
        "No plans yet. Ask your AI to plan the next steps — they appear here and get ticked as work finishes.");
}

QString nothingRecorded() {
    return projectsText("Nothing recorded yet.");
}

QString openInFiles(const QString& folderName) {
    return u"Open "_s + folderName + u" in Files"_s;
}

QString logMeta(const QString& who, const QString& when) {
    // The two-argument arg() fills both places in a single pass, so a "%2" occurring inside who
    // stays as typed. Chained arg() calls would replace it with the time. A translation may also
    // put the two in another order.
    return projectsText("%1 · %2").arg(who, when);
}

QString noWorkRunning() {
    return projectsText("No work running.");
}

QString readingLocalFolder() {
    return projectsText("Reading local folder…");
}

QString noVisibleFiles() {
    return projectsText("No visible files.");
}

QString noLinkedFolder() {
    return projectsText("This computer has no folder linked to this project.");
}

QString checkingGit() {
    return projectsText("Checking Git…");
}

QString repositoryStatus() {
    return projectsText("Repository status");
}

// Each part appears only when its optional holds a value. Branch main, no remote and 3 changed
// files give "Branch main · 3 uncommitted changes (left untouched)".
QString gitLine(const std::optional<QString>& branch, const std::optional<QString>& remoteHost,
                const std::optional<qint64>& changedFiles) {
    QStringList parts;
    if (branch) {
        parts.append(u"Branch "_s + *branch);
    }
    if (remoteHost) {
        parts.append(u"Remote "_s + *remoteHost);
    }
    if (changedFiles) {
        // A count of 0 and an absent count mean different things: 0 states that the working tree
        // is clean, while an absent count adds nothing.
        parts.append(*changedFiles < 1 ? u"Working tree clean"_s
                                       : QString::number(*changedFiles) + u" uncommitted changes (left untouched)"_s);
    }
    // With all three values absent, the line says there is no repository; one known value is
    // enough to avoid that.
    return parts.isEmpty() ? u"Not a Git repository"_s : parts.join(u" · "_s);
}

QString noConnections() {
    return projectsText("No connections verified for this project yet.");
}

QString resultsAppearHere() {
    return projectsText("Results from this project's tasks appear here.");
}

QString people() {
    return projectsText("People");
}

QString projectMember() {
    return projectsText("Project member");
}

QString peopleUnavailable() {
    return projectsText("People are temporarily unavailable.");
}

QString loadingPeople() {
    return projectsText("Loading people");
}

// Capitalises the first character after each stretch of white space and lowers the rest, so
// "PROJECT owner" becomes "Project Owner". Only white space separates words: "READ-only user"
// becomes "Read-only User". The spacing itself is kept, and empty text stays empty.
QString capitalisedWords(const QString& text) {
    // Lowering everything first means the loop has to touch only the first character of each word.
    QString words = text.toLower();
    bool wordStart = true;
    for (QChar& character : words) {
        if (character.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            character = character.toUpper();
            // Cleared by the first character that is not a space, even one without an upper case.
            // In "(lead dev)" the bracket uses up the word start, giving "(lead Dev)".
            wordStart = false;
        }
    }
    return words;
}

QString inviteTeammate() {
    return projectsText("Invite teammate");
}

QString closeInvitation() {
    return projectsText("Close invitation");
}

QString projectRole() {
    return projectsText("Project role");
}

QString memberRole() {
    return projectsText("Member");
}

QString viewerRole() {
    return projectsText("Viewer");
}

QString creatingInvite() {
    return projectsText("Creating…");
}

QString createInvite() {
    return projectsText("Create invite");
}

QString copied() {
    return projectsText("Copied");
}

QString copyLink() {
    return projectsText("Copy link");
}

QString copyCode() {
    return projectsText("Copy code");
}

QString copyCodeHelp() {
    return projectsText("Use the code with the same server address.");
}

QString singleUseExpires(const QString& when) {
    return projectsText("Single use · Expires %1").arg(when);
}

QString sharingTitle() {
    return projectsText("What my AI may share");
}

QString diskNeverSeen() {
    return projectsText("Their AI never sees your disk");
}

QString projectFiles() {
    return projectsText("Project files");
}

QString resultsAndMessages() {
    return projectsText("Results and messages");
}

QString theirAIUsingMine() {
    return projectsText("Their AI using my AI");
}

QString filesAskNote() {
    return projectsText("A card shows the files and who gets them");
}

QString filesOtherNote() {
    return projectsText("Files outside the project or holding keys always ask you");
}

// The mode is matched exactly, including case. Only "full" and "allow" show today's number:
// "allow" with 3 gives "3 used today · then it asks you".
QString jobsNote(const QString& jobs, qint64 today) {
    if (jobs == u"full") {
        return projectsText("Their AI can use yours as much as it needs · %1 today").arg(QString::number(today));
    }
    if (jobs == u"allow") {
        return projectsText("%1 used today · then it asks you").arg(QString::number(today));
    }
    if (jobs == u"ask") {
        return projectsText("A card before their AI starts work on your allowance");
    }
    // Any other mode, an empty one included, ends up with the most restrictive wording, so an
    // unknown value never promises access.
    return projectsText("Their requests wait in the thread for you");
}

QString perDay(qint64 count) {
    return projectsText("%1 a day").arg(QString::number(count));
}

QString lowerLimit() {
    return projectsText("Lower the daily limit");
}

QString raiseLimit() {
    return projectsText("Raise the daily limit");
}

QString projectKeys() {
    return projectsText("Project keys");
}

QString noKeysYet() {
    return projectsText(
        "Never in chat. Tell your AI \"share my OpenAI key with the project\": one tap, each member gets a copy in "
        "their own vault, no AI sees it.");
}

QString filesExchanged() {
    return projectsText("Files exchanged");
}

// Which arguments count depends on the direction. An incoming key uses only owner; an outgoing one
// ignores it, and everyone takes precedence over the number. Outgoing with 2 holders and everyone
// false gives "you · 2 member(s)".
QString keyHolders(bool outgoing, bool everyone, qint64 holders, const QString& owner) {
    if (!outgoing) {
        return projectsText("from %1").arg(owner);
    }
    return everyone ? projectsText("you · everyone") : projectsText("you · %1 member(s)").arg(QString::number(holders));
}

// The direction picks between two complete texts, each with its own %1, so a translation can place
// the name differently in each.
QString exchangedWith(bool incoming, const QString& who) {
    return (incoming ? projectsText("from %1") : projectsText("to %1")).arg(who);
}

// Joins the fixed prefix and the stored name untranslated: "deploy" becomes "vault:deploy".
QString vault(const QString& storeAs) {
    return u"vault:"_s + storeAs;
}

}  // namespace projectstexts
