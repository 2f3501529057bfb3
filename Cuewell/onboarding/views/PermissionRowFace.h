#pragma once

#include "Cuewell/onboarding/Permission.h"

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
        // "Open Settings": opens where it is changed.
        OpenSettings
    };
    Q_ENUM(Control)
};

// What a permission row shows for a state: its symbol, title and purpose,
// the warning under them (empty when none), and its control.
struct PermissionRowFace {
    QString symbol;
    QString title;
    QString purpose;
    QString warning;
    PermissionControls::Control control = PermissionControls::Control::Pill;
    QString pillText;
    QColor pillColor;

    bool operator==(const PermissionRowFace&) const = default;

    // `unheard` names the call languages without on-device speech (their
    // English names), which the speech row tells instead of a refusal.
    static PermissionRowFace of(Permission permission, Permission::State state, const QStringList& unheard = {});
};
