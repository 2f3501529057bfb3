#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

namespace platform {
class Defaults;
}

// Erases what the program keeps for the user on this computer: the stored
// keys of Claude, OpenAI, Gemini and ElevenLabs (in memory only when the
// program runs as if no AI were linked), every setting with its file (and
// nothing is saved for the rest of the run), and the program's data, log
// and cache folders. The application bundle, the user's own documents and
// other programs' keys are not touched. GUI thread only.
class RemoveEverything {
public:
    // The folders that go: the data, state (log) and cache folders of the
    // product.
    static QStringList folders();

    // Removes everything, trying every item whatever happened to the ones
    // before. Gives one sentence per item still there; empty when all went.
    // What the key store refused is written to the log before the log
    // folder goes.
    static QCoro::Task<QStringList> run(platform::Defaults& defaults, QStringList folders);
};
