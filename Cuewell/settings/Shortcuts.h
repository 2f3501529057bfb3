#pragma once

#include "Cuewell/settings/Shortcut.h"
#include "Platform/input/KeyGrabs.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Defaults;
}

// The two global shortcuts: one opens or hides the prompter, the other
// explains what the other side of the call just said. Each has a stored
// combination and an on/off switch; the wanted ones are taken for the whole
// desktop once the shell starts them (the explain shortcut only during a
// call), and none while a new combination is recorded from the keyboard. A
// combination that cannot be used leaves a sentence saying why. One exists
// per run, made by the shell; GUI thread only.
class Shortcuts : public QObject {
    Q_OBJECT
public:
    // Its raw value is the identifier of the taken combination.
    enum class Action : quint32 {
        open = 1,
        explain = 2
    };
    static constexpr std::array<Action, 2> actions{Action::open, Action::explain};
    // "open", "explain".
    static QString nameOf(Action action);
    static Shortcut defaultOf(Action action);
    // The key of the on/off switch: "cuewell.shortcut" for open,
    // "cuewell.shortcut.<name>" for the others.
    static QString storeOn(Action action);
    // The key of the stored combination: "cuewell.keys.<name>".
    static QString storeKeys(Action action);

    // Reads the stored combinations and switches; takes nothing yet.
    Shortcuts(platform::Defaults& defaults, platform::KeyGrabs& grabs, QObject* parent = nullptr);
    ~Shortcuts() override;

    Shortcut keys(Action action) const { return keys_.value(action); }
    bool on(Action action) const { return on_.value(action, true); }
    std::optional<QString> problem(Action action) const;
    std::optional<Action> recording() const { return recording_; }
    bool live() const { return live_; }
    bool inCall() const { return inCall_; }
    // The actions whose combinations are taken now.
    QList<Action> held() const { return held_; }
    // Taken keys are heard only while an X11 app is in front.
    bool onlyWhileX11InFront() const { return grabs_.onlyWhileX11InFront(); }

    // Called once by the shell: from now on pressing a taken combination
    // calls `pressed` with its action.
    void start(std::function<void(Action)> pressed);
    // A call started or stopped: the explain shortcut is taken only during
    // one.
    void setInCall(bool inCall);

    // The combination's title when the shortcut is on ("Ctrl+Alt+P"),
    // else none; none too while its combination could not be taken.
    std::optional<QString> title(Action action) const;

    void setOn(Action action, bool on);
    // Gives the action a new combination, unless the other action has it.
    void setKeys(Action action, const Shortcut& shortcut);
    // Gives it its default combination again, with the same check.
    void reset(Action action);

    // Records the action's next combination from the keyboard: keys pressed
    // in the program's windows reach the recorder and nothing else.
    void record(Action action);
    void stopRecording();

signals:
    // Any combination, switch, problem or the recording changed.
    void changed();

private:
    void load();
    void sync();
    void hold(Action action);
    void drop(Action action);
    void heard(const platform::RecordedKey& key);
    void setProblem(Action action, std::optional<QString> problem, bool fromHolding = false);

    platform::Defaults& defaults_;
    platform::KeyGrabs& grabs_;
    QMap<Action, Shortcut> keys_;
    QMap<Action, bool> on_;
    QMap<Action, QString> problem_;
    // The actions whose problem says their combination could not be taken:
    // it goes once it is taken.
    QList<Action> holdingProblem_;
    std::optional<Action> recording_;
    std::function<void(Action)> pressed_;
    bool inCall_ = false;
    bool live_ = false;
    QList<Action> held_;
};
