#pragma once

#include "Cuewell/ai/Subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// What a provider card needs of signing in to the user's plan through the
// provider's own app: where the attempt stands and the user's actions on
// it. The app's connectors stand behind it (SubscriptionSignIn); tests put
// their own in its place. `changed` is emitted whenever anything read here
// may have changed. GUI thread only.
class ProviderSignIn : public QObject {
    Q_OBJECT
public:
    using Phase = Subscription::Phase;

    using QObject::QObject;

    virtual Phase phase() const = 0;
    virtual std::optional<bool> signedIn() const = 0;
    virtual bool asksCode() const = 0;
    virtual bool takesCode() const = 0;
    virtual std::optional<QUrl> page() const = 0;

    // Starts signing in; `then` runs once the app is signed in.
    virtual void signIn(std::function<void()> then) = 0;
    virtual void cancel() = 0;
    virtual void useCode() = 0;
    virtual void give(const QString& code) = 0;
    // Refreshes signedIn.
    virtual QCoro::Task<> look() = 0;
    // Opens an address for the user.
    virtual void show(const QUrl& page) = 0;

signals:
    void changed();
};
