#pragma once

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "HelvaneKit/following/ProviderKind.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class Prompter;

// Everything the setup card shows, read at one moment: the session's values,
// the host's hooks and the card's own panel flags. The card's looks are
// computed from this alone, so tests can script any case.
struct SetupCardState {
    // The session.
    PrompterMode mode = PrompterMode::meeting;
    std::optional<QString> status;
    std::optional<ProviderKind> signInNeeded;
    bool starting = false;
    QString script;
    QString brief;
    QString talk;
    QStringList briefs;
    QString briefAsks;
    bool answersInTalk = true;
    bool instant = false;
    PrompterModel model = PrompterModel::sonnet;
    bool listen = true;
    bool watch = true;
    bool focus = false;
    QString languageTitle;
    std::optional<QString> scriptLanguage;
    QString mine = QStringLiteral("en-US");
    std::optional<QString> other;
    bool cuesMine = false;
    HearingEngine engine = HearingEngine::apple;
    bool hasElevenKey = false;
    QString voiceTitle;
    QList<QUrl> context;
    QSet<QUrl> unreadable;
    QHash<QUrl, QString> fileSizes;
    QString filesSummary;

    // The host's hooks: set or not, and what the view hooks give now.
    bool tidy = false;
    bool myVoice = true;
    bool openYou = false;
    std::optional<PrompterHost::View> workRow;
    std::optional<PrompterHost::View> deck;
    std::optional<PrompterHost::View> deckChip;
    std::optional<PrompterHost::View> deckSources;
    QList<PrompterModel> choices;
    // The host's name for the chosen model, when it gives one.
    std::optional<QString> modelTitle;

    // The card's own flags.
    bool showOptions = false;
    bool showTalk = false;
    bool showBriefs = false;
    bool target = false;

    bool meeting() const { return mode != PrompterMode::script; }

    // The session's values and the host's hooks now; the card's flags keep
    // their initial values.
    static SetupCardState of(Prompter& prompter);

    bool operator==(const SetupCardState&) const = default;
};
