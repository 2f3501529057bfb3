#pragma once

#include "Cuewell/prompter/PanelScreen.h"
#include "Cuewell/settings/views/ShortcutCards.h"
#include "Cuewell/settings/views/UpdatesCard.h"
#include "Platform/session/LoginItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace platform {
class Defaults;
}

// The settings' General page: where the prompter sits and how it gives way
// to the pointer (both live views of their settings), the updates card,
// opening at login (the
// autostart entry, read back after every change), opening on hover, the two
// shortcut cards, playing the tour and running the setup again. GUI thread
// only.
class GeneralTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The general page is made with the settings window.")
    Q_PROPERTY(QString placementTitle READ placementTitle CONSTANT)
    Q_PROPERTY(QString placementNote READ placementNote NOTIFY screensChanged)
    Q_PROPERTY(QVariantList placements READ placements CONSTANT)
    Q_PROPERTY(int placementIndex READ placementIndex NOTIFY choicesChanged)
    Q_PROPERTY(QString wayTitle READ wayTitle CONSTANT)
    Q_PROPERTY(QString wayNote READ wayNote NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList ways READ ways CONSTANT)
    Q_PROPERTY(int wayIndex READ wayIndex NOTIFY choicesChanged)
    Q_PROPERTY(QString loginTitle READ loginTitle CONSTANT)
    Q_PROPERTY(QString loginNote READ loginNote CONSTANT)
    Q_PROPERTY(bool atLogin READ atLogin NOTIFY loginChanged)
    Q_PROPERTY(QString loginError READ loginError NOTIFY loginChanged)
    Q_PROPERTY(QString hoverTitle READ hoverTitle CONSTANT)
    Q_PROPERTY(QString hoverNote READ hoverNote CONSTANT)
    Q_PROPERTY(bool hoverOpen READ hoverOpen NOTIFY hoverChanged)
    Q_PROPERTY(QString tourTitle READ tourTitle CONSTANT)
    Q_PROPERTY(QString tourLabel READ tourLabel CONSTANT)
    Q_PROPERTY(QString setupTitle READ setupTitle CONSTANT)
    Q_PROPERTY(QString setupNote READ setupNote CONSTANT)
    Q_PROPERTY(QString setupLabel READ setupLabel CONSTANT)
    Q_PROPERTY(ShortcutCards* shortcuts READ shortcuts CONSTANT)
    Q_PROPERTY(UpdatesCard* updates READ updates CONSTANT)

public:
    // What the page asks of the rest of the program.
    struct Actions {
        std::function<void()> placementChanged;
        std::function<void()> showSetup;
        std::function<void()> showTour;
    };
    // The screens as the prompter's panel sees them, read for the note.
    using Screens = std::function<QList<PanelScreen>()>;

    // The page takes `updates` (made with the page) as its own.
    GeneralTab(platform::Defaults& defaults, Shortcuts& shortcuts, UpdatesCard* updates, platform::LoginItem login,
               Screens screens, Actions actions, QObject* parent = nullptr);

    static QString placementTitle();
    QString placementNote() const;
    // The note on what Automatic does: of the first screen with a camera
    // notch, else the primary one; empty without a screen.
    static QString placementNote(const QList<PanelScreen>& screens);
    // The placement choices in order, each with its stored "value" and its
    // "title".
    static QVariantList placements();
    int placementIndex() const;
    static QString wayTitle();
    QString wayNote() const;
    // The note of a give-way word; an unknown word gets see-through's. A
    // strip that cannot show what is under it (`showsBeneath` false) does
    // not see through, and see-through's note says so.
    static QString wayNote(const QString& way, bool showsBeneath = true);
    static QVariantList ways();
    int wayIndex() const;
    static QString loginTitle();
    static QString loginNote();
    bool atLogin() const { return atLogin_; }
    QString loginError() const { return loginError_; }
    static QString hoverTitle();
    static QString hoverNote();
    bool hoverOpen() const { return hoverOpen_; }
    static QString tourTitle();
    static QString tourLabel();
    static QString setupTitle();
    static QString setupNote();
    static QString setupLabel();
    ShortcutCards* shortcuts() const { return shortcuts_; }
    UpdatesCard* updates() const { return updates_; }

    // The page came into view: the login entry and hover-open are read
    // afresh, and no earlier failure is shown.
    Q_INVOKABLE void reread();
    // A segment was picked: stores its value; a new placement is shown
    // where it now sits.
    Q_INVOKABLE void choosePlacement(int index);
    Q_INVOKABLE void chooseWay(int index);
    // Writes or removes the login entry, then reads it back.
    Q_INVOKABLE void setAtLogin(bool on);
    Q_INVOKABLE void setHoverOpen(bool on);
    Q_INVOKABLE void showSetup();
    Q_INVOKABLE void showTour();

    // Adds this page to the settings view's initial properties.
    void addTo(QVariantMap& properties);

signals:
    void choicesChanged();
    void screensChanged();
    void loginChanged();
    void hoverChanged();

private:
    QString placement() const;
    QString way() const;

    platform::Defaults& defaults_;
    platform::LoginItem login_;
    Screens screens_;
    Actions actions_;
    ShortcutCards* shortcuts_;
    UpdatesCard* updates_;
    bool atLogin_ = false;
    QString loginError_;
    bool hoverOpen_ = true;
};
