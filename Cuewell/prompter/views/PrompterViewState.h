#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/SessionReads.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

// Everything the prompter's panel view shows, read from the session at one
// moment: the values the view reads of the `Prompter`, the host hooks it
// consults, and the view's own display state (a file drag over the panel,
// a drop just made, the control under the pointer). The view's looks are
// computed from this alone, so a test or a screenshot can script it.
struct PrompterViewState {
    // The panel.
    bool shown = false;
    bool active = false;
    bool focus = false;
    bool docked = false;
    bool island = false;
    std::optional<Prompter::Side> open;
    std::optional<QPointF> water;
    double strip = 96;
    QSizeF closedSize{190, 32};
    double cut = 0;
    double inset = 32;

    // The session.
    PrompterMode mode = PrompterMode::meeting;
    std::optional<QString> status;
    std::optional<QString> explanation;
    bool explainsUnder = false;
    std::optional<Prompter::Line> shownLine;
    std::optional<Prompter::Line> next;
    int back = 0;
    bool talkAnswer = false;
    bool listen = true;
    bool instant = false;
    bool watch = true;
    QString heard;
    int scriptPart = 0;
    int scriptPartCount = 0;
    QString spoken = QStringLiteral("en-US");
    float micLevel = 0;
    bool micOn = false;
    bool micVoice = false;
    bool thinking = false;
    std::optional<PrompterModel> running;
    bool canAnswerInTalk = false;
    // The cloud transcriber hears, with the user's ElevenLabs key.
    bool scribe = false;
    QList<Prompter::FocusRow> focusRows;

    // Host hooks.
    bool tidy = false;
    std::optional<QString> explainKeys;

    // The view's own state.
    bool target = false;
    bool caught = false;
    std::optional<QString> hint;

    // The session's values and the host's hooks now; the view's own state
    // is left at its initial values.
    static PrompterViewState of(Prompter& prompter);
    // Reads again the groups `reads` of the session's values.
    void read(Prompter& prompter, SessionReads::Reads reads);

    bool operator==(const PrompterViewState&) const = default;
};
