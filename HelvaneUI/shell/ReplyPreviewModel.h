#pragma once

#include "HelvaneUI/shell/NotchActions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PresentationStore;

// What the reply preview card shows of the conversation store, worked out
// again on every change of the plan, the turns, the selected scope or the
// attention preview: the plan with its header, summary, lanes (full form
// only) and approval row; else the latest reply with its header; else the
// preview line; else "Nothing new.". Approving goes to the host's
// `approvePlan` with the plan shown; the card changes nothing itself.
class ReplyPreviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    // {spacing, padding, radius, summaryFont, summaryLines, approvalTop}
    // of the form.
    Q_PROPERTY(QVariantMap frame READ frame NOTIFY changed)
    Q_PROPERTY(QString planHeader READ planHeader NOTIFY changed)
    Q_PROPERTY(QString planSummary READ planSummary NOTIFY changed)
    Q_PROPERTY(QString costNote READ costNote NOTIFY changed)
    Q_PROPERTY(bool approved READ approved NOTIFY changed)
    // {title, owner, line, provider, last} of each lane shown.
    Q_PROPERTY(QVariantList lanes READ lanes NOTIFY changed)
    Q_PROPERTY(QString replyHeader READ replyHeader NOTIFY changed)
    // The reply's text, the preview or "Nothing new.".
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    enum class Content {
        Plan,
        Reply,
        Preview,
        Nothing
    };
    Q_ENUM(Content)

    explicit ReplyPreviewModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);
    void setActions(NotchActions actions);
    void setCompact(bool compact);

    // "Approve plan": the host's approvePlan with the plan as it was shown.
    void approve(const QString& planId, qint64 revision) const;
    // The same with the plan the card shows now.
    Q_INVOKABLE void approveShown() const { approve(planId_, planRevision_); }

    Content content() const { return content_; }
    bool compact() const { return compact_; }
    QVariantMap frame() const;
    const QString& planHeader() const { return planHeader_; }
    const QString& planSummary() const { return planSummary_; }
    const QString& costNote() const { return costNote_; }
    bool approved() const { return approved_; }
    const QString& planId() const { return planId_; }
    qint64 planRevision() const { return planRevision_; }
    const QVariantList& lanes() const { return lanes_; }
    const QString& replyHeader() const { return replyHeader_; }
    const QString& text() const { return text_; }

signals:
    void changed();

private:
    // Tells observers when anything shown changed, or always when forced.
    void refresh(bool force = false);

    QPointer<PresentationStore> store_;
    NotchActions actions_{[](const QString&, qint64) {}};
    bool compact_ = false;
    Content content_ = Content::Nothing;
    QString planHeader_;
    QString planSummary_;
    QString costNote_;
    bool approved_ = false;
    QString planId_;
    qint64 planRevision_ = 0;
    QVariantList lanes_;
    QString replyHeader_;
    QString text_;
};
