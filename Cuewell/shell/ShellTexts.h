/*
 * Builds the shell's user-facing strings as stateless inline functions, so any number of sources
 * can include them without clashing definitions. Functions without arguments return fixed text,
 * and the others join their arguments into it unchanged: nothing is trimmed, escaped or checked,
 * so an empty version or path simply leaves a gap. Some texts are whole sentences, while others
 * are fragments meant to be continued or embedded, which matters when their punctuation or
 * capitals are edited.
 */
#pragma once

#include <QString>
#include <QStringList>

// The words the application shell shows and logs, kept in one place.
namespace shelltexts {

inline QString productName() {
    return QStringLiteral("Tavro");
}
inline QString noTrayNotice() {
    return QStringLiteral("Tavro: this desktop shows no tray, so Tavro's menu is not visible. "
                          "Press Ctrl+C here to quit.");
}

// The status menu.
inline QString openPrompter() {
    return QStringLiteral("Open Prompter");
}
inline QString hidePrompter() {
    return QStringLiteral("Hide Prompter");
}
// The version goes in as given: "1.2" yields "Downloading update 1.2…".
inline QString downloading(const QString& version) {
    return QStringLiteral("Downloading update ") + version + QStringLiteral("…");
}
inline QString downloadUpdate(const QString& version) {
    return QStringLiteral("Download update ") + version;
}
// The status menu shows this as a disabled line while a call is active; outside a call
// updateAndRestart() takes its place.
inline QString updateDownloaded(const QString& version) {
    return QStringLiteral("Update ") + version + QStringLiteral(" is downloaded and checked");
}
inline QString updateAndRestart(const QString& version) {
    return QStringLiteral("Update to ") + version + QStringLiteral(" and restart");
}
inline QString installing(const QString& version) {
    return QStringLiteral("Installing ") + version + QStringLiteral("…");
}
// The message follows the colon directly, so it has to read well as the end of this line.
inline QString updateFailed(const QString& version, const QString& message) {
    return QStringLiteral("Update ") + version + QStringLiteral(" failed: ") + message;
}
inline QString tryUpdateAgain() {
    return QStringLiteral("Try the update again");
}
inline QString finishSetup() {
    return QStringLiteral("Finish Setup…");
}
inline QString settings() {
    return QStringLiteral("Settings…");
}
inline QString whatItCanDo() {
    return QStringLiteral("What It Can Do");
}
inline QString work() {
    return QStringLiteral("Work…");
}
inline QString quitTitle() {
    return QStringLiteral("Quit Tavro");
}
inline QString hideTitle() {
    return QStringLiteral("Hide Tavro");
}

// The keyed windows.
inline QString flowTitle() {
    return QStringLiteral("Your talk");
}
// Doubles as the title of the status menu's item, so changing it changes the menu too.
inline QString notesTitle() {
    return QStringLiteral("What's New");
}

// Why an update waits (besides the updater's own "a call is running").
inline QString prompterOpen() {
    // This and the next two are lower-case fragments without a full stop, handed out by
    // UpdateHold::reason().
    return QStringLiteral("the prompter is open");
}
inline QString introductionPlaying() {
    return QStringLiteral("the introduction is playing");
}
// The title leads the phrase: windowOpen(notesTitle()) yields "What's New is open".
inline QString windowOpen(const QString& title) {
    return title + QStringLiteral(" is open");
}

// Removing everything and showing the log.
inline QString removeTitle() {
    return QStringLiteral("Tavro couldn't remove everything");
}
// Ends in a colon and a space, so the caller has to append the cause to finish the sentence.
inline QString keyNotRemoved(const QString& account) {
    return QStringLiteral("The key for ") + account + QStringLiteral(" is still in the keyring: ");
}
inline QString settingsNotRemoved(const QString& path) {
    return QStringLiteral("The settings file is still there: ") + path;
}
inline QString folderNotRemoved(const QString& path) {
    return QStringLiteral("The folder is still there: ") + path;
}
inline QString removeLeftovers() {
    return QStringLiteral("Remove what is left by hand; Tavro quits now.");
}
inline QString logTitle() {
    return QStringLiteral("Tavro's log");
}
// The path comes last with no full stop after it, so no punctuation can be taken for part of it.
inline QString logNotShown(const QString& path) {
    return QStringLiteral("No file manager could show the log. It is at ") + path;
}

// The log.
inline QString started(const QString& version) {
    return QStringLiteral("Tavro ") + version + QStringLiteral(" started");
}
inline QString backAfterUpdate(const QString& from, const QString& to) {
    return QStringLiteral("back after the update from ") + from + QStringLiteral(" to ") + to;
}

// The console.
inline QString modeNotInThisBuild(const QString& variable) {
    return QStringLiteral("Tavro: ") + variable + QStringLiteral(" is not part of this build.");
}
// Files {"a.png", "b.png"} and folder "out" yield "Tavro: could not draw or write a.png, b.png in
// out."; the list should hold at least one name for the sentence to make sense.
inline QString picturesNotWritten(const QString& folder, const QStringList& files) {
    return QStringLiteral("Tavro: could not draw or write ") + files.join(QStringLiteral(", ")) +
           QStringLiteral(" in ") + folder + QStringLiteral(".");
}
inline QString alreadyRunning() {
    return QStringLiteral("Tavro is already running; it was asked to open.");
}

inline QString runningButSilent() {
    return QStringLiteral("Tavro is already running but didn't answer; try again in a moment.");
}

// A single arg() call fills the placeholder and does not scan the inserted text again, so a
// percent sign in the folder's name stays as it is.
inline QString noPrivateInstanceFolder(const QString& folder) {
    return QStringLiteral("Tavro can't tell whether it is already running: %1 is not a folder only you can open.")
        .arg(folder);
}

}  // namespace shelltexts
