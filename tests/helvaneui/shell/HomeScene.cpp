/*
 * Drives a notch shell and a real conversation store for tests, with time moved by hand. User
 * turns and replies go straight into the store that the shell points at, while routes the shell
 * opens come back as lines in a shared list. The scene that owns its clock also installs it as the
 * shared one and removes it at the end.
 */
#include "HomeScene.h"

#include "HelvaneUI/foundation/ShellRoute.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The member is not built yet, so the other constructor may only bind and compare its address
// until its own initialisers have run.
HomeScene::HomeScene() : HomeScene(ownClock_) {}

HomeScene::HomeScene(platform::ManualClock& clock)
    : clock_(&clock),
      installs_(&clock == &ownClock_),
      store_(u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }),
      shell_(std::make_unique<NotchShellModel>()) {
    if (installs_) {
        platform::Clock::setShared(clock_);
    }
    actions_.openRoute = [calls = calls_](ShellRoute route) {
        calls->append(u"route "_s + shellroute::rawValue(route));
    };
    shell_->setActions(actions_);
    shell_->setStore(&store_);
}

HomeScene::~HomeScene() {
    // The shell goes first, while the store it points at and the shared clock are both still
    // there.
    shell_.reset();
    if (installs_) {
        platform::Clock::setShared(nullptr);
    }
}

QString HomeScene::say(const QString& text) {
    store_.setDraft(text, Surface::notch, false);
    const auto sent = store_.submit();
    EXPECT_TRUE(sent.ok());
    return sent.ok() ? sent.value().clientRequestId : QString();
}

QString HomeScene::answer(const QString& text, const QString& to) {
    PresentationStore::Reply reply;
    reply.text = text;
    reply.replyTo = to;
    reply.messageId = u"m%1"_s.arg(++nextReply_);
    store_.appendAssistant(reply);
    return store_.messages().constLast().clientRequestId;
}

void HomeScene::stream(const QString& text, const QString& to) {
    store_.setStreaming(to, text, ProjectScope::autoScope());
}

void HomeScene::endStream(const QString& to) {
    store_.endStreaming(to);
}

void HomeScene::deliver(const QString& id, MessageDelivery delivery) {
    store_.reconcile(id, u"s-"_s + id, std::nullopt, delivery);
}

void HomeScene::pass(qint64 seconds) {
    clock_->advance(platform::Milliseconds(seconds * 1000));
}

void HomeScene::change(const std::function<void(ShellActions&)>& edit) {
    // Edits pile up in the kept record, so an earlier change still holds after a later one.
    edit(actions_);
    shell_->setActions(actions_);
}

ConversationMessage HomeScene::turn(const QString& id) const {
    for (auto message = store_.messages().crbegin(); message != store_.messages().crend(); ++message) {
        if (message->clientRequestId == id) {
            return *message;
        }
    }
    ADD_FAILURE() << "no turn " << id.toStdString();
    return {};
}
