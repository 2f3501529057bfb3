#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The closed sets the setup card is drawn from, named for QML
// (`SetupKinds.Brief`).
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
};
