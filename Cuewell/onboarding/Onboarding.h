#pragma once

#include "Cuewell/onboarding/OnboardingStep.h"
#include "Cuewell/onboarding/Permissions.h"
#include "Cuewell/settings/ConnectModel.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class Prompter;
namespace platform {
class Defaults;
}

// The first-run setup: which of its five pages shows, the connection model
// its connect page works on (its own, over the same stored links as the
// rest of the program), the prompter whose languages it edits, the
// permissions its rows read, a counter its window advances once a second,
// and the callback through which it ends. It keeps, across windows, whether
// the setup is finished ("cuewell.onboarded") and where to resume
// ("cuewell.setupStep"). GUI thread only.
class Onboarding : public QObject {
    Q_OBJECT
public:
    // The one entry of `left` while any permission is missing.
    static QString permissionsLater();

    // Reads the prompter's saved settings; on a first setup without a
    // stored language it gives the prompter the host's call languages.
    Onboarding(Prompter& prompter, platform::Defaults& defaults, Permissions::Look look = Permissions::systemLook(),
               QObject* parent = nullptr);
    ~Onboarding() override;

    OnboardingStep step() const { return step_; }
    // Every assignment is remembered while the setup is unfinished.
    void setStep(OnboardingStep step);
    // An unfinished setup resumes on the stored step (the welcome page when
    // the stored number is no step); a finished one starts at welcome.
    void resume();

    ConnectModel& connect() { return connect_; }
    Prompter& prompter() { return prompter_; }
    Permissions& permissions() { return permissions_; }
    int tick() const { return tick_; }
    void setTick(int tick);

    // The following page, or on the last one the end of the setup with the
    // introduction to follow.
    void next();
    // The previous page; nothing on the first.
    void back();
    // "Skip the introduction": the setup ends without it.
    void skipIntroduction();
    // What the user can still do later, shown on the ready page.
    QStringList left() const;
    bool onboarded() const;

    // Called when the setup ends, with whether the introduction follows.
    std::function<void(bool)> onFinish;
    // The title of the shortcut that opens the prompter, when it is on and
    // set (the shell fills it).
    std::function<std::optional<QString>()> openShortcut;

signals:
    void stepChanged();
    void tickChanged();

private:
    void finish(bool introduction);

    Prompter& prompter_;
    platform::Defaults& defaults_;
    ConnectModel connect_;
    Permissions permissions_;
    OnboardingStep step_ = OnboardingStep::welcome;
    int tick_ = 0;
};
