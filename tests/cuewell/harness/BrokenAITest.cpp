// The failing back-end on the test's clock: each way of failing as the
// prompter meets it, delivery by delivery.

#include "Cuewell/harness/BrokenAI.h"
#include "support/Await.h"
#include "support/FakeClock.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// One callback call, stamped with the virtual time it came at.
struct Heard {
    QString kind;
    int turn = 0;
    QString text;
    std::chrono::milliseconds at{0};
    bool operator==(const Heard&) const = default;
};

class BrokenBackEnd : public ::testing::Test {
protected:
    // A double of that mode, started, with every callback recorded.
    std::unique_ptr<BrokenAI> started(const QString& how) {
        auto ai = std::make_unique<BrokenAI>(how);
        listen(*ai);
        const auto outcome = testsupport::await(ai->start(QStringLiteral("rules"), QStringLiteral("/nowhere")));
        EXPECT_TRUE(outcome.ok()) << how.toStdString();
        return ai;
    }
    void listen(BrokenAI& ai) {
        ai.onText = [this](int turn, const QString& text) { heard.append({"text", turn, text, now()}); };
        ai.onDone = [this](int turn, const QString& text) { heard.append({"done", turn, text, now()}); };
        ai.onFail = [this](const QString& text) { heard.append({"fail", 0, text, now()}); };
    }
    std::chrono::milliseconds now() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock.uptime() - begin);
    }
    // Moves the clock on in small steps, as a session's ticks would.
    void wait(std::chrono::milliseconds span) {
        for (auto left = span; left > 0ms; left -= 50ms) {
            clock.advance(std::min(left, std::chrono::milliseconds(50)));
        }
    }

    testsupport::FakeClock clock;
    std::chrono::nanoseconds begin = clock.uptime();
    QList<Heard> heard;
};

TEST_F(BrokenBackEnd, OfflineFailsToStartWithNoInternetAndASendGivesNothing) {
    BrokenAI ai(QStringLiteral("offline"));
    listen(ai);
    const auto outcome = testsupport::await(ai.start(QString(), QString()));
    ASSERT_FALSE(outcome.ok());
    ASSERT_TRUE(std::holds_alternative<PrompterAIError>(outcome.error()));
    EXPECT_EQ(std::get<PrompterAIError>(outcome.error()).kind(), PrompterAIError::Kind::failed);
    EXPECT_EQ(std::get<PrompterAIError>(outcome.error()).errorDescription(), QStringLiteral("no internet"));
    ai.send(1, QStringLiteral("Hello?"), {});
    wait(10s);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(ai.busy());
}

TEST_F(BrokenBackEnd, HalfStreamsThreeBeginningsThreeTenthsApartThenFallsSilent) {
    auto ai = started(QStringLiteral("half"));
    ai->send(4, QStringLiteral("How long is the warranty?"), {QStringLiteral("/a.jpg")});
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(ai->busy());
    wait(60s);
    EXPECT_EQ(heard, (QList<Heard>{{"text", 4, "Our", 300ms},
                                   {"text", 4, "Our warranty", 600ms},
                                   {"text", 4, "Our warranty is", 900ms}}));
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(BrokenBackEnd, DieHasReportedItsFailureWhenTheSendReturns) {
    auto ai = started(QStringLiteral("die"));
    ai->send(1, QStringLiteral("Hello?"), {});
    EXPECT_EQ(heard, (QList<Heard>{{"fail", 0, "stopped (9)", 0ms}}));
    wait(10s);
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(BrokenBackEnd, LateAnswersWholeAfterThreePointSixSeconds) {
    auto ai = started(QStringLiteral("late"));
    ai->send(7, QStringLiteral("Hello?"), {});
    wait(3550ms);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_FALSE(ai->busy());
    wait(10s);
    EXPECT_EQ(heard, (QList<Heard>{{"text", 7, "The slow one came after all.", 3600ms},
                                   {"done", 7, "The slow one came after all.", 3600ms}}));
}

TEST_F(BrokenBackEnd, AnyOtherModeStartsAndNeverAnswers) {
    for (const QString& how : {QStringLiteral("hang"), QString(), QStringLiteral("HALF"), QStringLiteral("Die")}) {
        SCOPED_TRACE(how.toStdString());
        auto ai = started(how);
        ai->send(1, QStringLiteral("Hello?"), {});
        wait(30s);
        EXPECT_TRUE(heard.isEmpty());
        EXPECT_FALSE(ai->busy());
        ai->stop();
    }
}

TEST_F(BrokenBackEnd, TwoHalfSendsInterleaveEachWithItsOwnTurn) {
    auto ai = started(QStringLiteral("half"));
    ai->send(1, QStringLiteral("first"), {});
    wait(100ms);
    ai->send(2, QStringLiteral("second"), {});
    wait(5s);
    EXPECT_EQ(heard, (QList<Heard>{{"text", 1, "Our", 300ms},
                                   {"text", 2, "Our", 400ms},
                                   {"text", 1, "Our warranty", 600ms},
                                   {"text", 2, "Our warranty", 700ms},
                                   {"text", 1, "Our warranty is", 900ms},
                                   {"text", 2, "Our warranty is", 1000ms}}));
}

TEST_F(BrokenBackEnd, CallbacksAreReadWhenADeliveryFallsDue) {
    auto half = started(QStringLiteral("half"));
    auto late = started(QStringLiteral("late"));
    half->send(1, QStringLiteral("Hello?"), {});
    late->send(2, QStringLiteral("Hello?"), {});
    wait(400ms);
    ASSERT_EQ(heard.size(), 1);
    half->onText = nullptr;
    late->onText = nullptr;
    late->onDone = nullptr;
    // stop() leaves deliveries under way, which now find nobody to tell.
    half->stop();
    late->stop();
    wait(10s);
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(BrokenBackEnd, ADoubleThatIsGoneDeliversNothingMore) {
    auto ai = started(QStringLiteral("late"));
    ai->send(1, QStringLiteral("Hello?"), {});
    ai.reset();
    wait(10s);
    EXPECT_TRUE(heard.isEmpty());
}

}  // namespace
