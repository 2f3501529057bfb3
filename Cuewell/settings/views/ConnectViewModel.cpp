#include "Cuewell/settings/views/ConnectViewModel.h"

#include "Cuewell/settings/ConnectModel.h"

#include <algorithm>

ConnectViewModel::ConnectViewModel(ConnectModel& model, std::optional<Provider> first, const SignIns& signIns,
                                   QObject* parent)
    : QObject(parent) {
    for (Provider provider : Provider::allCases()) {
        auto* card =
            new ProviderCardModel(provider, model, signIns ? signIns(provider) : nullptr, first == provider, this);
        connect(card, &ProviderCardModel::faceChanged, this, &ConnectViewModel::cardsChanged);
        cards_.append(card);
    }
    connect(&model, &ConnectModel::frontWanted, this, &ConnectViewModel::frontWanted);
}

bool ConnectViewModel::anyConnected() const {
    return std::any_of(cards_.begin(), cards_.end(), [](const ProviderCardModel* card) { return card->pill(); });
}

ProviderCardModel* ConnectViewModel::card(Provider provider) const {
    for (ProviderCardModel* card : cards_) {
        if (card->provider() == provider) {
            return card;
        }
    }
    return nullptr;
}

QVariantList ConnectViewModel::cardList() const {
    QVariantList list;
    for (ProviderCardModel* card : cards_) {
        list.append(QVariant::fromValue(card));
    }
    return list;
}
