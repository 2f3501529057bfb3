/*
 * Supplies the setup window's wording as small functions that each return a QString. Fixed texts
 * are QStringLiteral, whose data is built at compile time, so calling them repeatedly costs no
 * allocation. The few functions with parameters fill in a step, a language list or a shortcut and
 * expect the caller to pass it ready to show. Nothing goes through tr(), so the wording is the
 * same in every locale. The functions are inline so that several source files can include the
 * header without clashing at link time.
 */
#pragma once

#include <QString>

// Every text of the setup window and the profile, in one place.
namespace setuptexts {

inline QString windowTitle() {
    return QStringLiteral("Welcome to Tavro");
}

// The footer.
inline QString getStarted() {
    return QStringLiteral("Get started");
}
inline QString continueOn() {
    return QStringLiteral("Continue");
}
inline QString start() {
    return QStringLiteral("Start");
}
inline QString back() {
    return QStringLiteral("Back");
}
inline QString skipIntroduction() {
    return QStringLiteral("Skip the introduction");
}
inline QString connectFirst() {
    return QStringLiteral("Connect one AI first");
}
// The numbers are shown as given, so the caller counts from 1: 2, 5 and "Languages" give "Step 2
// of 5 · Languages". The name goes in last because a later arg() would also replace a %1 or %2
// found inside text inserted before it.
inline QString counter(int number, int count, const QString& name) {
    return QStringLiteral("Step %1 of %2 · %3").arg(number).arg(count).arg(name);
}

// The welcome page.
inline QString name() {
    // windowTitle() and noDisplay() write this name out themselves, so a new name has to be
    // changed there as well.
    return QStringLiteral("Tavro");
}
inline QString promise() {
    return QStringLiteral("The right words under your camera, the moment they ask.");
}
// The welcome page's fact about who sees the strip: no window can be kept
// out of a whole-screen share on Linux.
inline QString offCameraTitle() {
    return QStringLiteral("Not in your video");
}
inline QString offCameraDetail() {
    return QStringLiteral("The camera doesn't see it. Share a window, not the whole screen.");
}

// The step headers.
inline QString connectTitle() {
    return QStringLiteral("Connect your AI");
}
// Neighbouring literals are joined by the compiler, so the space at the end of the first piece is
// what separates "can" from "add".
inline QString connectDetail() {
    return QStringLiteral("Use the one you already pay for; there is nothing extra to buy. One is enough, and you can "
                          "add others any time in Settings.");
}
inline QString permissionsTitle() {
    return QStringLiteral("Let it hear the call");
}
// The number of rows is written into the sentence as "All three", so it has to be reworded when a
// permission row is added or removed.
inline QString permissionsDetail() {
    return QStringLiteral(
        "Linux asks no leave for these: each row shows what this computer has. All three are optional — here is "
        "what each one is for.");
}
inline QString languagesTitle() {
    return QStringLiteral("Let's set it up for you");
}
inline QString languagesDetail() {
    return QStringLiteral("Which languages are your calls and talks in?");
}
inline QString readyTitle() {
    return QStringLiteral("You're ready");
}

// The permissions page.
inline QString recordingNote() {
    // A statement to the user about their data: a change in what is stored or where it is sent
    // must be reflected here and in keptHere().
    return QStringLiteral("No recording is kept. Only text goes to the AI you connected, never to us.");
}
// What a refused permission lacks on this computer.
inline QString noSoundServer() {
    return QStringLiteral("The sound server doesn't answer, so nothing is heard. Is PipeWire or PulseAudio running?");
}
inline QString noMicrophone() {
    return QStringLiteral("No microphone was found: your own words aren't followed.");
}
inline QString noSoundOutput() {
    return QStringLiteral("The sound server has no output to listen to: the other side isn't heard.");
}
inline QString noDisplay() {
    return QStringLiteral("Tavro isn't on an X11 display, so it can't see a shared slide.");
}
inline QString nothingHeard() {
    return QStringLiteral("Nothing is heard; you can still type questions.");
}
// Starts with a space because it is made to follow a finished sentence; without it, the two would
// run together.
inline QString pickItInSoundSettings() {
    return QStringLiteral(" Plug one in, or pick it in the sound settings.");
}
inline QString allowed() {
    return QStringLiteral("Allowed");
}
inline QString allow() {
    return QStringLiteral("Allow");
}
inline QString openSettings() {
    return QStringLiteral("Open Sound Settings");
}
// The speech row when a call language has no on-device model.
inline QString heardInTheCloud(const QString& languages) {
    return QStringLiteral("This computer has no speech model for %1: it is heard through the ElevenLabs transcriber.")
        .arg(languages);
}
inline QString cloud() {
    return QStringLiteral("ElevenLabs");
}
// The same before the ElevenLabs transcriber can hear them.
inline QString notHeard(const QString& languages) {
    return QStringLiteral("This computer has no speech model for %1, so calls in it aren't heard. Add an ElevenLabs "
                          "key and pick ElevenLabs hearing in the prompter to hear them.")
        .arg(languages);
}

// The ready page.
inline QString trayTitle() {
    return QStringLiteral("It lives in the tray");
}
inline QString trayDetail() {
    return QStringLiteral("Click its icon for the prompter, your work and Settings.");
}
inline QString forLater() {
    return QStringLiteral("For later, whenever you like");
}
// The shortcut's clause comes and goes together with its commas. "Ctrl+Space" gives "…of the
// screen, or press Ctrl+Space anywhere, and the prompter opens."; an empty shortcut gives "…of the
// screen and the prompter opens." Joining the pieces instead of using arg() also leaves a % in the
// shortcut untouched.
inline QString openTip(const QString& shortcut) {
    return QStringLiteral("Rest the pointer at the top centre of the screen") +
           (shortcut.isEmpty() ? QString() : QStringLiteral(", or press ") + shortcut + QStringLiteral(" anywhere,")) +
           QStringLiteral(" and the prompter opens.");
}
inline QString worksTip() {
    return QStringLiteral("Add each company, client or project once, with its files. Before a call, pick it and write "
                          "what the call is for.");
}
inline QString lawTip() {
    return QStringLiteral("Tell people when an AI is helping you, where the law or your company asks for it.");
}

// The profile.
inline QString nameTitle() {
    return QStringLiteral("Your name");
}
inline QString nameHint() {
    return QStringLiteral("How people call you");
}
inline QString workTitle() {
    return QStringLiteral("What you do");
}
inline QString workHint() {
    return QStringLiteral("What you do, in a line");
}
inline QString moreTitle() {
    return QStringLiteral("What it should always know");
}
inline QString moreHint() {
    return QStringLiteral(
        "True whatever the call is about. Each company or project has its own place, above the brief.");
}
inline QString keptHere() {
    return QStringLiteral("Kept on this computer. Only the AI you connected reads it.");
}

}  // namespace setuptexts
