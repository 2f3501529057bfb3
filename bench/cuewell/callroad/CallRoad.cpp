/*
 * Runs a real prompter session against a local server by filling the process-wide hooks of
 * PrompterHost and wrapping the recogniser's engine, so that requests, finished phrases and
 * changed words can be counted and timed on the way. The hooks capture this object and its
 * destructor clears them, so two of these must not live at the same time. Replies, stamps and the
 * session itself advance as the event loop turns, which callers do through turnUntil.
 */
#include "CallRoad.h"

#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/prompter/views/ScreenGrab.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "fakes/sse/ProviderStreams.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

fakes::FakeSSEServer::Reply streamOf(const QStringList& pieces) {
    fakes::FakeSSEServer::Reply reply;
    reply.chunks = fakes::anthropicStream(pieces);
    return reply;
}

}  // namespace

CallRoad::CallRoad(bool microphone, bool panel) : withPanel_(panel) {
    // One reply always waits ahead of the next request.
    enqueueNext();
    // Queued ahead are now "ready" and "Answer 1". As each request adds one more reply, request n
    // is answered with number n - 1: the third gets "Answer 2".
    enqueueNext();
    QObject::connect(&server_, &fakes::FakeSSEServer::requestReceived, &server_, [this] {
        ++requests_;
        enqueueNext();
    });
    PrompterHost::makeAI = [this](PrompterModel) -> std::unique_ptr<PrompterAI> {
        return std::make_unique<AnthropicPrompterAI>(QStringLiteral("bench-key"), QStringLiteral("claude-sonnet-5-5"),
                                                     network_, server_.url());
    };
    if (withPanel_) {
        PrompterHost::makePanel = [this](Prompter& prompter) -> std::unique_ptr<PrompterPanel> {
            auto made = NotchPanel::make(prompter);
            // The returned pointer owns the panel; this one only borrows it and stays null until
            // the hook has run.
            panel_ = static_cast<NotchPanel*>(made.get());
            return made;
        };
    }

    defaults_ = std::make_unique<platform::Defaults>(folder_.filePath(QStringLiteral("defaults.conf")));
    prompter_ = std::make_unique<Prompter>(*defaults_);
    prompter_->home = [this] { return QUrl::fromLocalFile(folder_.filePath(QStringLiteral("home"))); };
    prompter_->setLanguages(QStringLiteral("en-US"), std::nullopt);
    // Watching the screen is on, as it is by default: a look every 4 s
    // runs beside the call.
    PrompterHost::grabScreen = [] { return ScreenGrab::take(); };
    prompter_->setWatch(true);
    if (!microphone) {
        // The handler is dropped uncalled, so no microphone input reaches the session through it.
        prompter_->testMic = [](const Prompter::MicrophoneInput&) {};
    }
    QObject::connect(prompter_.get(), &Prompter::heardChanged, prompter_.get(), [this] { heardAt_ = now(); });
    CallHearing::Engines& engines = prompter_->hearing().engines();
    engines.authorize = []() -> QCoro::Task<bool> { co_return true; };
    // The capture copies the engine before the assignment replaces it, so the wrapper calls the
    // earlier engine and not itself.
    engines.live = [this, live = engines.live](const QString& locale, platform::Seconds quiet,
                                               CallHearing::TextHandler segment, CallHearing::TextHandler partial) {
        return live(
            locale, quiet,
            [this, segment](const QString& text) {
                // Stamped before the phrase is passed on, because handling it may send a request,
                // and the benchmark reads lastFinal() at that moment.
                lastFinal_ = now();
                segment(text);
            },
            std::move(partial));
    };
}

CallRoad::~CallRoad() {
    prompter_->stop();
    // The session goes while the hooks, the server, the network and the defaults it was given
    // still exist.
    prompter_.reset();
    PrompterHost::makeAI = nullptr;
    PrompterHost::makePanel = nullptr;
    PrompterHost::grabScreen = nullptr;
}

bool CallRoad::start() {
    prompter_->show();
    prompter_->start();
    // Started once the back-end's warm-up and the start's check are asked.
    const bool started = turnUntil([this] { return prompter_->active() && !prompter_->starting() && requests_ >= 2; },
                                   std::chrono::seconds(30));
    // The wait does not look at the panel, and panel() would dereference null if the hook never
    // ran.
    if (!started || (withPanel_ && panel_ == nullptr)) {
        std::fprintf(stderr, "the session did not start: %s\n", qPrintable(prompter_->status().value_or(QString())));
        return false;
    }
    if (!prompter_->hearing().capturesCall()) {
        std::fprintf(stderr, "the call's sound is not recorded: %s\n",
                     qPrintable(prompter_->status().value_or(QString())));
        return false;
    }
    return true;
}

void CallRoad::enqueueNext() {
    if (enqueued_ == 0) {
        server_.enqueue(streamOf({QStringLiteral("ready")}));
    } else {
        server_.enqueue(streamOf({QStringLiteral("Answer %1: ").arg(enqueued_), QStringLiteral("the enterprise plan "),
                                  QStringLiteral("is priced per seat each year.")}));
    }
    ++enqueued_;
}

CallRoad::Time CallRoad::now() {
    return platform::Clock::shared().uptime();
}

bool CallRoad::turnUntil(const std::function<bool()>& done, Time limit) {
    const Time deadline = now() + limit;
    // Waiting for more events sleeps until one comes; without a timer of its own, a quiet loop
    // would not get back to the deadline check.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(std::chrono::ceil<std::chrono::milliseconds>(limit) + std::chrono::milliseconds(1));
    // The condition is asked before the deadline, so one met by the last events counts even when
    // the limit has just passed.
    while (!done()) {
        if (now() >= deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
