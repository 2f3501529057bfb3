#pragma once

#include "HelvaneUI/foundation/ButtonKinds.h"
#include "HelvaneUI/welcome/MacWelcomeModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What a footer button does when pressed.
enum class WelcomeFooterAction {
    getStarted,
    back,
    useOffline,
    continueOn,
    connect,
    setUpLater,
    finish
};

// One pill of the footer as the view draws it.
struct WelcomeFooterButton {
    Q_GADGET
    QML_VALUE_TYPE(welcomefooterbutton)
    Q_PROPERTY(int action READ actionNumber)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int pill READ pillNumber)
    Q_PROPERTY(bool wide MEMBER wide)
    Q_PROPERTY(bool small MEMBER small)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    // Takes all the width the panel gives.
    Q_PROPERTY(bool fills MEMBER fills)

public:
    WelcomeFooterAction action = WelcomeFooterAction::back;
    QString text;
    ButtonKinds::PillKind pill = ButtonKinds::PillKind::ProminentPill;
    bool wide = false;
    bool small = false;
    bool enabled = true;
    // Pressed by the Return key while it is enabled.
    bool isDefault = false;
    bool fills = false;

    int actionNumber() const { return int(action); }
    int pillNumber() const { return int(pill); }
    bool operator==(const WelcomeFooterButton&) const = default;
};

// The footer of a step: the buttons before the flexible space and those
// after it.
struct MacWelcomeFooter {
    QList<WelcomeFooterButton> leading;
    QList<WelcomeFooterButton> trailing;

    static MacWelcomeFooter of(const MacWelcomeModel& model);
    // The button shown for that action, if any.
    std::optional<WelcomeFooterButton> button(WelcomeFooterAction action) const;
    std::optional<WelcomeFooterButton> defaultButton() const;

    bool operator==(const MacWelcomeFooter&) const = default;
};
