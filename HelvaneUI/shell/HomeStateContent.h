#pragma once

#include "HelvaneUI/foundation/ShellLayout.h"
#include "HelvaneUI/shell/HomeAnswer.h"
#include "HelvaneUI/shell/HomeOrbSlot.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "HelvaneUI/shell/ShellActions.h"
#include "HelvaneUI/shell/ShellData.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the home page draws in the state the home chose: the talk stage
// with the update bar over it; the answer under its update line, with the
// put-away control once the answer is made; the orb beside the update bar,
// beside the pinned blocks (without the orb when the assistant is hidden),
// alone with the masters' pulse line, or nothing. The orb works while an
// update is busy or while work runs, and marks unseen results while an
// update is on offer or results are ready. Each state says the height it
// reports: 250 for the talk stage, the answer's own height raised by the
// update line while it shows, the update bar's height only once it is
// installed with notes to read, the pins' height, else 0.
struct HomeStateLook {
    static constexpr double talkHeight = 250;

    enum class State {
        talk,
        answer,
        update,
        pins,
        hidden,
        idle
    };

    State state = State::idle;
    bool talkUpdate = false;
    bool updateLine = false;
    bool putAway = false;
    bool orb = false;
    bool orbWorking = false;
    bool orbUnseen = false;
    // The update row reports the bar's measured height (plus 8).
    bool updateReported = false;
    QStringList pins;
    bool pulse = false;

    bool operator==(const HomeStateLook&) const = default;

    static HomeStateLook of(const HomeAnswer& home, const ShellActions& actions, const ShellLayout& layout,
                            const ShellData& data);
    QString stateName() const;
};

// The home page's model for `HomePage.qml` over the shell: the look of the
// state the home chose and the slot of the home's one orb in it, worked
// out again whenever the home, the host's record, the layout or the
// shell's data changes; the put-away control and the masters' pulse line
// act through the host.
//
// GUI thread only.
class HomeStateContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotchShellModel* shell READ shell WRITE setShell NOTIFY shellChanged)
    // "talk", "answer", "update", "pins", "hidden" or "idle".
    Q_PROPERTY(QString state READ state NOTIFY lookChanged)
    Q_PROPERTY(bool talkUpdate READ talkUpdate NOTIFY lookChanged)
    Q_PROPERTY(bool updateLine READ updateLine NOTIFY lookChanged)
    Q_PROPERTY(bool putAway READ putAway NOTIFY lookChanged)
    Q_PROPERTY(QString putAwayHelp READ putAwayHelp CONSTANT)
    Q_PROPERTY(bool orb READ orb NOTIFY lookChanged)
    Q_PROPERTY(bool orbWorking READ orbWorking NOTIFY lookChanged)
    Q_PROPERTY(bool orbUnseen READ orbUnseen NOTIFY lookChanged)
    Q_PROPERTY(bool updateReported READ updateReported NOTIFY lookChanged)
    Q_PROPERTY(QStringList pins READ pins NOTIFY lookChanged)
    Q_PROPERTY(bool pulse READ pulse NOTIFY lookChanged)
    Q_PROPERTY(double talkHeight READ talkHeight CONSTANT)
    // The one orb's slot ("" for none), its scale there, and whose inputs
    // it reads: "resting", "answer", "talk" or "none".
    Q_PROPERTY(QString orbSlot READ orbSlot NOTIFY lookChanged)
    Q_PROPERTY(double orbScale READ orbScale NOTIFY lookChanged)
    Q_PROPERTY(QString orbFace READ orbFace NOTIFY lookChanged)

public:
    using QObject::QObject;

    NotchShellModel* shell() const { return shell_; }
    void setShell(NotchShellModel* shell);

    const HomeStateLook& look() const { return look_; }
    QString state() const { return look_.stateName(); }
    bool talkUpdate() const { return look_.talkUpdate; }
    bool updateLine() const { return look_.updateLine; }
    bool putAway() const { return look_.putAway; }
    static QString putAwayHelp();
    bool orb() const { return look_.orb; }
    bool orbWorking() const { return look_.orbWorking; }
    bool orbUnseen() const { return look_.orbUnseen; }
    bool updateReported() const { return look_.updateReported; }
    const QStringList& pins() const { return look_.pins; }
    bool pulse() const { return look_.pulse; }
    static double talkHeight() { return HomeStateLook::talkHeight; }
    const HomeOrbSlot& slot() const { return slot_; }
    const QString& orbSlot() const { return slot_.name; }
    double orbScale() const { return slot_.scale; }
    QString orbFace() const { return slot_.faceName(); }

    // Puts the answer away; it stays in Chat.
    Q_INVOKABLE void dismissAnswer() const;

signals:
    void shellChanged();
    void lookChanged();

private:
    void followLayout();
    void update();

    QPointer<NotchShellModel> shell_;
    QMetaObject::Connection layoutConnection_;
    HomeStateLook look_;
    HomeOrbSlot slot_;
    bool shown_ = false;
};
