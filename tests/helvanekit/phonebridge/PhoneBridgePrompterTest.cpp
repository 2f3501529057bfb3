// Prompter questions, the mirrored strip and snapshots, on a clock the
// tests move: answer chunks thinned to one per 0.15 s, frames to one flush
// per 0.2 s, snapshots debounced to one per 2 s, mirrors capped at 120 s.

#include "BridgeFixture.h"
#include "HelvaneKit/link/MacSnapshotRequest.h"
#include "HelvaneKit/link/PrompterAnswerChunk.h"
#include "HelvaneKit/link/PrompterMirrorStop.h"
#include "NodePhone.h"
#include "Platform/clock/ManualClock.h"

using namespace std::chrono_literals;
using bridgetests::BridgeFixture;

namespace {

// One step of a scripted answer: a text, the end, or a failure; each after
// `wait` on the test's clock.
struct Step {
    Step(QString text, std::chrono::milliseconds wait = 0ms) : text(std::move(text)), wait(wait) {}
    static Step failing(QString failure, std::chrono::milliseconds wait) {
        Step step({}, wait);
        step.failure = std::move(failure);
        return step;
    }
    QString text;
    std::optional<QString> failure;
    std::chrono::milliseconds wait;
};

class ScriptedAnswer final : public PrompterAnswerStream {
public:
    ScriptedAnswer(std::vector<Step> steps, platform::Clock& clock, std::shared_ptr<int> open)
        : steps_(std::move(steps)), clock_(clock), open_(std::move(open)) {
        ++*open_;
    }
    ~ScriptedAnswer() override { --*open_; }
    QCoro::Task<platform::Result<std::optional<QString>>> next() override {
        if (next_ >= steps_.size()) {
            co_return std::optional<QString>();
        }
        const Step step = steps_[next_++];
        if (step.wait > 0ms) {
            co_await clock_.sleep(step.wait);
        }
        if (step.failure) {
            co_return platform::fail(*step.failure);
        }
        co_return std::optional<QString>(step.text);
    }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    platform::Clock& clock_;
    std::shared_ptr<int> open_;
};

class PhoneBridgePrompter : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        phoneDevice = testsupport::await(desk->session->phones(false))->front();
    }
    // Work still waiting on the test's clock runs, so no task is left
    // suspended on it.
    void TearDown() override {
        if (bridge) {
            bridge->stop();
        }
        for (int i = 0; i < 100 && clock.nextDueIn(); ++i) {
            clock.advance(*clock.nextDueIn());
            testsupport::drainEvents();
        }
        BridgeFixture::TearDown();
    }
    PhoneBridgeCore::Hooks prompterHooks(std::vector<Step> steps) {
        auto hooks = directHooks();
        hooks.prompter = [this, steps](PrompterAsk ask) -> QCoro::Task<std::unique_ptr<PrompterAnswerStream>> {
            questionsAsked.append(ask.question);
            co_return std::make_unique<ScriptedAnswer>(steps, clock, streamsOpen);
        };
        return hooks;
    }
    template <typename Body>
    DirectMessage message(const Body& body, const LinkedDevice& sender) {
        DirectMessage message;
        message.kind = Body::kind;
        message.sender = sender;
        message.body = DirectCoding::encodeBody(body);
        return message;
    }
    void ask(const QString& id, const QString& question) {
        PrompterAsk body;
        body.id = id;
        body.question = question;
        body.sentAt = clock.now();
        handled(bridge->handle(message(body, phoneDevice)));
    }
    std::vector<PrompterAnswerChunk> answerOf(const QString& id) const {
        std::vector<PrompterAnswerChunk> found;
        for (const PrompterAnswerChunk& chunk : phoneInbox->bodies<PrompterAnswerChunk>()) {
            if (chunk.askId == id) {
                found.push_back(chunk);
            }
        }
        return found;
    }
    std::vector<PrompterAnswerChunk> answered(const QString& id) {
        EXPECT_TRUE(testsupport::runUntil([&] {
            const auto chunks = answerOf(id);
            return !chunks.empty() && chunks.back().done;
        })) << id.toStdString();
        return answerOf(id);
    }
    void startMirror(std::optional<QDateTime> until = std::nullopt) {
        handled(bridge->handle(message(PrompterMirrorStart{clock.now(), until}, phoneDevice)));
    }
    std::vector<PrompterMirrorState> frames(std::size_t atLeast) {
        EXPECT_TRUE(testsupport::runUntil([&] { return phoneInbox->bodies<PrompterMirrorState>().size() >= atLeast; }));
        return phoneInbox->bodies<PrompterMirrorState>();
    }
    static PrompterMirrorState frame(const QString& line) {
        PrompterMirrorState state;
        state.active = true;
        state.mode = "script";
        state.line = line;
        return state;
    }
    int directPosts() { return static_cast<int>(server.requests("/v1/relay/direct").size()); }

    platform::ManualClock clock{QDateTime::currentDateTimeUtc()};
    LinkedDevice phoneDevice;
    QStringList questionsAsked;
    std::shared_ptr<int> streamsOpen = std::make_shared<int>(0);
};

TEST_F(PhoneBridgePrompter, QuestionsAreCheckedBeforeThePrompterIsAsked) {
    makeBridge(prompterHooks({Step("Fine.")}), clock);
    const QString longest = QString(8000, u'q');
    ask("blank", " \n\t ");
    ask("longest", "  " + longest + "\n");
    ask("too-long", longest + u'q');
    const auto blank = answered("blank");
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(blank[0].seq, 0);
    EXPECT_EQ(blank[0].text, "");
    EXPECT_EQ(blank[0].error, "The question is empty or too long.");
    EXPECT_EQ(answered("too-long").back().error, "The question is empty or too long.");
    const auto fine = answered("longest");
    EXPECT_EQ(fine.back().text, "Fine.");
    EXPECT_EQ(fine.back().error, std::nullopt);
    // The prompter got the question as it came.
    EXPECT_EQ(questionsAsked, QStringList{"  " + longest + "\n"});
}

TEST_F(PhoneBridgePrompter, WithoutAPrompterAQuestionIsToldSo) {
    makeBridge(directHooks(), clock);
    ask("q", "What next?");
    ask("empty", "");
    const auto out = answered("q");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].error, "The prompter isn't available on this computer.");
    EXPECT_EQ(answered("empty")[0].error, "The question is empty or too long.");
}

TEST_F(PhoneBridgePrompter, AnswersAreThinnedAndEndOnce) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<QString, bool>> chunks;
        std::optional<QString> error;
    };
    const QString huge = QString(16001, u'h');
    const Case cases[] = {
        {"nothing", {}, {{"", true}}, std::nullopt},
        {"three texts within 0.1 s", {{"a"}, {"ab", 50ms}, {"abc", 50ms}}, {{"a", false}, {"abc", true}}, std::nullopt},
        {"an empty first text and a repeat",
         {{""}, {"x", 200ms}, {"x", 200ms}},
         {{"x", false}, {"x", true}},
         std::nullopt},
        {"texts 0.2 s apart", {{"a"}, {"ab", 200ms}}, {{"a", false}, {"ab", false}, {"ab", true}}, std::nullopt},
        {"a failure after one text",
         {{"par"}, Step::failing("The answer broke off.", 10ms)},
         {{"par", false}, {"par", true}},
         "The answer broke off."},
        {"a text over 16,000 characters",
         {{huge}},
         {{QString(16000, u'h'), false}, {QString(16000, u'h'), true}},
         std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeBridge(prompterHooks(c.steps), clock);
        const QString id = "ask-" + QString::number(++n);
        ask(id, "Go on");
        // The waits of the script pass as the clock is moved.
        for (int i = 0; i < 20 && !(!answerOf(id).empty() && answerOf(id).back().done); ++i) {
            testsupport::runUntil(
                [&] { return clock.pendingCount() > 0 || (!answerOf(id).empty() && answerOf(id).back().done); }, 2s);
            if (clock.nextDueIn()) {
                clock.advance(*clock.nextDueIn());
            }
        }
        const auto out = answered(id);
        ASSERT_EQ(out.size(), c.chunks.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].seq, static_cast<qint64>(i));
            EXPECT_EQ(out[i].text, c.chunks[i].first);
            EXPECT_EQ(out[i].done, c.chunks[i].second);
            EXPECT_EQ(out[i].model, std::nullopt);
        }
        EXPECT_EQ(out.back().error, c.error);
    }
}

TEST_F(PhoneBridgePrompter, AFailedSendStillCountsItsNumber) {
    makeBridge(prompterHooks({{"first"}, {"second", 200ms}}), clock);
    server.fault(
        QJsonObject{{"method", "POST"}, {"path", "/v1/relay/direct"}, {"reply", QJsonObject{{"status", 500}}}});
    ask("gap", "Go on");
    ASSERT_TRUE(testsupport::runUntil([&] { return clock.pendingCount() > 0; }));
    clock.advance(200ms);
    const auto out = answered("gap");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].seq, 1);
    EXPECT_EQ(out[0].text, "second");
    EXPECT_EQ(out[1].seq, 2);
    EXPECT_TRUE(out[1].done);
}

TEST_F(PhoneBridgePrompter, APhoneHasTwoAnswersAtOnceAndStoppingEndsThem) {
    makeBridge(prompterHooks({{"one"}, {"two", 1s}}), clock);
    ask("q1", "First");
    ask("q2", "Second");
    ask("q3", "Third");
    ASSERT_TRUE(testsupport::runUntil([&] { return answerOf("q1").size() == 1 && answerOf("q2").size() == 1; }));
    // The third waits its turn.
    EXPECT_EQ(questionsAsked, (QStringList{"First", "Second"}));
    // A chunk reaches the phone before its send returns: the clock moves
    // only once both answers wait for their second text.
    ASSERT_TRUE(testsupport::runUntil([&] { return clock.pendingCount() >= 2; }));
    clock.advance(1s);
    answered("q1");
    answered("q2");
    ASSERT_TRUE(testsupport::runUntil([&] { return answerOf("q3").size() == 1; }));
    EXPECT_EQ(questionsAsked, (QStringList{"First", "Second", "Third"}));

    // Stopping the bridge ends it: nothing more is sent, and its stream goes.
    bridge->stop();
    clock.advance(1s);
    EXPECT_TRUE(testsupport::runUntil([&] { return *streamsOpen == 0; }));
    testsupport::drainEvents();
    EXPECT_EQ(answerOf("q3").size(), 1u);
}

TEST_F(PhoneBridgePrompter, AMirrorStartsWithTheLatestFrameAndLastsAtMost120Seconds) {
    makeBridge(directHooks(), clock);
    startMirror(clock.now().addSecs(-1));
    EXPECT_TRUE(mirrorCalls.empty());
    EXPECT_FALSE(bridge->mirroring());

    startMirror();
    EXPECT_EQ(mirrorCalls, std::vector<bool>{true});
    const auto blank = frames(1);
    EXPECT_EQ(blank[0].seq, 1);
    EXPECT_FALSE(blank[0].active);
    EXPECT_EQ(blank[0].mode, "");
    EXPECT_EQ(blank[0].line, "");
    clock.advance(119s);
    EXPECT_TRUE(bridge->mirroring());
    clock.advance(1s);
    EXPECT_FALSE(bridge->mirroring());

    // Ten minutes asked for: 120 s all the same. A start again gets the
    // latest frame with the next number and tells the host nothing new.
    startMirror(clock.now().addSecs(600));
    bridge->mirror(frame("Hello"));
    ASSERT_TRUE(testsupport::runUntil([&] { return phoneInbox->bodies<PrompterMirrorState>().size() == 3; }));
    startMirror(clock.now().addSecs(600));
    const auto again = frames(4);
    EXPECT_EQ(again[3].line, "Hello");
    EXPECT_EQ(again[3].seq, 4);
    EXPECT_EQ(mirrorCalls, (std::vector<bool>{true, true}));
    clock.advance(120s);
    EXPECT_FALSE(bridge->mirroring());
}

// A second phone, paired as a user pairs one while the first watches: it
// is listed at once, gets the latest frame with the next number when it
// starts, and the host is told nothing new; the next flush goes to both.
TEST_F(PhoneBridgePrompter, ASecondPhoneGetsTheLatestFrame) {
    bridgetests::NodePhone second;
    ASSERT_NO_FATAL_FAILURE(second.pairWith(*desk->session, "Ada's other phone"));
    const auto phones = testsupport::await(desk->session->phones(false));
    ASSERT_TRUE(phones.ok());
    ASSERT_EQ(phones->size(), 2u);
    EXPECT_EQ(phones->back().id, second.id);
    makeBridge(directHooks(), clock);
    startMirror();
    bridge->mirror(frame("Hello"));
    ASSERT_EQ(frames(2)[1].line, "Hello");

    const QJsonObject sent =
        second.program.send("prompter.mirror.start", DirectCoding::encodeBody(PrompterMirrorStart{clock.now(), {}}));
    ASSERT_TRUE(sent["ok"].toBool()) << sent["error"].toString().toStdString();
    ASSERT_TRUE(second.awaitMessage("prompter.mirror", {{"line", "Hello"}}));
    const auto started = second.bodies<PrompterMirrorState>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].seq, 3);
    EXPECT_TRUE(started[0].active);
    EXPECT_EQ(mirrorCalls, std::vector<bool>{true});

    bridge->mirror(frame("World"));
    clock.advance(PhoneBridgeCore::mirrorInterval);
    ASSERT_TRUE(second.awaitMessage("prompter.mirror", {{"line", "World"}}));
    EXPECT_EQ(second.bodies<PrompterMirrorState>().back().seq, 4);
    const auto atFirst = frames(3);
    EXPECT_EQ(atFirst[2].line, "World");
    EXPECT_EQ(atFirst[2].seq, 4);
    EXPECT_EQ(mirrorCalls, std::vector<bool>{true});
}

TEST_F(PhoneBridgePrompter, FramesAreThinnedAndTheSameStripIsDropped) {
    makeBridge(directHooks(), clock);
    // While nobody watches frames are kept, and nothing is scheduled.
    bridge->mirror(frame("one"));
    EXPECT_EQ(clock.pendingCount(), 0);
    startMirror();
    ASSERT_EQ(frames(1).back().line, "one");
    bridge->mirror(frame("two"));
    ASSERT_EQ(frames(2).back().line, "two");
    const int posts = directPosts();
    bridge->mirror(frame("three"));
    bridge->mirror(frame("four"));
    PrompterMirrorState same = frame("four");
    same.seq = 99;
    bridge->mirror(same);
    EXPECT_EQ(clock.nextDueIn(), 200ms);
    clock.advance(199ms);
    testsupport::drainEvents();
    EXPECT_EQ(directPosts(), posts);
    clock.advance(1ms);
    const auto sent = frames(3);
    EXPECT_EQ(sent.back().line, "four");
    EXPECT_EQ(sent.back().seq, 3);
    // The same strip again: dropped before anything is scheduled.
    bridge->mirror(same);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(PhoneBridgePrompter, AStopTellsTheHostEveryTimeNobodyWatches) {
    makeBridge(directHooks(), clock);
    startMirror();
    handled(bridge->handle(message(PrompterMirrorStop{clock.now()}, phoneDevice)));
    handled(bridge->handle(message(PrompterMirrorStop{clock.now()}, phoneDevice)));
    EXPECT_EQ(mirrorCalls, (std::vector<bool>{true, false, false}));
    // A subscription that simply runs out tells the host nothing.
    startMirror();
    clock.advance(121s);
    bridge->mirror(frame("late"));
    EXPECT_EQ(mirrorCalls, (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(bridge->mirroring());
}

TEST_F(PhoneBridgePrompter, ChangesAreDebouncedIntoOneSnapshot) {
    makeBridge(directHooks(), clock);
    for (int i = 0; i < 20; ++i) {
        bridge->snapshotChanged();
        clock.advance(5ms);
    }
    EXPECT_EQ(clock.nextDueIn(), 100ms);
    clock.advance(100ms);
    ASSERT_TRUE(testsupport::runUntil([&] { return phoneInbox->bodies<MacSnapshot>().size() == 1; }));
    EXPECT_EQ(snapshotsTaken, 1);
    // One more change: its snapshot waits for 2 s after the last.
    clock.advance(100ms);
    bridge->snapshotChanged();
    EXPECT_EQ(clock.nextDueIn(), 1900ms);
    clock.advance(1900ms);
    ASSERT_TRUE(testsupport::runUntil([&] { return snapshotsTaken == 2; }));
    // 0.5 s after a snapshot a change waits 1.5 s.
    clock.advance(500ms);
    bridge->snapshotChanged();
    EXPECT_EQ(clock.nextDueIn(), 1500ms);

    // A request is answered at once, to the phone that asked, also while a
    // debounced one waits; its body is not read.
    DirectMessage request = message(MacSnapshotRequest{}, phoneDevice);
    request.body = "not json";
    handled(bridge->handle(request));
    EXPECT_EQ(snapshotsTaken, 3);
    EXPECT_TRUE(testsupport::runUntil([&] { return phoneInbox->bodies<MacSnapshot>().size() == 3; }));
}

TEST_F(PhoneBridgePrompter, WithoutPhonesNoSnapshotIsTaken) {
    makeBridge(directHooks(), clock);
    ASSERT_TRUE(testsupport::await(desk->session->revokeDevice(phoneId)).ok());
    bridge->snapshotChanged();
    clock.advance(200ms);
    testsupport::runUntil([&] { return snapshotsTaken > 0; }, 300ms);
    EXPECT_EQ(snapshotsTaken, 0);
    // lastSnapshot did not move: the next change waits only 0.2 s.
    clock.advance(500ms);
    bridge->snapshotChanged();
    EXPECT_EQ(clock.nextDueIn(), 200ms);
}

}  // namespace
