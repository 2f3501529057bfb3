#pragma once

#include "Cuewell/onboarding/Permission.h"
#include "Cuewell/onboarding/PermissionFacts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The one control a permission row offers, named for QML
// (`PermissionControls.Pill`).
class PermissionControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PermissionControls only names the controls of a permission row.")

public:
    enum class Control {
        // A state pill, no action.
        Pill,
        // "Allow": asks for the permission.
        Allow,
        // "Open Sound Settings": opens where it is changed.
        OpenSettings,
        // Nothing the user can press here mends it.
        None
    };
    Q_ENUM(Control)
};

// What the desktop offers a permission row besides the state.
struct PermissionRowFacts {
    PermissionFacts::Lack lack = PermissionFacts::Lack::nothing;
    bool soundSettings = false;
    // The call languages without on-device speech (their English names),
    // which the speech row tells instead of a refusal.
    QStringList unheard;
    // The ElevenLabs transcriber hears them: its hearing is picked and its
    // key kept.
    bool cloud = false;
};

// What a permission row shows for a state: its symbol, title and purpose,
// the warning under them (empty when none), and its control. A refused
// permission says what this computer lacks, and offers the sound settings
// only when the desktop has them and they can mend it.
struct PermissionRowFace {
    QString symbol;
    QString title;
    QString purpose;
    QString warning;
    PermissionControls::Control control = PermissionControls::Control::Pill;
    QString pillText;
    QColor pillColor;

    bool operator==(const PermissionRowFace&) const = default;

    using Facts = PermissionRowFacts;

    static PermissionRowFace of(Permission permission, Permission::State state, const Facts& facts = Facts());
};
