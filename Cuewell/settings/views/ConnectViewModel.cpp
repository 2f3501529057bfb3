#include "Cuewell/settings/views/ConnectViewModel.h"

#include "Cuewell/settings/ConnectModel.h"

ConnectViewModel::ConnectViewModel(ConnectModel& model, std::optional<Provider> first, const SignIns& signIns,
                                   QObject* parent)
    : QObject(parent) {
    for (Provider provider : Provider::allCases()) {
        cards_.append(
            new ProviderCardModel(provider, model, signIns ? signIns(provider) : nullptr, first == provider, this));
    }
    connect(&model, &ConnectModel::frontWanted, this, &ConnectViewModel::frontWanted);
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
