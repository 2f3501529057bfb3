#pragma once

#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneUI/shell/MediaState.h"
#include "HelvaneUI/shell/NotchActions.h"
#include "HelvaneUI/shell/NotchMode.h"
#include "HelvaneUI/shell/NotchResults.h"
#include "HelvaneUI/shell/ReplyPreviewModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PresentationStore;

// What `NotchContent` draws for one mode over the conversation store, a
// workspace snapshot, the ready results and what is playing: the panel's
// size, corners, glow and shadow, the counts and the mark's state, the top
// line, the headers' subtitles, the live rows, the last turns, the arrived
// result, the result rows, the plan, the media controls and the secure
// action, all worked out again whenever an input or the observed store
// changes. Every control reports through the host's `NotchActions`.
//
// The model and the store belong to the GUI thread; every setter and
// action stops the program when called from another.
class NotchContentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode mode READ qmlMode WRITE setQmlMode NOTIFY lookChanged)
    // Everything the surfaces lay out, by name (see `look()`).
    Q_PROPERTY(QVariant look READ lookValue NOTIFY lookChanged)
    Q_PROPERTY(ReplyPreviewModel* replyPreview READ replyPreview CONSTANT)

public:
    // The modes in `NotchMode`'s order, for QML.
    enum class Mode {
        Idle,
        Peek,
        Compact,
        Activity,
        Conversation,
        ResultArrival,
        Approval,
        Media,
        Urgent,
        Results
    };
    Q_ENUM(Mode)

    explicit NotchContentModel(QObject* parent = nullptr);

    void setMode(NotchMode mode);
    void setStore(PresentationStore* store);
    void setSnapshot(const WorkspaceSnapshot& snapshot);
    void setActions(NotchActions actions);
    void setMedia(const std::optional<MediaState>& media);
    // The count of arrived results; each change replays the arrival pulse.
    void setArrivals(int arrivals);
    void setResults(const NotchResults& results);
    // Whether the host has the settings page the empty media text names.
    void setHasPlayerSettings(bool has);

    NotchMode mode() const { return mode_; }
    PresentationStore* store() const;
    const WorkspaceSnapshot& snapshot() const { return snapshot_; }
    const NotchResults& results() const { return results_; }
    // The conversation's last three shown turns.
    const QList<ConversationMessage>& lastMessages() const { return lastMessages_; }
    ReplyPreviewModel* replyPreview() { return &replyPreview_; }

    // The look: the panel's `width`, `height`, `cornerRadius`, `motion`
    // (a `MotionContexts.Context`), `glow` (a `NotchLooks.Glow`), `glows`,
    // `bordered` and `shadowed`; the counts and marks; the texts and rows of
    // every surface.
    const QVariantMap& look() const { return look_; }
    QVariant lookValue() const { return look_; }

    Q_INVOKABLE void openWorkspace() const;
    Q_INVOKABLE void collapse() const;
    Q_INVOKABLE void expand() const;
    Q_INVOKABLE void approvePlan(const QString& planId, qint64 revision) const;
    Q_INVOKABLE void reviewPlan() const;
    Q_INVOKABLE void openResult() const;
    Q_INVOKABLE void openSecureAction() const;
    Q_INVOKABLE void mediaCommand(const QString& command) const;
    // "View" on the arrived result.
    Q_INVOKABLE void openArrival() const;
    // "View" on a listed result, by its id.
    Q_INVOKABLE void openRow(const QString& resultId) const;
    Q_INVOKABLE void openReady() const;

signals:
    void lookChanged();
    // The last three turns changed.
    void lastMessagesChanged();
    // Another snapshot or other results were given.
    void inputsChanged();

private:
    Mode qmlMode() const { return static_cast<Mode>(mode_); }
    void setQmlMode(Mode mode) { setMode(static_cast<NotchMode>(mode)); }
    void refresh();
    QVariantMap panelLook() const;
    QVariantMap countsLook() const;
    QVariantMap surfacesLook() const;

    NotchMode mode_ = NotchMode::idle;
    QPointer<PresentationStore> store_;
    WorkspaceSnapshot snapshot_;
    NotchActions actions_{[](const QString&, qint64) {}};
    std::optional<MediaState> media_;
    int arrivals_ = 0;
    NotchResults results_;
    bool hasPlayerSettings_ = false;
    QList<ConversationMessage> lastMessages_;
    ReplyPreviewModel replyPreview_;
    QVariantMap look_;
};
