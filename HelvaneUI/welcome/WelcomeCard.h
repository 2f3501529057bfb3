#pragma once

#include "HelvaneUI/welcome/MacWelcomeLooks.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One card of the welcome steps: a symbol in a palette tint beside a title
// and a detail line, both shown as they stand.
struct WelcomeCard {
    Q_GADGET
    QML_VALUE_TYPE(welcomecard)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int tint READ tintNumber)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)

public:
    QString symbol;
    MacWelcomeLooks::Tint tint = MacWelcomeLooks::Tint::Secondary;
    QString title;
    QString detail;

    int tintNumber() const { return int(tint); }
    bool operator==(const WelcomeCard&) const = default;
};
