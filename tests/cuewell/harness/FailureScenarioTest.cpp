// The AI failure scenario on the test's clock: the real call prompter, the
// failing double first, and behind the application's factory a scripted
// back-end that answers every message in a second.

#include "Cuewell/harness/FailureScenario.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/harness/BrokenAI.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A working back-end as the application's factory would make it: it starts
// at once and streams its answer to every message, the first words after
// 0.4 s and the rest after 1 s.
class ScriptedAI : public PrompterAI {
public:
    static QString firstWords() { return QStringLiteral("Two years on every machine"); }
    static QString answer() {
        return QStringLiteral("Two years on every machine, parts and labour, with a loan machine meanwhile.");
    }

    QCoro::Task<platform::Outcome<AIFailure>> start(QString, QString) override {
        co_return platform::Outcome<AIFailure>();
    }
    void send(int turn, const QString&, const QStringList&) override {
        platform::Clock::shared().after(400ms, this, [this, turn] {
            if (onText) {
                onText(turn, firstWords());
            }
        });
        platform::Clock::shared().after(1000ms, this, [this, turn] {
            if (onText) {
                onText(turn, answer());
            }
            if (onDone) {
                onDone(turn, answer());
            }
        });
    }
};

class FailureScenarioRun : public ::testing::Test {
protected:
    void SetUp() override {
        AppLog::useFile(folder.filePath(QStringLiteral("app.log")));
        prompter.home = [this] { return QUrl::fromLocalFile(folder.filePath(QStringLiteral("home"))); };
        prompter.testMic = [](Prompter::MicrophoneInput) {};
        QDir().mkpath(documents());
        QFile notes(documents() + QStringLiteral("/warranty.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("Every machine has a two-year warranty covering parts and labour.\n");
    }
    void TearDown() override {
        prompter.stop();
        testsupport::drainEvents();
        PrompterHost::makeAI = nullptr;
        AppLog::flush();
        AppLog::useFile(QString());
    }
    QString documents() const { return folder.filePath(QStringLiteral("documents")); }

    // The application's own factory: scripted back-ends, each request
    // stamped with the seconds since the header of the run it came in.
    void ownFactoryAnswers() {
        PrompterHost::makeAI = [this](PrompterModel) -> std::unique_ptr<PrompterAI> {
            ownMade.append({currentRun, double(runStart.msecsTo(clock.now())) / 1000.0});
            return std::make_unique<ScriptedAI>();
        };
    }

    // Runs the whole scenario, moving the clock on in the watch loop's own
    // steps whenever the event loop has nothing left to do.
    void runScenario() {
        int ended = -1;
        const auto say = [this](const QString& text) {
            if (text.startsWith(QStringLiteral("== "))) {
                currentRun = text.mid(3, text.indexOf(u':') - 3);
                runStart = clock.now();
                statusAtHeader.append(prompter.status().value_or(QStringLiteral("-")));
            }
            printed.append(text.split(u'\n'));
        };
        const auto scenario =
            FailureScenario::run(prompter, documents(), {say, [&ended](int status) { ended = status; }});
        QDeadlineTimer deadline(std::chrono::seconds(120));
        while (ended < 0 && !deadline.hasExpired()) {
            testsupport::drainEvents();
            // A start reads the files on another thread; the clock waits
            // for it, as the real one would hardly move meanwhile.
            if (prompter.starting()) {
                testsupport::runUntil([this] { return !prompter.starting(); });
            } else {
                clock.advance(50ms);
            }
        }
        ASSERT_EQ(ended, 0) << printed.join(u'\n').toStdString();
    }
    // The printed lines of one run, from its header to its end lines.
    QStringList run(const QString& mode) const {
        const QString header = QStringLiteral("== ") + mode + QStringLiteral(": ");
        QStringList lines;
        bool inside = false;
        for (const QString& line : printed) {
            if (line.startsWith(QStringLiteral("== "))) {
                inside = line.startsWith(header);
            }
            if (inside) {
                lines.append(line);
            }
        }
        return lines;
    }
    QString everything() const { return printed.join(u'\n'); }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};
    QStringList printed;
    QString currentRun;
    QStringList statusAtHeader;
    QDateTime runStart;
    // The run and its second of each back-end the application's factory made.
    QList<std::pair<QString, double>> ownMade;
};

TEST_F(FailureScenarioRun, FiveRunsShowHowThePrompterCopesWithEachFailure) {
    ownFactoryAnswers();
    runScenario();
    SCOPED_TRACE(everything().toStdString());

    QStringList headers;
    for (const QString& line : printed) {
        if (line.startsWith(QStringLiteral("== "))) {
            headers.append(line.section(u':', 0, 0));
        }
    }
    EXPECT_EQ(headers, (QStringList{"== hang", "== half", "== die", "== late", "== offline"}));
    ASSERT_EQ(statusAtHeader.size(), 5);
    EXPECT_EQ(printed.first(), QStringLiteral("== hang: ") + statusAtHeader.first())
        << "the prompter's status right after its start";

    // Every run ends with its last answer, whole, and who gave it.
    const QRegularExpression watchLine(QStringLiteral(R"(^  [ \d]\d\.\d s  )"));
    for (const QString& mode : FailureScenario::modes()) {
        SCOPED_TRACE(mode.toStdString());
        const QStringList lines = run(mode);
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("   ends with: ") + ScriptedAI::answer());
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("   status: "))) << lines.last().toStdString();
        // A watch line comes only when the first 24 characters change: the
        // scripted answer grows past them without a line of its own.
        for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
            EXPECT_TRUE(watchLine.match(lines[i]).hasMatch()) << lines[i].toStdString();
            if (i > 1) {
                EXPECT_TRUE(FailureScenario::beginsDifferently(lines[i].mid(9), lines[i - 1].mid(9)));
            }
        }
        EXPECT_EQ(lines.filter(ScriptedAI::firstWords()).size(), 2) << "one watch line and the end line";
    }

    // Half an answer streams in three watch lines 0.3 s apart.
    const QStringList half = run(QStringLiteral("half"));
    ASSERT_GE(half.size(), 4);
    EXPECT_EQ(half.mid(1, 3), (QStringList{"   0.3 s  Our", "   0.6 s  Our warranty", "   0.9 s  Our warranty is"}));
    // A dying back-end is replaced by the model itself, made anew.
    EXPECT_EQ(run(QStringLiteral("die")).last(), QStringLiteral("   status: -, answering: sonnet"));
    EXPECT_EQ(run(QStringLiteral("hang")).last(), QStringLiteral("   status: -, answering: opus"));

    // Offline, the application's own back-ends came only once the network
    // was back.
    int ownOffline = 0;
    for (const auto& [mode, second] : ownMade) {
        if (mode == QStringLiteral("offline")) {
            ++ownOffline;
            EXPECT_GT(second, FailureScenario::networkBack);
        }
    }
    EXPECT_GE(ownOffline, 1);
    QFile log(folder.filePath(QStringLiteral("app.log")));
    AppLog::flush();
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("can't take over (no internet)")) << "the double served offline before 10 s";
    // The watch of "offline" ran for 22 s: its last watch line came after
    // the network was back.
    const QStringList offline = run(QStringLiteral("offline"));
    EXPECT_GT(offline[offline.size() - 3].mid(2, 4).trimmed().toDouble(), FailureScenario::networkBack);
}

TEST_F(FailureScenarioRun, WhenNoBackEndCanTakeOverTheFilesStandInAndTheScenarioStillEnds) {
    // The application's own back-ends cannot start either.
    PrompterHost::makeAI = [](PrompterModel) { return std::make_unique<BrokenAI>(QStringLiteral("offline")); };
    runScenario();
    SCOPED_TRACE(everything().toStdString());
    EXPECT_EQ(printed.filter(QRegularExpression(QStringLiteral("^== "))).size(), 5);
    const QString passage = QStringLiteral("Every machine has a two-year warranty covering parts and labour.");
    for (const QString& mode : {QStringLiteral("hang"), QStringLiteral("half"), QStringLiteral("offline")}) {
        SCOPED_TRACE(mode.toStdString());
        const QStringList lines = run(mode);
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("   ends with: ") + passage);
        // The status says what the prompter does about it.
        EXPECT_FALSE(lines.last().startsWith(QStringLiteral("   status: -,"))) << lines.last().toStdString();
    }
    // The late answer of the double still came, and stayed.
    EXPECT_EQ(run(QStringLiteral("late")).filter(QStringLiteral("   ends with: ")),
              QStringList{QStringLiteral("   ends with: The slow one came after all.")});
}

TEST(FailureScenarioFactory, TheFirstBackEndIsTheDoubleAndLaterOnesTheApplications) {
    struct Row {
        QString mode;
        bool networkDown;
        // The mode of the double each of three requests gets, or "" for
        // the application's own back-end.
        QStringList served;
    };
    const QList<Row> rows{
        {"hang", true, {"hang", "", ""}},
        {"half", true, {"half", "", ""}},
        {"die", false, {"die", "", ""}},
        {"late", true, {"late", "", ""}},
        {"offline", true, {"hang", "offline", "offline"}},
        {"offline", false, {"hang", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode.toStdString());
        auto calls = std::make_shared<FailureScenario::Calls>();
        calls->networkDown = row.networkDown;
        QList<PrompterModel> asked;
        const auto factory = FailureScenario::factory(row.mode, calls, [&asked](PrompterModel model) {
            asked.append(model);
            return std::make_unique<ScriptedAI>();
        });
        QStringList served;
        for (const PrompterModel model : {PrompterModel::sonnet, PrompterModel::opus, PrompterModel::haiku}) {
            const std::unique_ptr<PrompterAI> made = factory(model);
            ASSERT_TRUE(made);
            const auto* broken = dynamic_cast<BrokenAI*>(made.get());
            served.append(broken ? broken->how() : QString());
        }
        EXPECT_EQ(served, row.served);
        EXPECT_EQ(calls->made, 3);
        EXPECT_EQ(asked.size(), served.count(QString()));
    }
    // Without a factory of the application's own, later requests get none,
    // so the prompter builds them itself.
    const auto bare = FailureScenario::factory("hang", std::make_shared<FailureScenario::Calls>(), nullptr);
    EXPECT_TRUE(bare(PrompterModel::sonnet));
    EXPECT_FALSE(bare(PrompterModel::opus));
}

TEST(FailureScenarioLines, CharactersAreGraphemesAndOnlyTheBeginningCounts) {
    const QString flag = QString::fromUtf8("🇹🇷");
    const QString decomposed = QStringLiteral("e\u0301");
    EXPECT_EQ(FailureScenario::watchLine(0.3, QStringLiteral("Our")), QStringLiteral("   0.3 s  Our"));
    EXPECT_EQ(FailureScenario::watchLine(11.44, QStringLiteral("x")), QStringLiteral("  11.4 s  x"));
    EXPECT_EQ(FailureScenario::watchLine(1, flag.repeated(130)), QStringLiteral("   1.0 s  ") + flag.repeated(120));
    const QString beginning = decomposed.repeated(24);
    EXPECT_FALSE(FailureScenario::beginsDifferently(beginning + QStringLiteral(" and more"), beginning));
    EXPECT_TRUE(FailureScenario::beginsDifferently(decomposed.repeated(23), beginning));
    EXPECT_TRUE(FailureScenario::beginsDifferently(QString(), QStringLiteral("Our")));
    EXPECT_FALSE(FailureScenario::beginsDifferently(QString(), QString()));
    EXPECT_EQ(FailureScenario::endLines(QStringLiteral("Two years."), std::nullopt, std::nullopt),
              QStringLiteral("   ends with: Two years.\n   status: -, answering: nobody"));
    EXPECT_EQ(FailureScenario::endLines(QString(), QStringLiteral("Checking…"), PrompterModel::gemini),
              QStringLiteral("   ends with: \n   status: Checking…, answering: gemini"));
}

}  // namespace
