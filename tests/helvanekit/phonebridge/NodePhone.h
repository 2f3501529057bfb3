#pragma once

// The Node fake phone (tests/fakes/phone) paired with the computer as a
// user pairs a phone: the computer shows its offer, the phone joins it,
// both show one code, the computer confirms it and pins the phone with the
// action key the phone made, and the phone pins the computer once the
// server lets it in. It keeps every message the computer sent it.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/link/CommandOutput.h"
#include "HelvaneKit/link/DirectCoding.h"
#include "fakes/phone/FakePhone.h"
#include "support/Await.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace bridgetests {

class NodePhone {
public:
    struct Received {
        QString kind;
        QByteArray body;
    };

    // Pairs with the computer of `desk`; fails the test when it cannot.
    void pairWith(AccountSession& desk, const QString& name) {
        ASSERT_EQ(program.failure(), "");
        const auto link = testsupport::await(desk.startPhonePairing());
        ASSERT_TRUE(link.ok()) << link.error().description().toStdString();
        const QJsonObject joined = program.pair(link->url().toString(QUrl::FullyEncoded), name);
        ASSERT_TRUE(joined["ok"].toBool()) << joined["error"].toString().toStdString();
        const auto ready = testsupport::await(desk.awaitPhoneReady(*link, 0.02));
        ASSERT_TRUE(ready.ok()) << ready.error().description().toStdString();
        const auto confirmed = testsupport::await(desk.confirmPhonePairing(*link, *ready, joined["code"].toString()));
        ASSERT_TRUE(confirmed.ok()) << confirmed.error().description().toStdString();
        const QJsonObject admitted = program.awaitSession(10000, 20);
        ASSERT_TRUE(admitted["ok"].toBool()) << admitted["error"].toString().toStdString();
        id = joined["device_id"].toString();
    }

    // Waits until a message of `kind` came whose body has every member of
    // `match`; false when none came in time.
    bool awaitMessage(const QString& kind, const QJsonObject& match,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        const QJsonObject answer = program.awaitMessage(kind, match, static_cast<int>(timeout.count()), 20);
        for (const QJsonValue& message : answer["messages"].toArray()) {
            received.push_back({message["kind"].toString(), message["body"].toString().toUtf8()});
        }
        EXPECT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
        return answer["ok"].toBool();
    }

    template <typename Body>
    std::vector<Body> bodies() const {
        std::vector<Body> found;
        for (const Received& message : received) {
            if (message.kind == directkind::rawValue(Body::kind)) {
                auto body = DirectCoding::decodeBody<Body>(message.body);
                EXPECT_TRUE(body.ok()) << message.body.toStdString();
                if (body.ok()) {
                    found.push_back(std::move(body).value());
                }
            }
        }
        return found;
    }

    // The body of the last message of `kind`, as it came.
    QByteArray lastOf(const QString& kind) const {
        for (auto message = received.rbegin(); message != received.rend(); ++message) {
            if (message->kind == kind) {
                return message->body;
            }
        }
        return {};
    }

    // A command signed on the phone; its id.
    QString run(const QString& command, const QString& folder = "~/code") {
        const QJsonObject sent = program.runCommand(command, folder);
        EXPECT_TRUE(sent["ok"].toBool()) << sent["error"].toString().toStdString();
        return sent["command_id"].toString();
    }
    bool stop(const QString& commandId) {
        const QJsonObject sent = program.stopCommand(commandId);
        EXPECT_TRUE(sent["ok"].toBool()) << sent["error"].toString().toStdString();
        return sent["ok"].toBool();
    }
    // The command's output messages once its end came, in the order they came.
    std::vector<CommandOutput> ended(const QString& commandId) {
        awaitMessage("command.output", {{"command_id", commandId}, {"done", true}});
        std::vector<CommandOutput> out;
        for (const CommandOutput& chunk : bodies<CommandOutput>()) {
            if (chunk.commandId == commandId) {
                out.push_back(chunk);
            }
        }
        return out;
    }

    fakes::FakePhone program;
    QString id;
    std::vector<Received> received;
};

}  // namespace bridgetests
