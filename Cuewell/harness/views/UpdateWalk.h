#pragma once

#include "Cuewell/updater/ReleaseNotes.h"
#include "Cuewell/updater/UpdateRelease.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>

class UpdateNotch;

// The update walk: every page of the update notch in turn, over a release
// made up from a notes file, with no download, check or install. The
// notch's "Update" only prints "update pressed". Each page is held once it
// is in place, its panel drawn and the outline grown to it, as a new window
// takes seconds to draw on a busy computer and the outline as long to grow,
// and the ready page stays after its 4 s until "Update" is pressed (or
// "Later" closes it). The walk ends the process with status 0, printing
// first how long its pages' holds and the notch's two closings took on its
// clock, about 18 s, leaving out the waits for the panel and for the
// answer.
class UpdateWalk {
public:
    // The version shown when the file names none.
    static QString fallbackVersion() { return QStringLiteral("9.9.9"); }
    static QString pressed() { return QStringLiteral("update pressed"); }
    static QString took(std::chrono::milliseconds walked) {
        return QStringLiteral("update walk took %1 ms").arg(walked.count());
    }

    // The notes of the file; none when it is missing, unreadable or holds
    // no heading.
    static QList<ReleaseNotes> notesIn(const QString& path) { return ReleaseNotes::read(path); }
    // The release of the first version of the notes, with its lines.
    static UpdateRelease releaseOf(const QList<ReleaseNotes>& notes);

    // Makes the notch's "Update" print, then plays the pages on the shared
    // clock, prints how long their holds took on it and calls `exit` with 0.
    static QCoro::Task<> run(UpdateNotch& notch, QList<ReleaseNotes> notes, std::function<void(int)> exit);
};
