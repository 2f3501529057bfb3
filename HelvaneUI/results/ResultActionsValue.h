#pragma once

#include "HelvaneUI/results/ResultActions.h"
#include "HelvaneUI/results/ResultPayloadValue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A host's ResultActions as QML holds it. The default value has no
// callbacks, so every control that would call one is drawn disabled. The
// calls take the payload the control shows and read the ids and versions in
// C++, so a version past 2^53 reaches the host exactly.
class ResultActionsValue {
    Q_GADGET
    QML_VALUE_TYPE(resultactions)
    Q_PROPERTY(bool canApprove READ canApprove CONSTANT)
    Q_PROPERTY(bool canDecline READ canDecline CONSTANT)
    Q_PROPERTY(bool canOpenSecure READ canOpenSecure CONSTANT)
    Q_PROPERTY(bool canToggleReviewed READ canToggleReviewed CONSTANT)

public:
    ResultActionsValue();
    explicit ResultActionsValue(ResultActions actions);

    const ResultActions& actions() const { return *actions_; }

    bool canApprove() const { return actions_->approve.given(); }
    bool canDecline() const { return actions_->decline.given(); }
    bool canOpenSecure() const { return actions_->openSecure.given(); }
    bool canToggleReviewed() const { return actions_->toggleReviewed.given(); }

    // approve with an approval payload's id and target version, or a plan
    // payload's id and revision; nothing for another payload.
    Q_INVOKABLE void approve(const ResultPayloadValue& payload) const;
    // decline and openSecure with an approval payload's id.
    Q_INVOKABLE void decline(const ResultPayloadValue& payload) const;
    Q_INVOKABLE void openSecure(const ResultPayloadValue& payload) const;
    // The approval card's main button: openSecure where the approval needs
    // a secure surface, approve otherwise.
    Q_INVOKABLE void confirm(const ResultPayloadValue& payload) const;
    Q_INVOKABLE void toggleReviewed(const QString& draftId) const;

    // Copies of one value are the same; values built apart never are, so a
    // new record of the host always reaches the views.
    bool operator==(const ResultActionsValue& other) const { return actions_ == other.actions_; }

private:
    std::shared_ptr<const ResultActions> actions_;
};
