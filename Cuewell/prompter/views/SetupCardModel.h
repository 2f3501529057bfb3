#pragma once

#include "Cuewell/prompter/views/SetupCardState.h"
#include "Cuewell/prompter/views/SetupKinds.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class Prompter;

// What the setup card binds to before a call: its looks, computed from the
// session, the host's hooks and the card's own flags (which pane is open,
// files dragged over the panel), the three texts it edits and the key being
// typed. Every press lands here and calls the session's operations; the
// card keeps no data of its own beyond its flags and the unsent key.
class SetupCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tidy READ tidy NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap header READ header NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap card READ card NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap full READ full NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap briefList READ briefList NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap choices READ choices NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap options READ options NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap modelChip READ modelChip NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap moreSettings READ moreSettings NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap fileLine READ fileLine NOTIFY lookChanged)
    Q_PROPERTY(QVariantMap fileRow READ fileRow NOTIFY lookChanged)
    Q_PROPERTY(SetupKinds::Mode mode READ mode NOTIFY lookChanged)
    Q_PROPERTY(QString brief READ brief WRITE setBrief NOTIFY briefChanged)
    Q_PROPERTY(QString script READ script WRITE setScript NOTIFY scriptChanged)
    Q_PROPERTY(QString talk READ talk WRITE setTalk NOTIFY talkChanged)
    Q_PROPERTY(QString elevenKey READ elevenKey WRITE setElevenKey NOTIFY elevenKeyChanged)

public:
    explicit SetupCardModel(QObject* parent = nullptr);
    // A card over a session, following its every change it shows.
    explicit SetupCardModel(Prompter& prompter, QObject* parent = nullptr);

    // The state the looks were computed from.
    const SetupCardState& state() const { return state_; }

    bool tidy() const { return state_.tidy; }
    QVariantMap header() const { return header_; }
    QVariantMap card() const { return card_; }
    QVariantMap full() const { return full_; }
    QVariantMap briefList() const { return briefList_; }
    QVariantMap choices() const { return choices_; }
    QVariantMap options() const { return options_; }
    QVariantMap modelChip() const { return modelChip_; }
    QVariantMap moreSettings() const { return moreSettings_; }
    QVariantMap fileLine() const { return fileLine_; }
    QVariantMap fileRow() const { return fileRow_; }
    SetupKinds::Mode mode() const { return SetupKinds::mode(state_.mode); }
    QString brief() const { return state_.brief; }
    QString script() const { return state_.script; }
    QString talk() const { return state_.talk; }
    QString elevenKey() const { return elevenKey_; }
    void setBrief(const QString& text);
    void setScript(const QString& text);
    void setTalk(const QString& text);
    void setElevenKey(const QString& text);

    // Files are dragged over the panel, or not.
    void setTarget(bool over);

    // The header.
    // The tidy form's switch: closes the options and the talk editor, then
    // sets the mode (a talk for the right part), on every press.
    Q_INVOKABLE void pickMode(bool right);
    // The full form's mode buttons: only the mode.
    Q_INVOKABLE void chooseMode(SetupKinds::Mode mode);
    Q_INVOKABLE void start();
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void close();

    // Earlier briefs.
    Q_INVOKABLE void toggleEarlier();
    Q_INVOKABLE void newBrief();
    Q_INVOKABLE void pickBrief(int index);

    // The choices.
    Q_INVOKABLE void pickAnswers(bool instant);
    Q_INVOKABLE void nextModel();
    Q_INVOKABLE void toggleListen();
    Q_INVOKABLE void toggleWatch();
    Q_INVOKABLE void toggleFocus();
    Q_INVOKABLE void nextLanguage();
    Q_INVOKABLE void toggleAnswersInTalk();
    Q_INVOKABLE void pressMoreSettings();

    // The options.
    Q_INVOKABLE void openYou();
    Q_INVOKABLE void toggleCues();
    // The tidy form's hearing switch (true for ElevenLabs) and the full
    // form's hearing button, which swaps the engine.
    Q_INVOKABLE void pickHearing(bool eleven);
    Q_INVOKABLE void toggleHearing();
    // Return in the key field: the key goes to the session, which keeps it
    // in the keychain, and the field empties whatever happens.
    Q_INVOKABLE void submitKey();
    // "Key ✓ · forget": deletes the stored key; when the keychain refuses,
    // the key stays shown as kept and the status says so.
    Q_INVOKABLE void forgetKey();
    Q_INVOKABLE void pressTalkOption();
    Q_INVOKABLE void toggleSpeakAsMe();
    // The full form's "How you talk" chip.
    Q_INVOKABLE void toggleTalk();

    // The remove button of a file chip.
    Q_INVOKABLE void removeFile(const QUrl& file);

signals:
    void lookChanged();
    void briefChanged();
    void scriptChanged();
    void talkChanged();
    void elevenKeyChanged();
    // A forget of the stored key has come back from the keychain.
    void forgetDone();

private:
    void follow();
    void refresh();
    void setFlags(bool options, bool talk, bool briefs);
    // One of the three texts: into the session, or kept here without one.
    void setText(QString SetupCardState::*field, const QString& text, void (Prompter::*write)(const QString&),
                 void (SetupCardModel::*changed)());
    QCoro::Task<> forget();

    QPointer<Prompter> prompter_;
    SetupCardState state_;
    bool showOptions_ = false;
    bool showTalk_ = false;
    bool showBriefs_ = false;
    bool target_ = false;
    bool forgetting_ = false;
    QString elevenKey_;

    QVariantMap header_;
    QVariantMap card_;
    QVariantMap full_;
    QVariantMap briefList_;
    QVariantMap choices_;
    QVariantMap options_;
    QVariantMap modelChip_;
    QVariantMap moreSettings_;
    QVariantMap fileLine_;
    QVariantMap fileRow_;
};
