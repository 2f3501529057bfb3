#pragma once

#include "Cuewell/ai/Provider.h"
#include "Cuewell/settings/views/ProviderCardModel.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class ConnectModel;
class ProviderSignIn;

// The list of provider cards through which the user links an AI, one per
// provider in the order Claude, OpenAI, Gemini, over one connect model; the
// card of `first` starts open, the others closed.
class ConnectViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Connect views are made by their window.")
    Q_PROPERTY(QVariantList cards READ cardList CONSTANT)
    Q_PROPERTY(double spacing MEMBER spacing CONSTANT)

public:
    // The sign-in of a provider's plan; none when it has none.
    using SignIns = std::function<ProviderSignIn*(Provider)>;

    static constexpr double spacing = 10;

    ConnectViewModel(ConnectModel& model, std::optional<Provider> first, const SignIns& signIns,
                     QObject* parent = nullptr);

    QList<ProviderCardModel*> cards() const { return cards_; }
    // Whether any card shows its provider as connected.
    bool anyConnected() const;
    QVariantList cardList() const;
    ProviderCardModel* card(Provider provider) const;

signals:
    // The window showing the cards should come to the front.
    void frontWanted();
    // A card's face changed: anyConnected may have changed.
    void cardsChanged();

private:
    QList<ProviderCardModel*> cards_;
};
