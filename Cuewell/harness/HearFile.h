#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The sound-file transcription check: plays a recorded sound file in real
// time into one of the speech engines and prints, stamped with the seconds
// since the check began, which of the languages this computer hears on the
// device, "playing", every committed segment ("SAID …"), the reading ear's
// transcripts ("READ …"), language switches ("LANGUAGE …"), the language
// judge's trace (with CUEWELL_TRACE) and "the file ended"; engine errors
// unstamped. After the file, quiet goes on while the engine is still behind
// the sound (at most 20 s), then 4 s more for the last segment, and the
// process ends with 0; a file that doesn't open prints "no such file" and
// ends it with 1.
//
// The engine: the reading ear for the first language when CUEWELL_EAR is
// "read", the on-device transcriber for a single language, else the
// two-language engine over the list. CUEWELL_WAIT is the pause in seconds
// before playing (6 unless it is a number).
//
// Returns at once, after making the engine and starting to feed it.
void hearFile(const QString& path, const QStringList& pair,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The seconds to wait before playing: CUEWELL_WAIT when it is a finite
// number (none below 0), else 6.
double hearingWait(const QProcessEnvironment& environment);
