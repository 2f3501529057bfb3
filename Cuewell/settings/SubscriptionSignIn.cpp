#include "Cuewell/settings/SubscriptionSignIn.h"

SubscriptionSignIn::SubscriptionSignIn(Subscription& subscription, QObject* parent)
    : ProviderSignIn(parent), subscription_(subscription) {
    for (auto signal : {&Subscription::phaseChanged, &Subscription::signedInChanged, &Subscription::asksCodeChanged,
                        &Subscription::byHandChanged}) {
        QObject::connect(&subscription_, signal, this, &ProviderSignIn::changed);
    }
}

ProviderSignIn* SubscriptionSignIn::of(Provider provider) {
    switch (provider) {
    case Provider::claude: {
        static SubscriptionSignIn claude(Subscription::claude());
        return &claude;
    }
    case Provider::openai: {
        static SubscriptionSignIn openai(Subscription::openai());
        return &openai;
    }
    case Provider::gemini:
        return nullptr;
    }
    return nullptr;
}

QCoro::Task<> SubscriptionSignIn::look() {
    return subscription_.look();
}

void SubscriptionSignIn::show(const QUrl& page) {
    if (Subscription::show) {
        Subscription::show(page);
    }
}
