#pragma once

#include "HelvaneKit/results/RenderSurface.h"
#include "HelvaneKit/results/ResultContent.h"
#include "HelvaneKit/results/ResultRecord.h"
#include "HelvaneKit/results/ValidatedPresentation.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/results/ResultActionsHandler.h"
#include "HelvaneUI/results/ResultDetailLook.h"
#include "HelvaneUI/results/ResultPayloadValue.h"
#include "HelvaneUI/results/ResultPresentationModel.h"
#include "HelvaneUI/results/ResultRowValue.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The page of one result for its QML file. The host shows the record, the
// content when it is on this device, the project's name, the surface, its
// clock's time and its handler; the page reports every button through the
// handler and changes nothing itself. The content's presentation is
// validated once for each record and content and kept until either
// changes.
class ResultDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "revoked", "content" or "waiting".
    Q_PROPERTY(QString body READ body NOTIFY shown)
    Q_PROPERTY(QVariantMap look READ look NOTIFY shown)
    Q_PROPERTY(ResultRowValue badges READ badges NOTIFY shown)
    Q_PROPERTY(QVariantMap revokedState READ revokedState CONSTANT)
    Q_PROPERTY(bool hasDescriptor READ hasDescriptor NOTIFY shown)
    Q_PROPERTY(QString summary READ summary NOTIFY shown)
    Q_PROPERTY(ResultPresentationModel* presentation READ presentation CONSTANT)
    Q_PROPERTY(bool hasLog READ hasLog NOTIFY shown)
    Q_PROPERTY(ResultPayloadValue log READ log NOTIFY shown)
    // [{label, index}] of the typed actions' buttons.
    Q_PROPERTY(QVariantList typedActions READ typedActionButtons NOTIFY shown)
    // Whether the host takes questions about the result and changes of its
    // receipt; the buttons it does not take are left out.
    Q_PROPERTY(bool offersAsk READ offersAsk NOTIFY shown)
    Q_PROPERTY(bool offersReceipt READ offersReceipt NOTIFY shown)

public:
    explicit ResultDetailModel(QObject* parent = nullptr);

    void show(const ResultRecord& record, const std::optional<ResultContent>& content, const QString& projectName,
              RenderSurface surface, const QDateTime& now, ResultActionsHandler actions);

    QString body() const;
    QVariantMap look() const;
    ResultRowValue badges() const { return ResultRowValue(ResultCatalog::InboxRow(record_, std::nullopt)); }
    static QVariantMap revokedState();
    bool hasDescriptor() const { return validated_.has_value(); }
    QString summary() const { return content_ ? content_->shortSummary : QString(); }
    ResultPresentationModel* presentation() { return &presentation_; }
    bool hasLog() const { return content_ && !content_->technicalLog.isEmpty(); }
    ResultPayloadValue log() const;
    QVariantList typedActionButtons() const;
    bool offersAsk() const { return actions_.askAbout.given(); }
    bool offersReceipt() const { return actions_.receipt.given(); }
    // How many times the presentation was validated, for tests.
    int validations() const { return validations_; }
    const ResultDetailLook& detail() const { return look_; }

    Q_INVOKABLE void askAbout() const;
    Q_INVOKABLE void togglePin() const;
    Q_INVOKABLE void toggleArchive() const;
    Q_INVOKABLE void markUnread() const;
    Q_INVOKABLE void runTyped(int index) const;
    // Colours, fonts and sizes on the palette.
    Q_INVOKABLE static QVariantMap colours(const Palette& palette);

signals:
    void shown();

private:
    ResultRef reference() const;

    ResultRecord record_;
    std::optional<ResultContent> content_;
    RenderSurface surface_ = RenderSurface::desktop;
    ResultActionsHandler actions_;
    ResultDetailLook look_;
    std::optional<ValidatedPresentation> validated_;
    QList<ActionKindRef> typed_;
    int validations_ = 0;
    ResultPresentationModel presentation_;
};
