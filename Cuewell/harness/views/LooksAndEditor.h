#pragma once

#include "Cuewell/harness/views/EditorRehearsal.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>
#include <functional>

class Permissions;
class Prompter;
class TalkShow;
class Works;

// The second half of the deck-to-talk scenario's card branch. The prompter's
// panel is pictured in each of its modes and, reading a script, for each
// place the slides can show, at a notch of 209 × 38 over a blue backdrop,
// beside two sample works that are removed again. Then the flow editor
// opens over the talk: with "CUEWELL_ALOUD" it rehearses out loud from the
// recordings of that folder's "steps.txt" and is pictured at the end;
// otherwise it is pictured, plays the preview, and brings a piece in with
// another line, changes, removes and adds lines and keeps the flow in the
// talk, printing what came of each. Only the talk of the check's own home
// is changed. GUI thread only.
class LooksAndEditor {
public:
    using Say = std::function<void(const QString&)>;

    struct Parts {
        Prompter& prompter;
        TalkShow& show;
        Works& works;
        Permissions& permissions;
        // How recordings and near-silence reach a rehearsal.
        SoundFeeds sounds;
    };

    // The fixture of the editor checks.
    static constexpr int playedFrom = 9;
    static constexpr std::chrono::seconds playing{12};
    static constexpr int broughtPiece = 3;
    static constexpr int broughtWith = 1;
    static constexpr int broughtOn = 1;
    static inline const QString newFirstLine = QStringLiteral("A new first line.");

    // "played to line 10 of 12, playing true".
    static QString played(int line, int lines, bool playing);
    // "brought in with line 2: [3], line 3 now []".
    static QString brought(const QList<int>& second, const QList<int>& third);
    // "kept 12 of 12, text starts <the script's first 40 characters>".
    static QString kept(int kept, int before, const QString& script);

    // The looks and the editor; the pictures go to `folder`.
    static QCoro::Task<> run(Parts parts, QString folder, QProcessEnvironment environment, Say say);
};
