// A history source that does its work on worker threads with real waits:
// its answers come out of order, only the open item's transcript is shown,
// and the page's state changes only on the GUI thread.

#include "HelvaneUI/conversation/GuiThreadResume.h"
#include "HelvaneUI/conversation/HistoryPageModel.h"
#include "support/EventLoop.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace historythreads {

using namespace std::chrono_literals;

// One string serves as both id and title, and transcript() below copies the id into its entry's
// text, so a test can tell from the text whose answer the page shows.
HistoryItem item(const QString& id) {
    return HistoryItem{id, HistoryItem::Kind::helper, id, {}, std::nullopt, std::nullopt, {}, 1};
}

// Each call sleeps on a pool thread, the first item's the longest, and counts
// the calls still on their way.
class WorkerSource {
public:
    // With a single thread the calls would queue and answer in the order asked; four let the three
    // transcripts wait side by side.
    WorkerSource() { pool.setMaxThreadCount(4); }
    // Members are destroyed in reverse order, so offGuiThread would be gone before the pool's own
    // destructor waited for its threads. Waiting here keeps it alive for noteThread().
    ~WorkerSource() { pool.waitForDone(); }

    // Both callbacks hold this, so the WorkerSource has to outlive the page. The tests declare it
    // before the page for that reason.
    HistorySource source() {
        return HistorySource{[this] { return groups(); }, [this](HistoryItem item) { return transcript(item); }};
    }

    QThreadPool pool;
    // Raised before a call's co_await and lowered after it, so zero means the coroutines
    // themselves have resumed, not merely that the workers have finished sleeping.
    QAtomicInt running = 0;
    QAtomicInt offGuiThread = 0;

private:
    QCoro::Task<QList<HistoryGroup>> groups() {
        running.ref();
        const QList<HistoryGroup> answer = co_await QtConcurrent::run(&pool, [this] {
            noteThread();
            QThread::msleep(30);
            return QList<HistoryGroup>{
                {QStringLiteral("g"),
                 QStringLiteral("Group"),
                 std::nullopt,
                 {item(QStringLiteral("slow")), item(QStringLiteral("middle")), item(QStringLiteral("fast"))}}};
        });
        running.deref();
        co_return answer;
    }

    // The item is taken by value: the coroutine is still suspended after the caller has returned,
    // and a reference could dangle by then.
    QCoro::Task<HistoryTranscript> transcript(HistoryItem asked) {
        running.ref();
        // Asked in the order slow, middle, fast, the answers are due after 200, 80 and 20 ms, so
        // they arrive in the reverse order.
        const unsigned long wait = asked.id == QLatin1String("slow")     ? 200
                                   : asked.id == QLatin1String("middle") ? 80
                                                                         : 20;
        const HistoryTranscript answer = co_await QtConcurrent::run(&pool, [this, asked, wait] {
            noteThread();
            QThread::msleep(wait);
            return HistoryTranscript{{HistoryEntry{1, HistoryEntry::Role::ai, asked.id, std::nullopt}}, false};
        });
        running.deref();
        co_return answer;
    }

    void noteThread() {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            offGuiThread.ref();
        }
    }
};

TEST(HistorySourceThreads, OutOfOrderAnswersShowOnlyTheOpenItemsTranscript) {
    WorkerSource worker;
    auto page = std::make_unique<HistoryPageModel>(worker.source());
    QList<QString> shown;
    QObject::connect(page.get(), &HistoryPageModel::readerChanged, page.get(), [&] {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        if (page->transcript()) {
            shown.append(page->transcript()->entries.first().text);
        }
    });
    page->start();
    ASSERT_TRUE(testsupport::runUntil([&] { return page->selected().has_value(); }));
    // "slow" opened by itself; "middle" then "fast" are picked before it answers.
    page->open(item(QStringLiteral("middle")));
    page->open(item(QStringLiteral("fast")));
    // Waiting for the overtaken calls too, and then draining the queue, gives a late answer the
    // chance to be shown wrongly and so be recorded.
    ASSERT_TRUE(testsupport::runUntil([&] { return worker.running.loadAcquire() == 0; }));
    testsupport::drainEvents();
    EXPECT_EQ(shown, QList<QString>{QStringLiteral("fast")});
    EXPECT_EQ(page->selected()->id, QStringLiteral("fast"));
    // One call for the groups and three for transcripts make four, each noted on its pool thread.
    EXPECT_GE(worker.offGuiThread.loadAcquire(), 4);
}

// The item opened by itself is "slow", so its 200 ms transcript is still on its way when the page
// goes. The count reaches zero only if the source's coroutine runs on to its end without the page.
TEST(HistorySourceThreads, APageGoneBeforeTheWorkersAnswerIsLeftAlone) {
    WorkerSource worker;
    auto page = std::make_unique<HistoryPageModel>(worker.source());
    page->start();
    ASSERT_TRUE(testsupport::runUntil([&] { return page->selected().has_value(); }));
    page.reset();
    ASSERT_TRUE(testsupport::runUntil([&] { return worker.running.loadAcquire() == 0; }));
    testsupport::drainEvents();
}

// Resumes the awaiting coroutine on a thread of its own.
struct ResumeOnWorker {
    std::unique_ptr<std::thread>& thread;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        // The thread is kept in the test's own pointer so that the test can join it.
        thread = std::make_unique<std::thread>([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

TEST(HistorySourceThreads, AnAnswerResumedOnAWorkerGoesOnOnTheGuiThread) {
    std::unique_ptr<std::thread> worker;
    QThread* afterWorker = nullptr;
    QThread* afterHop = nullptr;
    bool done = false;
    // The captures live in the closure, not in the coroutine's frame, so the lambda is a named
    // local that stays until the coroutine is done.
    const auto run = [&]() -> QCoro::Task<> {
        co_await ResumeOnWorker{worker};
        afterWorker = QThread::currentThread();
        co_await backOnGuiThread();
        afterHop = QThread::currentThread();
        done = true;
    };
    auto task = run();
    ASSERT_TRUE(testsupport::runUntil([&] { return done; }));
    // Destroying a std::thread that is still joinable ends the process, so it is joined before the
    // pointer goes.
    worker->join();
    EXPECT_NE(afterWorker, QCoreApplication::instance()->thread());
    EXPECT_EQ(afterHop, QCoreApplication::instance()->thread());
}

}  // namespace historythreads
