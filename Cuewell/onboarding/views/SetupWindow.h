#pragma once

#include "Cuewell/onboarding/views/OnboardingViewModel.h"

#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// What the application's keyed window "setup" is made of: its key, title,
// size and QML view, and the view's initial properties for a setup.
struct SetupWindow {
    static QString key();
    static QString title();
    static QSize size();
    static QUrl view();
    static QVariantMap properties(OnboardingViewModel* model);
};
