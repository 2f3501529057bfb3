#pragma once

#include "Cuewell/onboarding/PermissionFacts.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class Prompter;
namespace platform {
class Defaults;
}

// Reads, asks for and repairs the permissions. Reading is cheap and never
// waits: it answers from the last look at the system, and `refresh()` takes
// a new look on a worker thread (the windows that show permissions call it
// once a second), telling `changed` when anything moved. GUI thread only.
class Permissions : public QObject {
    Q_OBJECT
public:
    // One look at the system for the given call languages; runs on a
    // worker thread and may take a moment.
    using Look = std::function<PermissionFacts(const QStringList& languages)>;
    // The look of this computer: the sound server, the installed speech
    // models and the display.
    static Look systemLook();

    // `languages` gives the call languages whose speech must be heard.
    Permissions(platform::Defaults& defaults, std::function<QStringList()> languages, Look look = systemLook(),
                QObject* parent = nullptr);
    ~Permissions() override;

    // The permission's state from the last look ("cuewell.askedScreen"
    // read now).
    Permission::State state(Permission permission) const;
    // The call languages of the last look that have no on-device model.
    QStringList unheardLanguages() const { return facts_.unheardLanguages; }
    // What keeps a refused permission from working, by the last look.
    PermissionFacts::Lack lack(Permission permission) const;
    // Whether the desktop has sound settings to open, by the last look.
    bool offersSoundSettings() const { return facts_.soundSettings; }

    // The speech row reads the prompter's call languages: from now on a
    // change of them takes a new look, and a change of its hearing tells
    // `changed`.
    void follow(Prompter& prompter);
    // The followed prompter hears the call languages without a model
    // through the ElevenLabs transcriber: that hearing is picked and its
    // key kept.
    bool cloudHearing() const;

    // Takes a new look unless one is under way; a request made meanwhile
    // takes one more look after it.
    void refresh();
    // Asks for the permission as far as this desktop has anything to ask
    // (a new look at the sound server and the display), or opens the sound
    // settings when it was refused; returns once a new look has the answer.
    QCoro::Task<> request(Permission permission);
    // Opens where the permission is changed: the desktop's sound settings
    // for the microphone and the call's sound. Speech has no such place.
    void openSettings(Permission permission);

    // Opens the desktop's sound settings (tests replace it).
    std::function<bool()> openSoundSettings;

signals:
    // A look found something different.
    void changed();
    // A look ended.
    void looked();

private:
    void lookNow();

    platform::Defaults& defaults_;
    std::function<QStringList()> languages_;
    Look look_;
    QPointer<Prompter> prompter_;
    PermissionFacts facts_;
    bool looking_ = false;
    bool lookAgain_ = false;
    // How many looks have ended.
    int looks_ = 0;
};
