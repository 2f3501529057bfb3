#pragma once

#include "Cuewell/ai/Provider.h"
#include "Cuewell/settings/views/ProviderCardFace.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ConnectModel;
class ProviderSignIn;

// The card of one AI provider on the connect page: what it shows (its face)
// and the user's actions on it. The link, the app and the stored key live
// in the defaults, the file system and the keychain; the card reads them
// once and again only when the connect model's revision, the stored keys or
// the sign-in change, never on a redraw. GUI thread only.
class ProviderCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provider cards are made by their connect view.")
    Q_PROPERTY(QString markId READ markId CONSTANT)
    Q_PROPERTY(bool open READ open NOTIFY openChanged)
    Q_PROPERTY(QString title READ title NOTIFY faceChanged)
    Q_PROPERTY(QString status READ status NOTIFY faceChanged)
    Q_PROPERTY(QString statusAddress READ statusAddress NOTIFY faceChanged)
    Q_PROPERTY(bool pill READ pill NOTIFY faceChanged)
    Q_PROPERTY(QString planNote READ planNote NOTIFY faceChanged)
    Q_PROPERTY(QString progress READ progress NOTIFY faceChanged)
    Q_PROPERTY(QString address READ address NOTIFY faceChanged)
    Q_PROPERTY(bool pageLinks READ pageLinks NOTIFY faceChanged)
    Q_PROPERTY(bool useCodeLink READ useCodeLink NOTIFY faceChanged)
    Q_PROPERTY(QString codeInstruction READ codeInstruction NOTIFY faceChanged)
    Q_PROPERTY(QString signInButton READ signInButton NOTIFY faceChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY faceChanged)
    Q_PROPERTY(QString signInNote READ signInNote NOTIFY faceChanged)
    Q_PROPERTY(bool keySaved READ keySaved NOTIFY faceChanged)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY faceChanged)
    Q_PROPERTY(QString keyHint READ keyHint NOTIFY faceChanged)
    Q_PROPERTY(QString draft READ draft NOTIFY draftChanged)
    Q_PROPERTY(QString trouble READ trouble NOTIFY faceChanged)
    Q_PROPERTY(QString keyNote READ keyNote NOTIFY faceChanged)
    Q_PROPERTY(QString switchLink READ switchLink NOTIFY faceChanged)
    Q_PROPERTY(bool testRow READ testRow NOTIFY faceChanged)
    Q_PROPERTY(bool checkRunning READ checkRunning NOTIFY faceChanged)
    Q_PROPERTY(bool checkOk READ checkOk NOTIFY faceChanged)
    Q_PROPERTY(bool checkFailed READ checkFailed NOTIFY faceChanged)
    Q_PROPERTY(QString checkText READ checkText NOTIFY faceChanged)
    Q_PROPERTY(bool testEnabled READ testEnabled NOTIFY faceChanged)
    Q_PROPERTY(QString pillText READ pillText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QString pageAgainText READ pageAgainText CONSTANT)
    Q_PROPERTY(QString addressNote READ addressNote CONSTANT)
    Q_PROPERTY(QString copyText READ copyText NOTIFY copiedChanged)
    Q_PROPERTY(QString useCodeText READ useCodeText CONSTANT)
    Q_PROPERTY(QString codeHint READ codeHint CONSTANT)
    Q_PROPERTY(QString continueText READ continueText CONSTANT)
    Q_PROPERTY(QString keySavedText READ keySavedText CONSTANT)
    Q_PROPERTY(QString removeText READ removeText CONSTANT)
    Q_PROPERTY(QString saveText READ saveText CONSTANT)
    Q_PROPERTY(QString testText READ testText CONSTANT)

public:
    ProviderCardModel(Provider provider, ConnectModel& model, ProviderSignIn* signIn, bool open,
                      QObject* parent = nullptr);

    Provider provider() const { return provider_; }
    const ProviderCardFace& face() const { return face_; }
    const ProviderCardFace::Inputs& inputs() const { return inputs_; }

    QString markId() const { return provider_.rawValue(); }
    bool open() const { return open_; }
    QString title() const { return face_.title; }
    QString status() const { return face_.status; }
    QString statusAddress() const { return face_.statusAddress; }
    bool pill() const { return face_.pill; }
    QString planNote() const { return face_.planNote; }
    QString progress() const { return face_.progress; }
    QString address() const { return face_.address; }
    bool pageLinks() const { return face_.pageLinks; }
    bool useCodeLink() const { return face_.useCodeLink; }
    QString codeInstruction() const { return face_.codeInstruction; }
    QString signInButton() const { return face_.signInButton; }
    QString failure() const { return face_.failure; }
    QString signInNote() const { return face_.signInNote; }
    bool keySaved() const { return face_.keySaved; }
    QVariantList steps() const;
    QString keyHint() const { return face_.keyHint; }
    QString draft() const;
    QString trouble() const { return face_.trouble; }
    QString keyNote() const { return face_.keyNote; }
    QString switchLink() const { return face_.switchLink; }
    bool testRow() const { return face_.testRow; }
    bool checkRunning() const { return face_.checkShown == ProviderCardFace::CheckShown::running; }
    bool checkOk() const { return face_.checkShown == ProviderCardFace::CheckShown::ok; }
    bool checkFailed() const { return face_.checkShown == ProviderCardFace::CheckShown::failed; }
    QString checkText() const { return face_.checkText; }
    bool testEnabled() const { return face_.testEnabled; }
    static QString pillText();
    static QString cancelText();
    static QString pageAgainText();
    static QString addressNote();
    // "Copy", then "Copied" once the address is on the clipboard.
    QString copyText() const;
    static QString useCodeText();
    static QString codeHint();
    static QString continueText();
    static QString keySavedText();
    static QString removeText();
    static QString saveText();
    static QString testText();

    // The user's actions.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void switchKind();
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void openPageAgain();
    // Puts the sign-in page's address on the clipboard.
    Q_INVOKABLE void copyAddress();
    Q_INVOKABLE void useCode();
    Q_INVOKABLE void giveCode(const QString& code);
    Q_INVOKABLE void openKeyPage();
    Q_INVOKABLE void editDraft(const QString& text);
    Q_INVOKABLE void saveKey(const QString& text);
    Q_INVOKABLE void remove();
    Q_INVOKABLE void test();
    // The card came into view: refreshes whether the app is signed in.
    Q_INVOKABLE void appeared();

signals:
    void openChanged();
    void faceChanged();
    void draftChanged();
    void copiedChanged();

private:
    // Reads the link, the app and the key again.
    void readLinks();
    void refresh();

    Provider provider_;
    ConnectModel& model_;
    QPointer<ProviderSignIn> signIn_;
    bool open_;
    // The way shown before the switch link turned to the plan: a sign-in
    // cancelled after it goes back there.
    std::optional<LinkKind> returnTo_;
    bool copied_ = false;
    ProviderCardFace::Inputs inputs_;
    ProviderCardFace face_;
};
