#pragma once

#include <QObject>

#include <functional>

// Stands in for the model of the setup window until the setup flow is
// built: it keeps the step and the finish callback the shell hands it.
class OnboardingStandIn : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // welcome, connect, permissions, languages, ready = 0 to 4.
    int step = 0;
    // Called with whether the introduction is to play when setup ends.
    std::function<void(bool)> onFinish;
};
