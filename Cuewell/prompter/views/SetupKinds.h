#pragma once

#include "Cuewell/prompter/PrompterMode.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The closed sets the setup card is drawn from, named for QML
// (`SetupKinds.Brief`); QML finds enumerators without their enumeration's
// name, so the sets share no word.
class SetupKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SetupKinds only names the panes of the setup card.")

public:
    // What fills the card's text area: the script, the options panel, the
    // talk editor, the list of earlier briefs or the brief editor.
    enum class Pane {
        Script,
        Options,
        Talk,
        Briefs,
        Brief
    };
    Q_ENUM(Pane)

    // The session's mode as the card's mode buttons hand it back: a
    // meeting, or a script presented aloud.
    enum class Mode {
        Meeting,
        Presentation
    };
    Q_ENUM(Mode)

    static Mode mode(PrompterMode mode) { return mode == PrompterMode::script ? Mode::Presentation : Mode::Meeting; }
    static PrompterMode sessionMode(Mode mode) {
        return mode == Mode::Presentation ? PrompterMode::script : PrompterMode::meeting;
    }
};
