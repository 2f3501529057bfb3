// The call road, stage by stage: questions spoken by espeak-ng into the
// default output of the sound server are heard by the on-device recogniser,
// the turn rule asks a local server speaking the streaming Anthropic API
// (answering at once), the answer comes into the prompter's lines and the
// panel's window shows it. Prints the median and 90th percentile of each
// stage. Run it in a private session (sound server with a null sink, X):
//   TAVRO_JOBS=3 scripts/build bench cuewell_callroad_bench
//   scripts/test-session build/bench/bench/cuewell_callroad_bench [questions]
// With "--call SECONDS" it only holds a call open that long, hearing the
// default output and the default input, for bench/cost/app-cost to measure;
// "--call SECONDS --no-panel" holds it without the panel's window.

#include "CallRoad.h"
#include "Cuewell/hearing/EchoGate.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "FrameTimes.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/app/FramePacing.h"
#include "Platform/app/QuickRenderer.h"
#include "SpokenQuestion.h"
#include "StampedClock.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlEngineExtensionPlugin>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(CuewellPlugin)
Q_IMPORT_QML_PLUGIN(HelvaneUIPlugin)

namespace {

using Time = CallRoad::Time;
using namespace std::chrono_literals;

double millis(Time span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

Time fromSeconds(double seconds) {
    return std::chrono::duration_cast<Time>(std::chrono::duration<double>(seconds));
}

const QStringList questions{
    QStringLiteral("What is your pricing for the enterprise plan?"),
    QStringLiteral("How long does the onboarding usually take?"),
    QStringLiteral("Can you tell me more about the support hours?"),
    QStringLiteral("What happens when we add more seats later?"),
    QStringLiteral("How do you handle the security review?"),
    QStringLiteral("Which payment terms can you offer us?"),
    QStringLiteral("When could the first delivery arrive?"),
    QStringLiteral("What does the warranty cover for the devices?"),
    QStringLiteral("How many people are on your support team?"),
    QStringLiteral("Is there a discount for a three year contract?"),
    QStringLiteral("How do we move our data from the old system?"),
    QStringLiteral("What is the notice period if we cancel?"),
    QStringLiteral("Who would be our contact during the rollout?"),
    QStringLiteral("Can the reports be exported every week?"),
    QStringLiteral("How often do you release new features?"),
    QStringLiteral("What training do you offer for new staff?"),
    QStringLiteral("Where is the customer data stored?"),
    QStringLiteral("How quickly do you answer an urgent ticket?"),
    QStringLiteral("Could we try the product for a month first?"),
    QStringLiteral("What does the price include for the first year?"),
    QStringLiteral("How does the product work with our calendar?"),
    QStringLiteral("What do other customers of our size pay?"),
    QStringLiteral("Can we change the plan in the middle of the year?"),
    QStringLiteral("What would you need from us to get started?"),
};

// One question's way along the road, on the uptime clock.
struct Road {
    Time voiceEnded{};
    // The last finished phrase heard after the voice ended.
    std::optional<Time> heard;
    // The client handed the request to Qt's network code; it reached the
    // server, which wrote its whole answer at once; the answer's first bytes
    // were there for the client to read.
    std::optional<Time> sent;
    std::optional<Time> asked;
    std::optional<Time> read;
    // When the turn rule meant to ask, and whether it asked early from
    // unfinished words.
    std::optional<Time> intended;
    bool early = false;
    // The timer whose work sent the request, when one did.
    std::optional<StampedClock::Fired> timer;
    // The first character of the answer in the prompter's lines, and the
    // first frame that can show it.
    std::optional<Time> shown;
    // The GUI thread is done with the change (the view has taken it) and
    // turns its event loop again.
    std::optional<Time> taken;
    std::optional<FrameTimes::Frame> framed;
    QString label;
};

void report(const char* stage, std::vector<double> values, const char* target) {
    if (values.empty()) {
        std::printf("%-44s %8s %8s %4d   %s\n", stage, "-", "-", 0, target);
        return;
    }
    std::sort(values.begin(), values.end());
    const auto rank = [&](double share) {
        return values[std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5))];
    };
    std::printf("%-44s %8.1f %8.1f %4zu   %s\n", stage, rank(0.5), rank(0.9), values.size(), target);
}

// When the turn rule meant to ask: when it asked early, what the unfinished
// words need after the call's last sound and the words' last change; else
// at the finished phrase (or the delayed check after it).
std::optional<Time> intendedAsk(CallRoad& road) {
    const TurnTaking& turns = road.prompter().turnTaking();
    if (const auto& early = turns.earlyAsked()) {
        const std::optional<double> lastSound = road.prompter().hearing().gate()->lastSound();
        if (!lastSound) {
            return std::nullopt;
        }
        return std::max(fromSeconds(*lastSound), road.heardAt()) +
               std::max<Time>(TurnTaking::earlyEndAfter, fromSeconds(PrompterText::turnQuiet(*early)));
    }
    if (!road.lastFinal()) {
        return std::nullopt;
    }
    const bool delayed =
        PrompterText::turnQuiet(turns.lastFinal()) > std::chrono::duration<double>(TurnTaking::immediate).count();
    return *road.lastFinal() + (delayed ? Time(TurnTaking::delayedCheck) : Time(0));
}

int measureStages(int asking) {
    QTemporaryDir folder;
    std::vector<SpokenQuestion> spoken;
    for (int index = 0; index < asking; ++index) {
        auto question = SpokenQuestion::make(questions.at(index), folder.path(), index);
        if (!question) {
            std::fprintf(stderr, "espeak-ng gave no sound for \"%s\"\n", qPrintable(questions.at(index)));
            return 1;
        }
        spoken.push_back(*question);
    }

    StampedClock clock;
    CallRoad call(false);
    Prompter& prompter = call.prompter();
    Road* current = nullptr;
    // Connected before the panel exists, so the time is taken before the
    // view reacts to the change.
    QObject::connect(&prompter, &Prompter::linesChanged, &prompter, [&] {
        if (current == nullptr || current->shown || current->label.isEmpty()) {
            return;
        }
        for (const Prompter::Line& line : prompter.lines()) {
            if (line.text.startsWith(current->label)) {
                current->shown = CallRoad::now();
                QMetaObject::invokeMethod(
                    &prompter, [road = current] { road->taken = CallRoad::now(); }, Qt::QueuedConnection);
                return;
            }
        }
    });
    call.network().onSend = [&] {
        if (current == nullptr || current->sent) {
            return;
        }
        current->sent = CallRoad::now();
        current->early = prompter.turnTaking().earlyAsked().has_value();
        current->intended = intendedAsk(call);
        current->timer = clock.running();
    };
    QObject::connect(&call.server(), &fakes::FakeSSEServer::requestReceived, &call.server(), [&] {
        const Time at = CallRoad::now();
        if (current == nullptr || !current->sent || current->asked) {
            return;
        }
        current->asked = at;
        current->label = QStringLiteral("Answer %1:").arg(call.requests() - 1);
    });
    call.network().onFirstBytes = [&] {
        if (current != nullptr && current->asked && !current->read) {
            current->read = CallRoad::now();
        }
    };
    if (!call.start()) {
        return 1;
    }
    FrameTimes frames(call.panel().window());
    // The recogniser and the panel settle before the first question.
    CallRoad::turnUntil([] { return false; }, 1s);

    const Time began = CallRoad::now();
    std::vector<Road> roads;
    for (const SpokenQuestion& question : spoken) {
        Road road;
        current = &road;
        call.forgetFinal();
        QProcess player;
        std::optional<Time> played;
        QObject::connect(&player, &QProcess::finished, &player, [&played] { played = CallRoad::now(); });
        player.start(QStringLiteral("paplay"), {question.file});
        if (!CallRoad::turnUntil([&] { return played.has_value(); }, question.length + 10s)) {
            std::fprintf(stderr, "paplay did not finish\n");
            return 1;
        }
        road.voiceEnded = *played - question.trailingQuiet;
        const auto heardAfter = [&] { return call.lastFinal() && *call.lastFinal() > road.voiceEnded; };
        const bool answered = CallRoad::turnUntil(
            [&] {
                if (road.shown && !road.framed) {
                    road.framed = frames.firstShowing(*road.shown);
                }
                return road.framed && heardAfter();
            },
            15s);
        if (heardAfter()) {
            road.heard = call.lastFinal();
        }
        std::fprintf(stderr, "%2zu %-52s %s%s\n", roads.size() + 1, qPrintable(question.text),
                     answered ? "answered" : "not answered in 15 s", road.early ? " (early end)" : "");
        current = nullptr;
        roads.push_back(road);
        // The answer's end and the recogniser's last words pass before the
        // next question.
        CallRoad::turnUntil([] { return false; }, 1500ms);
    }

    std::vector<double> recogniser, afterFinal, beyondIntended, intendedToDue, timerLate, timerToSend, sendToServer,
        serverToClient, byteToLines, linesToFrame, linesToSync, linesToTaken, frameSync, frameDraw;
    int early = 0;
    int drawing = 0;
    for (const Road& road : roads) {
        if (road.heard) {
            recogniser.push_back(millis(*road.heard - road.voiceEnded));
        }
        if (road.heard && road.sent) {
            afterFinal.push_back(millis(*road.sent - *road.heard));
        }
        if (road.sent && road.intended) {
            beyondIntended.push_back(millis(*road.sent - *road.intended));
            if (road.timer) {
                intendedToDue.push_back(millis(road.timer->due - *road.intended));
                timerLate.push_back(millis(road.timer->began - road.timer->due));
                timerToSend.push_back(millis(*road.sent - road.timer->began));
            }
        }
        if (road.sent && road.asked) {
            sendToServer.push_back(millis(*road.asked - *road.sent));
        }
        if (road.asked && road.read) {
            serverToClient.push_back(millis(*road.read - *road.asked));
        }
        if (road.read && road.shown) {
            byteToLines.push_back(millis(*road.shown - *road.read));
        }
        if (road.shown && road.framed) {
            linesToFrame.push_back(millis(road.framed->swapped - *road.shown));
            linesToSync.push_back(millis(road.framed->synced - *road.shown));
            frameSync.push_back(millis(road.framed->syncEnded - road.framed->synced));
            frameDraw.push_back(millis(road.framed->swapped - road.framed->syncEnded));
            drawing += frames.drawingAt(*road.shown) ? 1 : 0;
        }
        if (road.shown && road.taken) {
            linesToTaken.push_back(millis(*road.taken - *road.shown));
        }
        early += road.early ? 1 : 0;
    }
    std::printf("\n%-44s %8s %8s %4s   %s\n", "stage (ms)", "median", "p90", "n", "target");
    report("end of the voice -> final transcript", recogniser, "");
    report("final transcript -> request sent", afterFinal, "negative: asked early");
    report("turn rule beyond its intended wait", beyondIntended, "< 5");
    report("  of which: intended -> its timer due", intendedToDue, "");
    report("  of which: timer due -> timer fired", timerLate, "");
    report("  of which: timer fired -> request sent", timerToSend, "");
    report("request sent -> received by the server", sendToServer, "");
    report("answer written -> first bytes at the client", serverToClient, "");
    report("first response bytes -> answer in the lines", byteToLines, "< 1");
    report("lines changed -> first frame showing them", linesToFrame, "p90 < 16.7");
    report("  of which: lines changed -> view took them", linesToTaken, "");
    report("  of which: lines changed -> frame's sync", linesToSync, "");
    report("  of which: the frame's sync", frameSync, "");
    report("  of which: its sync's end -> swap", frameDraw, "");
    std::printf("%d of %zu questions asked early from unfinished words; %d requests in all\n", early, roads.size(),
                call.requests());
    std::printf("%d of %zu answers came into the lines while a frame was being drawn\n", drawing, linesToFrame.size());
    std::vector<double> frameWork;
    for (const Time work : frames.madeSince(began)) {
        frameWork.push_back(millis(work));
    }
    std::printf("frames a second over the call: %.1f\n",
                double(frameWork.size()) / (millis(CallRoad::now() - began) / 1000));
    report("frame from synchronising to swap", frameWork, "");
    return recogniser.size() >= roads.size() / 2 ? 0 : 1;
}

// Holds a call open, hearing both sides, and says on standard output when
// it has started and each time it asks the back-end.
int holdCall(Time length, bool panel) {
    CallRoad call(true, panel);
    QObject::connect(&call.server(), &fakes::FakeSSEServer::requestReceived, &call.server(), [&call] {
        // The start's warm-up and check ask something else.
        const QJsonArray messages = call.server().requests().last().json().value(QStringLiteral("messages")).toArray();
        const QByteArray last = QJsonDocument(messages.last().toObject()).toJson(QJsonDocument::Compact);
        if (last.contains("CALL (")) {
            std::printf("asked the back-end about the call\n");
            std::fflush(stdout);
        }
    });
    if (!call.start()) {
        return 1;
    }
    std::printf("call started\n");
    std::fflush(stdout);
    // With the panel, its frames so far, once a second, for a measurement
    // to take the difference over its window.
    int frames = 0;
    QTimer everySecond;
    if (panel) {
        QObject::connect(&call.panel().window(), &QQuickWindow::frameSwapped, &call.panel().window(),
                         [&frames] { ++frames; });
        QObject::connect(&everySecond, &QTimer::timeout, &everySecond, [&frames] {
            std::printf("frames %d\n", frames);
            std::fflush(stdout);
        });
        everySecond.start(std::chrono::seconds(1));
    }
    CallRoad::turnUntil([] { return false; }, length);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The panel's frames are paced as the application paces them.
    platform::FramePacing::drawChangesPromptly();
    QApplication application(argc, argv);
    // The renderer as the application chooses it.
    if (const auto probed = platform::QuickRenderer::probeIfAsked(argc, argv)) {
        return *probed;
    }
    platform::QuickRenderer::choose();
    if (const auto fonts = Fonts::loadBundledFamily(); !fonts.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(fonts.error().message));
    }
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2 && arguments.at(1) == QStringLiteral("--call")) {
        return holdCall(std::chrono::seconds(std::max(1, arguments.at(2).toInt())),
                        !arguments.contains(QStringLiteral("--no-panel")));
    }
    const int asking = std::clamp(arguments.size() > 1 ? arguments.at(1).toInt() : 24, 1, int(questions.size()));
    return measureStages(asking);
}
