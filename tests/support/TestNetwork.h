#pragma once

#include "support/EventLoop.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <gtest/gtest.h>

namespace testsupport {

// The network access manager of a test. The clients of a fixture let go of
// their replies with deleteLater, and a fixture ends without running the
// event loop again, so those replies would outlive the manager they point
// at, to be deleted during a later test. Before it goes, this manager
// delivers the deletions waiting; a reply it made that is still alive after
// them fails the test.
class TestNetwork : public QNetworkAccessManager {
public:
    TestNetwork() = default;
    TestNetwork(const TestNetwork&) = delete;
    TestNetwork& operator=(const TestNetwork&) = delete;
    ~TestNetwork() override {
        drainEvents();
        qsizetype alive = 0;
        for (const QPointer<QNetworkReply>& reply : made_) {
            alive += reply.isNull() ? 0 : 1;
        }
        EXPECT_EQ(alive, 0) << "replies still alive when their network access manager goes";
    }

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override {
        QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
        made_.append(reply);
        return reply;
    }

private:
    QList<QPointer<QNetworkReply>> made_;
};

}  // namespace testsupport
