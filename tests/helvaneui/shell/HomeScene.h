#pragma once

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "Platform/clock/ManualClock.h"

#include <QStringList>

#include <memory>

// The home of the notch shell over the real conversation store, on a
// manual clock installed as the shared one for the scene's life: the
// user's turns typed and submitted, the AI's replies streamed or delivered
// as the relay does, and every route the shell asks the host to open
// written down.
class HomeScene {
public:
    HomeScene();
    // A second home on the first one's clock, which stays installed.
    explicit HomeScene(platform::ManualClock& clock);
    ~HomeScene();
    HomeScene(const HomeScene&) = delete;
    HomeScene& operator=(const HomeScene&) = delete;

    platform::ManualClock& clock() { return *clock_; }
    PresentationStore& store() { return store_; }
    NotchShellModel& shell() { return *shell_; }
    ShellViewState& view() { return *shell_->viewState(); }
    // "route chat", …
    const QStringList& calls() const { return *calls_; }

    // A user turn as the composer sends it; its client request id.
    QString say(const QString& text);
    // A finished reply to the turn of that client request id.
    QString answer(const QString& text, const QString& to);
    // The reply to that turn as written so far, still being written.
    void stream(const QString& text, const QString& to);
    void endStream(const QString& to);
    void deliver(const QString& id, MessageDelivery delivery);
    // Moves the clock on by whole seconds.
    void pass(qint64 seconds);
    // Changes the host's record.
    void change(const std::function<void(ShellActions&)>& edit);
    // The newest turn of that client request id.
    ConversationMessage turn(const QString& id) const;

private:
    platform::ManualClock ownClock_;
    platform::ManualClock* clock_;
    bool installs_;
    PresentationStore store_;
    std::unique_ptr<NotchShellModel> shell_;
    std::shared_ptr<QStringList> calls_ = std::make_shared<QStringList>();
    ShellActions actions_;
    int nextReply_ = 0;
};
