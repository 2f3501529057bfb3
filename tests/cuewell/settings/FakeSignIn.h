/*
 * Stands in for a provider's sign-in, with no browser or network behind it. State goes in through
 * set and setPage and comes out through the overridden getters. What the card asks for is only
 * logged in calls and shown and changes no phase, so the test decides each next step. signIn also
 * keeps its callback, which waits until finish runs it.
 */
#pragma once

#include "Cuewell/settings/ProviderSignIn.h"

#include <QList>
#include <QStringList>

// A plan's sign-in whose state the test sets, recording what the card asks
// of it.
class FakeSignIn : public ProviderSignIn {
    Q_OBJECT
public:
    using ProviderSignIn::ProviderSignIn;

    // Replaces all four values: an argument left out falls back to its default, so set(phase)
    // after set(phase, true) makes signedIn unknown again. changed comes last, when listeners can
    // read the whole new state.
    void set(Phase phase, std::optional<bool> signedIn = std::nullopt, bool takesCode = false, bool asksCode = false) {
        phase_ = std::move(phase);
        signedIn_ = signedIn;
        takesCode_ = takesCode;
        asksCode_ = asksCode;
        emit changed();
    }
    // Emits nothing, so call it before set if the card should see the page with the next change.
    void setPage(std::optional<QUrl> page) { page_ = std::move(page); }
    // Finishes the sign-in the card started.
    void finish() {
        if (then_) {
            // The callback is taken out before it runs, so it may call signIn again, and a second
            // finish does nothing.
            std::exchange(then_, nullptr)();
        }
    }

    Phase phase() const override { return phase_; }
    std::optional<bool> signedIn() const override { return signedIn_; }
    bool asksCode() const override { return asksCode_; }
    bool takesCode() const override { return takesCode_; }
    std::optional<QUrl> page() const override { return page_; }

    void signIn(std::function<void()> then) override {
        calls.append(QStringLiteral("signIn"));
        then_ = std::move(then);
    }
    void cancel() override { calls.append(QStringLiteral("cancel")); }
    void useCode() override { calls.append(QStringLiteral("useCode")); }
    void give(const QString& code) override { calls.append(QStringLiteral("give ") + code); }
    QCoro::Task<> look() override {
        calls.append(QStringLiteral("look"));
        co_return;
    }
    void show(const QUrl& page) override { shown.append(page); }

    QStringList calls;
    QList<QUrl> shown;

private:
    Phase phase_;
    std::optional<bool> signedIn_;
    bool takesCode_ = false;
    bool asksCode_ = false;
    std::optional<QUrl> page_;
    std::function<void()> then_;
};
