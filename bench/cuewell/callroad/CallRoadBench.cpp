// The call road, stage by stage: questions spoken by espeak-ng into the
// default output of the sound server are heard by the on-device recogniser,
// the turn rule asks a local server speaking the streaming Anthropic API
// (answering at once), the answer comes into the prompter's lines and the
// panel's window shows it. Prints the median and 90th percentile of each
// stage. Run it in a private session (sound server with a null sink, X):
//   TAVRO_JOBS=3 scripts/build bench cuewell_callroad_bench
//   scripts/test-session build/bench/bench/cuewell_callroad_bench [questions]

#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/hearing/EchoGate.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "FrameTimes.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "SpokenQuestion.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlEngineExtensionPlugin>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(CuewellPlugin)
Q_IMPORT_QML_PLUGIN(HelvaneUIPlugin)

namespace {

using Time = std::chrono::nanoseconds;
using namespace std::chrono_literals;

Time now() {
    return platform::Clock::shared().uptime();
}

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
    // The request reached the server, which answered it at once.
    std::optional<Time> asked;
    // When the turn rule meant to ask, and whether it asked early from
    // unfinished words.
    std::optional<Time> intended;
    bool early = false;
    // The first character of the answer in the prompter's lines, and the
    // first frame that can show it.
    std::optional<Time> shown;
    std::optional<Time> framed;
    QString label;
};

// Turns the event loop until `done` or the limit.
bool turnUntil(const std::function<bool()>& done, Time limit) {
    const Time deadline = now() + limit;
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(std::chrono::duration_cast<std::chrono::milliseconds>(limit));
    while (!done()) {
        if (now() >= deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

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

fakes::FakeSSEServer::Reply streamOf(const QStringList& pieces) {
    fakes::FakeSSEServer::Reply reply;
    reply.chunks = fakes::anthropicStream(pieces);
    return reply;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int asking = std::clamp(argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 24, 1, int(questions.size()));
    if (const auto fonts = Fonts::loadBundledFamily(); !fonts.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(fonts.error().message));
    }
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

    // The server answers every request at once: the start's check with
    // "ready", then each question with an answer labelled by its request.
    fakes::FakeSSEServer server;
    int enqueued = 0;
    const auto enqueueNext = [&] {
        server.enqueue(enqueued == 0 ? streamOf({QStringLiteral("ready")})
                                     : streamOf({QStringLiteral("Answer %1: ").arg(enqueued),
                                                 QStringLiteral("the enterprise plan "),
                                                 QStringLiteral("is priced per seat each year.")}));
        ++enqueued;
    };
    enqueueNext();
    enqueueNext();

    QNetworkAccessManager network;
    PrompterHost::makeAI = [&](PrompterModel) -> std::unique_ptr<PrompterAI> {
        return std::make_unique<AnthropicPrompterAI>(QStringLiteral("bench-key"), QStringLiteral("claude-sonnet-5-5"),
                                                     network, server.url());
    };
    NotchPanel* notch = nullptr;
    PrompterHost::makePanel = [&](Prompter& prompter) -> std::unique_ptr<PrompterPanel> {
        auto panel = NotchPanel::make(prompter);
        notch = static_cast<NotchPanel*>(panel.get());
        return panel;
    };

    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    prompter.home = [&] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
    prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
    prompter.setWatch(false);
    // The user keeps quiet: the microphone hears nothing.
    prompter.testMic = [](const Prompter::MicrophoneInput&) {};
    CallHearing::Engines& engines = prompter.hearing().engines();
    engines.authorize = []() -> QCoro::Task<bool> { co_return true; };
    std::optional<Time> lastFinal;
    engines.live = [live = engines.live, &lastFinal](const QString& locale, platform::Seconds quiet,
                                                     CallHearing::TextHandler segment,
                                                     CallHearing::TextHandler partial) {
        return live(
            locale, quiet,
            [&lastFinal, segment](const QString& text) {
                lastFinal = now();
                segment(text);
            },
            std::move(partial));
    };

    Road* current = nullptr;
    // Connected before the panel exists, so the time is taken before the
    // view reacts to the change.
    QObject::connect(&prompter, &Prompter::linesChanged, &prompter, [&] {
        if (current == nullptr || current->shown || current->label.isEmpty()) {
            return;
        }
        for (const Prompter::Line& line : prompter.lines()) {
            if (line.text.startsWith(current->label)) {
                current->shown = now();
                return;
            }
        }
    });
    int requests = 0;
    QObject::connect(&server, &fakes::FakeSSEServer::requestReceived, &server, [&] {
        const Time at = now();
        const int request = requests++;
        enqueueNext();
        if (current == nullptr || current->asked) {
            return;
        }
        current->asked = at;
        current->label = QStringLiteral("Answer %1:").arg(request);
        const TurnTaking& turns = prompter.turnTaking();
        if (const auto& early = turns.earlyAsked()) {
            const std::optional<double> lastSound = prompter.hearing().gate()->lastSound();
            const Time need = std::max<Time>(TurnTaking::earlyEndAfter, fromSeconds(PrompterText::turnQuiet(*early)));
            current->early = true;
            if (lastSound) {
                current->intended = fromSeconds(*lastSound) + need;
            }
        } else if (lastFinal) {
            const bool delayed = PrompterText::turnQuiet(turns.lastFinal()) >
                                 std::chrono::duration<double>(TurnTaking::immediate).count();
            current->intended = *lastFinal + (delayed ? Time(TurnTaking::delayedCheck) : Time(0));
        }
    });

    prompter.show();
    prompter.start();
    if (!turnUntil([&] { return prompter.active() && !prompter.starting() && requests >= 1; }, 30s) || !notch) {
        std::fprintf(stderr, "the session did not start: %s\n", qPrintable(prompter.status().value_or(QString())));
        return 1;
    }
    if (!prompter.hearing().capturesCall()) {
        std::fprintf(stderr, "the call's sound is not recorded: %s\n",
                     qPrintable(prompter.status().value_or(QString())));
        return 1;
    }
    FrameTimes frames(notch->window());
    // The recogniser and the panel settle before the first question.
    turnUntil([] { return false; }, 1s);

    std::vector<Road> roads;
    for (const SpokenQuestion& question : spoken) {
        Road road;
        current = &road;
        lastFinal.reset();
        QProcess player;
        std::optional<Time> played;
        QObject::connect(&player, &QProcess::finished, &player, [&played] { played = now(); });
        player.start(QStringLiteral("paplay"), {question.file});
        if (!turnUntil([&] { return played.has_value(); }, question.length + 10s)) {
            std::fprintf(stderr, "paplay did not finish\n");
            return 1;
        }
        road.voiceEnded = *played - question.trailingQuiet;
        const bool answered = turnUntil(
            [&] {
                if (road.shown && !road.framed) {
                    road.framed = frames.firstShowing(*road.shown);
                }
                return road.framed && lastFinal && *lastFinal > road.voiceEnded;
            },
            15s);
        if (lastFinal && *lastFinal > road.voiceEnded) {
            road.heard = lastFinal;
        }
        std::fprintf(stderr, "%2zu %-52s %s%s\n", roads.size() + 1, qPrintable(question.text),
                     answered ? "answered" : "not answered in 15 s", road.early ? " (early end)" : "");
        current = nullptr;
        roads.push_back(road);
        // The answer's end and the recogniser's last words pass before the
        // next question.
        turnUntil([] { return false; }, 1500ms);
    }
    prompter.stop();

    std::vector<double> recogniser, afterFinal, beyondIntended, byteToLines, linesToFrame;
    int early = 0;
    for (const Road& road : roads) {
        if (road.heard) {
            recogniser.push_back(millis(*road.heard - road.voiceEnded));
        }
        if (road.heard && road.asked) {
            afterFinal.push_back(millis(*road.asked - *road.heard));
        }
        if (road.asked && road.intended) {
            beyondIntended.push_back(millis(*road.asked - *road.intended));
        }
        if (road.asked && road.shown) {
            byteToLines.push_back(millis(*road.shown - *road.asked));
        }
        if (road.shown && road.framed) {
            linesToFrame.push_back(millis(*road.framed - *road.shown));
        }
        early += road.early ? 1 : 0;
    }
    std::printf("\n%-44s %8s %8s %4s   %s\n", "stage (ms)", "median", "p90", "n", "target");
    report("end of the voice -> final transcript", recogniser, "");
    report("final transcript -> request received", afterFinal, "negative: asked early");
    report("turn rule beyond its intended wait", beyondIntended, "< 5");
    report("first response byte -> answer in the lines", byteToLines, "< 1");
    report("lines changed -> first frame showing them", linesToFrame, "p90 < 16.7");
    std::printf("%d of %zu questions asked early from unfinished words; %d requests in all\n", early, roads.size(),
                requests);
    PrompterHost::makeAI = nullptr;
    PrompterHost::makePanel = nullptr;
    return recogniser.size() >= roads.size() / 2 ? 0 : 1;
}
