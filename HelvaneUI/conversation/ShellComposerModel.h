#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "HelvaneKit/conversation/Surface.h"

class AttachmentChipsModel;
class ComposerModel;
class PresentationStore;
class TalkStageModel;
Q_MOC_INCLUDE("HelvaneUI/conversation/AttachmentChipsModel.h")
Q_MOC_INCLUDE("HelvaneUI/conversation/TalkStageModel.h")

// The notch shell's composer row over its composer: which form the field
// takes, the Stop and Send group with its help, the host's controls that
// exist (talk, microphone with its hold, the "+" menu's AI settings and
// repository status), the draft's attachments and talk mode's reading of
// the store. Its buttons call the host's hooks. It takes a large paste out
// as an attachment: the field's own edits are looked at
// before they reach the store (whose draft is capped, so a paste is never
// cut), and any other change of the draft once per turn of the event loop,
// against the draft last seen. Files dropped on it become file
// attachments, and while a drag hovers it tells the store so under the
// owner "composer-" and the surface's name.
class ShellComposerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a composer's shell row comes with its ComposerModel")
    Q_PROPERTY(int form READ form NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // {bigStopAlone, smallStop, symbol, enabled, faint, help}.
    Q_PROPERTY(QVariantMap send READ send NOTIFY changed)
    Q_PROPERTY(bool escapeStops READ escapeStops NOTIFY changed)
    Q_PROPERTY(bool polishing READ polishing NOTIFY changed)
    Q_PROPERTY(QString transcript READ transcript NOTIFY changed)
    Q_PROPERTY(bool hasTalk READ hasTalk NOTIFY changed)
    Q_PROPERTY(bool talking READ talking NOTIFY changed)
    // Why talk mode cannot be used, or undefined.
    Q_PROPERTY(QVariant talkUnavailable READ talkUnavailable NOTIFY changed)
    Q_PROPERTY(bool hasHold READ hasHold NOTIFY changed)
    Q_PROPERTY(bool hasAISettings READ hasAISettings NOTIFY changed)
    Q_PROPERTY(bool hasRepositoryStatus READ hasRepositoryStatus NOTIFY changed)
    Q_PROPERTY(bool hasAttachments READ hasAttachments NOTIFY changed)
    Q_PROPERTY(AttachmentChipsModel* attachments READ attachments CONSTANT)
    Q_PROPERTY(TalkStageModel* talk READ talk CONSTANT)

public:
    // The field's forms, as `shellcomposer::FieldForm`.
    enum Form {
        ListeningForm,
        DictatingForm,
        FieldForm
    };
    Q_ENUM(Form)

    explicit ShellComposerModel(ComposerModel* composer);
    ~ShellComposerModel() override;

    void setStore(PresentationStore* store);

    int form() const;
    bool empty() const;
    QVariantMap send() const;
    bool escapeStops() const;
    bool polishing() const;
    QString transcript() const;
    bool hasTalk() const;
    bool talking() const;
    QVariant talkUnavailable() const;
    bool hasHold() const;
    bool hasAISettings() const;
    bool hasRepositoryStatus() const;
    bool hasAttachments() const;
    AttachmentChipsModel* attachments() const { return attachments_; }
    TalkStageModel* talk() const { return talk_; }

    // The field's text as the user typed or pasted it.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggleTalk();
    Q_INVOKABLE void holdVoice(bool down);
    Q_INVOKABLE void openAISettings();
    // The "+" menu's "Repository status…": the project's GitHub repository.
    Q_INVOKABLE void openRepositoryStatus();
    // A drag of files came over the composer (true) or left it (false).
    Q_INVOKABLE void hoverDrop(bool hovering);
    // Files dropped on the composer: each local file not yet attached
    // becomes an attachment of the draft. The drop is always taken.
    Q_INVOKABLE bool dropFiles(const QList<QUrl>& addresses);

signals:
    void changed();

private:
    // Takes a qualifying paste out of the change from the draft last seen
    // to `next`; false when there is none.
    bool capture(const QString& next, Surface from);
    void draftChanged();
    void checkDraft();

    ComposerModel* composer_;
    QPointer<PresentationStore> store_;
    AttachmentChipsModel* attachments_;
    TalkStageModel* talk_;
    QString seen_;
    bool checkQueued_ = false;
    // The store's drop-hover owner while a drag hovers, else empty.
    QString dropOwner_;
};
