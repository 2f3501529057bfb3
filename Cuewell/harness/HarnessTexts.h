/*
 * Builds the wording of the harness's output as small functions that return a string and touch no
 * state. Some give whole lines, others only pieces such as a label or a prefix, which the caller
 * has to join with its own blanks. None carries a line end, so that is left to whatever prints it.
 */
#pragma once

#include <QString>

// The lines the built-in harness prints and logs, kept in one place. What a
// mode prints is read by scripts, so these stay as they are.
namespace harnesstexts {

// The harness home and its key store.
inline QString homeNotSeeded(const QString& file, const QString& why) {
    // Both values go in with one call, so a %2 that happens to stand in the file name is not taken
    // for a place to fill.
    return QStringLiteral("Tavro: the harness couldn't copy the settings into %1: %2").arg(file, why);
}
inline QString keysAreReadOnly() {
    return QStringLiteral("The harness doesn't change the keyring.");
}
inline QString keyWriteRefused(const QString& service, const QString& account) {
    // Names the service and the account, but not the value that was to be stored.
    return QStringLiteral("harness: refused to write the key %1/%2").arg(service, account);
}
inline QString keyRemovalRefused(const QString& service, const QString& account) {
    return QStringLiteral("harness: refused to remove the key %1/%2").arg(service, account);
}

// Window pictures.
inline QString pictureFormat(const QString& file) {
    return QStringLiteral("A window picture is a .png or .jpg file, not %1.").arg(file);
}
inline QString noPicture(const QString& title) {
    return QStringLiteral("The window \"%1\" gave no picture.").arg(title);
}
inline QString pictureNotWritten(const QString& file) {
    return QStringLiteral("Couldn't write the window picture %1.").arg(file);
}

// The sign-in check.
inline QString signedInAnyway() {
    return QStringLiteral("signed in?!");
}
inline QString noPage() {
    return QStringLiteral("NO PAGE");
}
inline QString page() {
    return QStringLiteral("page:");
}
inline QString comesBackTo() {
    return QStringLiteral("comes back to");
}
inline QString phase() {
    // Begins with the separator, since it continues a line that has already been started.
    return QStringLiteral("| phase");
}
inline QString codePage() {
    return QStringLiteral("code page:");
}
inline QString samePage() {
    return QStringLiteral("(THE SAME)");
}
inline QString anotherPage() {
    return QStringLiteral("(another page)");
}
inline QString fieldShown() {
    return QStringLiteral("field shown:");
}
inline QString cameBack() {
    return QStringLiteral("came back:");
}
inline QString typedCode() {
    return QStringLiteral("typed code:");
}
// What the typed-code pass types: a code no sign-in takes.
inline QString madeUpCode() {
    // Has text on both sides of a #, while madeUpBrowserCode() is just the part before it.
    return QStringLiteral("made-up#code");
}
inline QString madeUpBrowserCode() {
    return QStringLiteral("made-up");
}
inline QString none() {
    return QStringLiteral("-");
}

// The speech checks.
inline QString speechAsked(int status) {
    return QStringLiteral("speech asked; status %1").arg(status);
}
inline QString heard(int words, const QString& transcript) {
    // The transcript is joined on after the number is filled in, so a percent sign followed by a
    // digit in what was heard stays as it is. Three words give "HEARD 3 words: " and then the
    // transcript.
    return QStringLiteral("HEARD %1 words: ").arg(words) + transcript;
}
inline QString note() {
    // Ends with a blank, ready for the text that follows; talk() below has none.
    return QStringLiteral("NOTE ");
}
inline QString talk() {
    return QStringLiteral("TALK");
}

// The sound-file transcription check.
inline QString hearsBeside(const QString& language, bool hears) {
    // For "sv" and false this gives "sv: this computer can't hear it beside another".
    return language + QStringLiteral(": this computer ") +
           (hears ? QStringLiteral("hears it beside another") : QStringLiteral("can't hear it beside another"));
}
inline QString playing() {
    return QStringLiteral("playing");
}
inline QString said(const QString& text) {
    return QStringLiteral("SAID ") + text;
}
inline QString read(int generation, const QString& text) {
    return QStringLiteral("READ %1 ").arg(generation) + text;
}
inline QString language(const QString& language) {
    // Inside the body the name means the parameter, which hides the function of the same name.
    return QStringLiteral("LANGUAGE ") + language;
}
inline QString fileEnded() {
    return QStringLiteral("the file ended");
}
inline QString error(const QString& domain, int code, const QString& message) {
    // The message is added last and unchanged, so percent signs in it are never read as places to
    // fill.
    return QStringLiteral("ERROR %1 %2 ").arg(domain).arg(code) + message;
}
inline QString noSuchFile() {
    return QStringLiteral("no such file");
}

// The AI failure scenario.
inline QString runHeader(const QString& mode, const QString& status) {
    return QStringLiteral("== ") + mode + QStringLiteral(": ") + status;
}
inline QString endsWith(const QString& text) {
    // The three leading blanks set this line and the status line below under the run's "=="
    // header.
    return QStringLiteral("   ends with: ") + text;
}
inline QString runStatus(const QString& status, const QString& answering) {
    return QStringLiteral("   status: ") + status + QStringLiteral(", answering: ") + answering;
}
inline QString nobody() {
    return QStringLiteral("nobody");
}

// The ask benchmark.
inline QString noQuestions(const QString& why) {
    return QStringLiteral("no questions: ") + why;
}
inline QString noWorkingFolder() {
    return QStringLiteral("no private working folder for the back-ends");
}
inline QString noSuchModel(const QString& entry) {
    return entry + QStringLiteral(": no such model");
}
inline QString resultsNotSaved(const QString& file, const QString& why) {
    return QStringLiteral("results not saved to %1: %2").arg(file, why);
}

// The screen film.
inline QString filmFailed(const QString& why) {
    return QStringLiteral("film failed: ") + why;
}
inline QString noEncoder() {
    return QStringLiteral("ffmpeg, which encodes the film, is not installed");
}
inline QString encoderDidNotStart(const QString& why) {
    return QStringLiteral("ffmpeg did not start: ") + why;
}
inline QString encoderDidNotFinish() {
    // The limit is part of the wording here and in the other timeout texts below, not an argument,
    // so a changed wait needs a changed text too.
    return QStringLiteral("ffmpeg did not finish the film within a minute");
}
inline QString encoderCrashed() {
    return QStringLiteral("ffmpeg crashed");
}
inline QString encoderEnded(int status) {
    return QStringLiteral("ffmpeg stopped with status %1").arg(status);
}
inline QString noFilmDrawing(const QString& why) {
    return QStringLiteral("the film could not be drawn with OpenGL: ") + why;
}
inline QString noFirstFrame() {
    return QStringLiteral("the encoder took no frame within 5 s");
}
inline QString introductionNeverEnded() {
    return QStringLiteral("the introduction did not end within 10 minutes");
}
inline QString tourNeverEnded() {
    return QStringLiteral("the tour did not end within 10 minutes");
}
inline QString filmFigures(int drawn, int repeated, int busy, double longestHold, double longestStop) {
    // The numbers are filled in by rising place, so the order of the arg() calls must match %1 to
    // %5. The three counts are whole; the two times get one decimal, 12.34 becoming 12.3.
    return QStringLiteral("film: %1 frames drawn, %2 slots repeated (%3 with the drawing still busy), the GUI "
                          "thread held at most %4 ms by a frame, longest stop %5 ms")
        .arg(drawn)
        .arg(repeated)
        .arg(busy)
        .arg(longestHold, 0, 'f', 1)
        .arg(longestStop, 0, 'f', 1);
}
inline QString rendererFigures(double rendering) {
    // Starts with a semicolon because it is added to the end of another line, as writerFigures()
    // is. Times are rounded to whole milliseconds: 1234.6 is shown as 1235.
    return QStringLiteral("; the render thread drew for %1 ms").arg(rendering, 0, 'f', 0);
}
inline QString writerFigures(double drawing, double reading, double encoding) {
    return QStringLiteral("; the writer waited %1 ms for drawing, read back for %2 ms, encoded for %3 ms")
        .arg(drawing, 0, 'f', 0)
        .arg(reading, 0, 'f', 0)
        .arg(encoding, 0, 'f', 0);
}
inline QString filmSay(const QString& clip, double seconds) {
    // Three decimals are written even when they are zero: clip "a" at 1.5 gives "say a 1.500".
    // asprintf() uses a decimal point whatever the locale, which keeps the line readable for a
    // script.
    return QStringLiteral("say ") + clip + u' ' + QString::asprintf("%.3f", seconds);
}
inline QString filmUnheard(const QString& clip, const QString& why) {
    return QStringLiteral("clip ") + clip + QStringLiteral(" not played: ") + why;
}
inline QString filmHeld(double at, double milliseconds) {
    // A hold of 41.7 ms at 3.456 gives "held 3.46 42 ms"; only the second number carries its unit.
    return QStringLiteral("held ") + QString::asprintf("%.2f %.0f ms", at, milliseconds);
}

}  // namespace harnesstexts
