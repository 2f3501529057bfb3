// The Chat page over a long conversation (500 and 5,000 messages, the page
// listing its newest 30) in a real window drawn by Qt Quick's hardware
// renderer (OpenGL; Mesa's software rasteriser on a machine without a
// GPU), scrolled to its end: the time from one message appended to the
// conversation store to the next frame the window swaps, over 200 appends,
// with the swap not held to the display's refresh and the change drawn at
// the next turn of the event loop, as the app draws it, not after Qt's 5 ms
// gathering wait (so the figure is the work, not a wait), and the part of it the append
// itself takes on the GUI thread (the rows' change, the list's new row and
// its scroll), and all the GUI thread does before that frame (the append,
// the scroll it asks for on the next turn, the list's polish). A frame of
// the same window with nothing changed is the floor: the renderer's own
// cost of a frame, which no change of the page can go under; and the same
// still frame with the page hidden, only the window's background drawn,
// tells what of that floor is the page's own drawing (the two taken in
// turns of 50 frames, so both meet the machine's load alike). The counters
// give medians and 99th percentiles in milliseconds. Run it on an X
// display:
//   scripts/test-session env QT_QPA_PLATFORM=xcb build/bench/bench/helvaneui_shell_bench
//     --benchmark_filter=ChatAppend
// On a machine without a GPU two more runs bound what a GPU would show.
// GALLIUM_NOOP=1 makes Mesa take every drawing command and draw nothing: the
// figure is all the processor does for a frame of the hardware renderer
// (the GUI thread, the sync, the renderer's batches and Mesa's own state
// keeping) with the GPU's drawing taken as free, as a swap not held to the
// display does not wait for it. QT_QUICK_BACKEND=software times the page as
// the app draws it on such a machine, with Qt Quick's software renderer.
// ChatModelsAppend times the same appends without a window or QML: the
// store alone, and the store with the shell's model and the Chat rows over
// it, so what the conversation's length costs the models shows apart from
// the drawing (median of 200 appends, in milliseconds).

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/shell/ChatRows.h"
#include "HelvaneUI/shell/NotchShellModel.h"
#include "bench/helvaneui/FrameTimes.h"
#include "bench/helvaneui/shell/ShellBenchApplication.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(HelvaneUIPlugin)

namespace {

constexpr int appends = 200;

constexpr const char* chatScene = R"(
import QtQuick
import HelvaneUI
Rectangle {
    width: 540; height: 392
    color: "#161618"
    property NotchShellModel shell: null
    ChatPage {
        id: chat
        objectName: "chat"
        anchors.fill: parent
        bubbleActions: feed.actions
        shellData: feed.shellData
        readonly property NotchShellModel fed: shell
        ShellChatPage {
            id: feed
            shell: chat.fed
            rows: chat.rows
        }
    }
}
)";

void appendReply(PresentationStore& store, int n) {
    PresentationStore::Reply reply;
    reply.text = QStringLiteral("Update %1: the build is green and the release notes are written.").arg(n);
    reply.messageId = QStringLiteral("m%1").arg(n);
    store.appendAssistant(reply);
}

// Runs the event loop for a span of real time, so the window settles.
void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void ChatAppendToNextFrame(benchmark::State& state) {
    shellBenchApplication();
    if (!Fonts::loadBundledFamily().ok()) {
        state.SkipWithError("the bundled font did not load");
        return;
    }
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    std::vector<double> waits;
    std::vector<double> appending;
    std::vector<double> beforeFrame;
    std::vector<double> still;
    std::vector<double> bare;
    for (auto _ : state) {
        PresentationStore store(QStringLiteral("global"),
                                [next = 0]() mutable { return QStringLiteral("c%1").arg(++next); });
        for (int n = 0; n < state.range(0); ++n) {
            appendReply(store, n);
        }
        NotchShellModel shell;
        shell.setStore(&store);
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(540, 392);
        QQuickItem* root = frametimes::showScene(engine, window, chatScene);
        if (!root) {
            state.SkipWithError("the scene did not load");
            return;
        }
        root->setProperty("shell", QVariant::fromValue(&shell));
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> lastSwap{-1};
        std::atomic<qint64> firstSync{-1};
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&] { lastSwap = clock.nsecsElapsed(); },
            Qt::DirectConnection);
        // The render thread starts a frame's sync once the GUI thread has
        // done its work for it and waits: the first since an append ends
        // the GUI thread's part.
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [&] {
                qint64 unset = -1;
                firstSync.compare_exchange_strong(unset, clock.nsecsElapsed());
            },
            Qt::DirectConnection);
        window.show();
        // The first second warms up the caches (glyphs, the pill's shadow).
        settle(1000);
        const std::string renderer = timedRendererOf(window);
        if (renderer.empty() || lastSwap < 0) {
            state.SkipWithError("no frames drawn by the OpenGL or the software renderer");
            return;
        }
        state.SetLabel(renderer);
        // Waits for the first frame swapped after `since`, and gives the
        // time from `since` to its swap.
        const auto nextSwap = [&](qint64 since) {
            QEventLoop loop;
            const QMetaObject::Connection swapped = QObject::connect(
                &window, &QQuickWindow::frameSwapped, &loop,
                [&] {
                    if (lastSwap > since) {
                        loop.quit();
                    }
                },
                Qt::QueuedConnection);
            if (lastSwap <= since) {
                loop.exec();
            }
            QObject::disconnect(swapped);
            return double(lastSwap - since) / 1e6;
        };
        for (int n = 0; n < appends; ++n) {
            firstSync = -1;
            const qint64 appended = clock.nsecsElapsed();
            appendReply(store, int(state.range(0)) + n);
            appending.push_back(double(clock.nsecsElapsed() - appended) / 1e6);
            waits.push_back(nextSwap(appended));
            beforeFrame.push_back(double(firstSync - appended) / 1e6);
            settle(30);
        }
        auto* page = root->findChild<QQuickItem*>(QStringLiteral("chat"));
        for (int turn = 0; turn < 2 * appends / 50; ++turn) {
            const bool shown = turn % 2 == 0;
            page->setVisible(shown);
            settle(100);
            for (int n = 0; n < 50; ++n) {
                const qint64 asked = clock.nsecsElapsed();
                window.update();
                (shown ? still : bare).push_back(nextSwap(asked));
                settle(30);
            }
        }
        delete root;
    }
    const frametimes::Figures figures = frametimes::figuresOf(waits);
    const frametimes::Figures work = frametimes::figuresOf(appending);
    const frametimes::Figures gui = frametimes::figuresOf(beforeFrame);
    const frametimes::Figures floor = frametimes::figuresOf(still);
    const frametimes::Figures background = frametimes::figuresOf(bare);
    state.counters["median_ms"] = figures.median;
    state.counters["p99_ms"] = figures.p99;
    state.counters["append_median_ms"] = work.median;
    state.counters["append_p99_ms"] = work.p99;
    state.counters["gui_median_ms"] = gui.median;
    state.counters["gui_p99_ms"] = gui.p99;
    state.counters["still_median_ms"] = floor.median;
    state.counters["still_p99_ms"] = floor.p99;
    state.counters["bare_median_ms"] = background.median;
    state.counters["bare_p99_ms"] = background.p99;
}
BENCHMARK(ChatAppendToNextFrame)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The time of each of 200 appends to a store of `replies` replies, with the
// shell's model and the Chat rows over it or with nothing.
std::vector<double> modelAppends(int replies, bool observed) {
    PresentationStore store(QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("c%1").arg(++next); });
    for (int n = 0; n < replies; ++n) {
        appendReply(store, n);
    }
    NotchShellModel shell;
    ChatRows rows;
    if (observed) {
        shell.setStore(&store);
        rows.setViewState(shell.viewState());
        rows.setStore(&store);
    }
    std::vector<double> times;
    QElapsedTimer clock;
    for (int n = 0; n < appends; ++n) {
        clock.start();
        appendReply(store, replies + n);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return times;
}

void ChatModelsAppend(benchmark::State& state) {
    shellBenchApplication();
    for (auto _ : state) {
        state.counters["store_median_ms"] = frametimes::figuresOf(modelAppends(int(state.range(0)), false)).median;
        state.counters["models_median_ms"] = frametimes::figuresOf(modelAppends(int(state.range(0)), true)).median;
    }
}
BENCHMARK(ChatModelsAppend)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
