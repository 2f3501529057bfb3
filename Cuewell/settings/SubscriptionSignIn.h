#pragma once

#include "Cuewell/settings/ProviderSignIn.h"

// Signing in through one of the app's shared connectors (Subscription).
class SubscriptionSignIn : public ProviderSignIn {
    Q_OBJECT
public:
    explicit SubscriptionSignIn(Subscription& subscription, QObject* parent = nullptr);

    // The shared sign-in of a provider's plan; none for Gemini, whose app
    // keeps its own sign-in.
    static ProviderSignIn* of(Provider provider);

    Phase phase() const override { return subscription_.phase(); }
    std::optional<bool> signedIn() const override { return subscription_.signedIn(); }
    bool asksCode() const override { return subscription_.asksCode(); }
    bool takesCode() const override { return subscription_.takesCode(); }
    std::optional<QUrl> page() const override { return subscription_.page(); }

    void signIn(std::function<void()> then) override { subscription_.connect(std::move(then)); }
    void cancel() override { subscription_.cancel(); }
    void useCode() override { subscription_.useCode(); }
    void give(const QString& code) override { subscription_.give(code); }
    QCoro::Task<> look() override;
    void show(const QUrl& page) override;

private:
    Subscription& subscription_;
};
