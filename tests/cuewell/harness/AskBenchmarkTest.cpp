// The ask and explain benchmarks over a small real folder (a PDF and two
// word-processing documents read by the real library and meaning index),
// on the test's clock, with scripted back-ends behind the application's
// factory.

#include "Cuewell/harness/AskBenchmark.h"
#include "Cuewell/ai/CodexPrompterAI.h"
#include "Cuewell/ai/ModelNames.h"
#include "Cuewell/ai/PrompterAIError.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/harness/AskRecords.h"
#include "Cuewell/harness/ExplainBenchmark.h"
#include "Cuewell/harness/Printed.h"
#include "HarnessFiles.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/FullDisk.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

using namespace std::chrono_literals;
using askrecords::Answer;

namespace {

// How a scripted back-end answers one message.
struct Reply {
    std::optional<std::chrono::milliseconds> firstAfter;
    QString firstText;
    std::chrono::milliseconds wholeAfter{0};
    QString whole;
    bool fails = false;
};

// What a scripted back-end was given, kept past its life.
struct Given {
    std::pair<QString, QString> startedWith;
    QList<std::pair<int, QString>> received;
    int stops = 0;
};

// A back-end that starts at once (or fails to) and answers each message
// by its script, on the shared clock; it records what it was given.
class ScriptedAsker : public PrompterAI {
public:
    using Script = std::function<Reply(int turn, const QString& text)>;
    ScriptedAsker(Script script, bool startFails, std::shared_ptr<Given> given)
        : script_(std::move(script)), startFails_(startFails), given_(std::move(given)) {}

    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override {
        given_->startedWith = {rules, home};
        if (startFails_) {
            co_return AIFailure(PrompterAIError::failed(QStringLiteral("no key for this one")));
        }
        co_return platform::Outcome<AIFailure>();
    }
    void send(int turn, const QString& text, const QStringList&) override {
        given_->received.append({turn, text});
        const Reply reply = script_(turn, text);
        if (reply.firstAfter) {
            platform::Clock::shared().after(*reply.firstAfter, this, [this, turn, reply] {
                if (onText) {
                    onText(turn, reply.firstText);
                }
            });
        }
        platform::Clock::shared().after(reply.wholeAfter, this, [this, turn, reply] {
            if (reply.fails) {
                if (onFail) {
                    onFail(QStringLiteral("the answer broke off"));
                }
                return;
            }
            if (onText) {
                onText(turn, reply.whole);
            }
            if (onDone) {
                onDone(turn, reply.whole);
            }
        });
    }
    void stop() override { ++given_->stops; }

private:
    Script script_;
    bool startFails_;
    std::shared_ptr<Given> given_;
};

const QString warrantyQuestion = QStringLiteral("How long is the warranty and what does it cover?");

class AskBenchmarkRun : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(big());
        harnesstests::writePdf(big() + QStringLiteral("/offer.pdf"),
                               {QStringLiteral("Offer. Every machine has a two-year warranty covering parts."),
                                QStringLiteral("Prices start at 49 euros a month per machine.")});
        harnesstests::writeDocx(big() + QStringLiteral("/service.docx"),
                                {QStringLiteral("Service visits happen within two working days."),
                                 QStringLiteral("A loan machine stands in while yours is repaired.")});
        harnesstests::writeDocx(big() + QStringLiteral("/beans.docx"),
                                {QStringLiteral("Beans are roasted in Izmir every week.")});
        PrompterHost::makeAI = [this](PrompterModel model) -> std::unique_ptr<PrompterAI> {
            auto& given = backEnds[model];
            given = std::make_shared<Given>();
            return std::make_unique<ScriptedAsker>(script, startFails.contains(model), given);
        };
    }
    void TearDown() override { PrompterHost::makeAI = nullptr; }

    QString big() const { return folder.filePath(QStringLiteral("big")); }
    void questions(const QByteArray& json) { harnesstests::writeFile(folder.filePath(QStringLiteral("q.json")), json); }

    // Runs the benchmark to its end, moving the clock on whenever the
    // event loop has nothing left to do; gives the exit status.
    int runBenchmark(QList<std::pair<QString, QString>> variables, qsizetype budget = askbenchmark::libraryBudget) {
        QProcessEnvironment environment;
        for (const auto& [name, value] : variables) {
            environment.insert(name, value);
        }
        int ended = -1;
        const auto run = askBenchmark(folder.path(), environment,
                                      {[this](const QString& line) { printed.append(line.split(u'\n')); },
                                       [this](const QString& line) { complained.append(line); },
                                       [&ended](int status) { ended = status; }},
                                      budget);
        QDeadlineTimer deadline(std::chrono::seconds(120));
        while (ended < 0 && !deadline.hasExpired()) {
            testsupport::drainEvents();
            clock.advance(50ms);
        }
        return ended;
    }
    QString everything() const { return printed.join(u'\n'); }
    // The turns a back-end was sent, in order.
    QList<int> turns(PrompterModel model) const {
        QList<int> sent;
        for (const auto& [turn, text] : backEnds.at(model)->received) {
            sent.append(turn);
        }
        return sent;
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    ScriptedAsker::Script script = [](int, const QString&) {
        return Reply{200ms, QStringLiteral("Two"), 1s, QStringLiteral("Two years, parts included."), false};
    };
    QSet<PrompterModel::Value> startFails;
    std::map<PrompterModel::Value, std::shared_ptr<Given>> backEnds;
    QStringList printed;
    QStringList complained;
};

TEST_F(AskBenchmarkRun, AsksEveryQuestionInBothModesAndPrintsTheSummaries) {
    questions(R"([["en", "How long is the warranty and what does it cover?", ["two years"], "ignored"],
                  ["tr", "Servis ne kadar sürede gelir?", ["two working days"]]])");
    script = [](int turn, const QString& text) {
        const bool aboutWarranty = text.contains(QStringLiteral("warranty"));
        return Reply{std::chrono::milliseconds(100 * turn), QStringLiteral("Mm"),
                     std::chrono::milliseconds(1000 * turn),
                     aboutWarranty ? QStringLiteral("It lasts two years\nand covers parts.")
                                   : QStringLiteral("Within two days."),
                     false};
    };
    ASSERT_EQ(runBenchmark({{"CUEWELL_MODELS", "sonnet"}}), 0);
    SCOPED_TRACE(everything().toStdString());
    ASSERT_EQ(printed.size(), 7);
    // The documents fit the budget: sent whole, no passages.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^3 files, \d+ characters, whole$)")).match(printed[0]).hasMatch());
    EXPECT_EQ(printed[1], QStringLiteral("Claude Sonnet instant first 0.20 (worst 0.20) whole 2.00 right 1/2"));
    EXPECT_EQ(printed[2], QStringLiteral("Claude Sonnet assist first 0.40 (worst 0.40) whole 4.00 right 1/2"));
    EXPECT_EQ(printed.mid(3),
              (QStringList{"   BAD [instant] Servis ne kadar sürede gelir?", "        Within two days.",
                           "   BAD [assist] Servis ne kadar sürede gelir?", "        Within two days."}));

    // Turns run on through both modes; each message is the call's form.
    EXPECT_EQ(turns(PrompterModel::sonnet), (QList<int>{1, 2, 3, 4}));
    const auto& received = backEnds.at(PrompterModel::sonnet)->received;
    EXPECT_EQ(received[0].second, QStringLiteral("CALL\nThem: ") + warrantyQuestion +
                                      QStringLiteral("\n\n→ CALL (instant, the call is in English now)"));
    EXPECT_EQ(
        received[3].second,
        QStringLiteral("CALL\nThem: Servis ne kadar sürede gelir?\n\n→ CALL (assist, the call is in Turkish now)"));
    EXPECT_EQ(backEnds.at(PrompterModel::sonnet)->stops, 1);
    // The system prompt holds the call's files and the work; the back-end
    // works in a private folder.
    const auto& [rules, home] = backEnds.at(PrompterModel::sonnet)->startedWith;
    EXPECT_TRUE(rules.contains(QStringLiteral("two-year warranty"))) << rules.toStdString();
    EXPECT_TRUE(rules.contains(QStringLiteral("Ferlo")));
    EXPECT_TRUE(rules.contains(QStringLiteral("loan machine")));
    EXPECT_TRUE(home.contains(QStringLiteral("/asks-"))) << home.toStdString();
    EXPECT_FALSE(home.startsWith(QDir::tempPath() + QStringLiteral("/asks"))) << home.toStdString();
}

TEST_F(AskBenchmarkRun, SearchedDocumentsGiveEachQuestionPassagesFromTheFiles) {
    questions(R"([["en", "How long is the warranty and what does it cover?", []]])");
    ASSERT_EQ(runBenchmark({{"CUEWELL_MODELS", "haiku"}}, 60), 0);
    SCOPED_TRACE(everything().toStdString());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^3 files, \d+ characters, searched$)")).match(printed[0]).hasMatch());
    const QString sent = backEnds.at(PrompterModel::haiku)->received.first().second;
    EXPECT_TRUE(
        sent.startsWith(QStringLiteral("CALL\nThem: ") + warrantyQuestion +
                        QStringLiteral("\n\nFROM THE FILES (matching what was just said)\n### offer.pdf · page 1\n")))
        << sent.toStdString();
    EXPECT_TRUE(sent.endsWith(QStringLiteral("\n\n→ CALL (instant, the call is in English now)")));
    // An empty want list is met by any answer.
    EXPECT_EQ(printed[1], QStringLiteral("Claude Haiku instant first 0.20 (worst 0.20) whole 1.00 right 1/1"));
}

TEST_F(AskBenchmarkRun, FirstWordsAreTheMedianAndTheWorstOfTheMode) {
    questions(R"([["en", "one", []], ["en", "two", []], ["en", "three", []], ["en", "four", []]])");
    // First words after 1, 2, 3 and 9 s; the fourth streams nothing before
    // its answer, so its first words are its whole answer.
    script = [](int turn, const QString&) {
        const int position = (turn - 1) % 4;
        if (position == 3) {
            return Reply{std::nullopt, {}, 9s, QStringLiteral("Nine."), false};
        }
        return Reply{std::chrono::seconds(position + 1), QStringLiteral("  \n"), 10s, QStringLiteral("Sure."), false};
    };
    // The blank stream doesn't count as first words.
    script = [inner = script](int turn, const QString& text) {
        Reply reply = inner(turn, text);
        if (reply.firstAfter) {
            reply.firstText = QStringLiteral("Well");
        }
        return reply;
    };
    ASSERT_EQ(runBenchmark({{"CUEWELL_MODELS", "opus"}, {"CUEWELL_TELL", ""}}), 0);
    SCOPED_TRACE(everything().toStdString());
    ASSERT_GE(printed.size(), 3);
    EXPECT_EQ(printed[1], QStringLiteral("Claude Opus instant first 3.00 (worst 9.00) whole 10.00 right 4/4"));
    // CUEWELL_TELL set to the empty text lists the right answers too.
    EXPECT_EQ(printed.size(), 3 + 16);
    EXPECT_EQ(printed[3], QStringLiteral("   ok  [instant] one"));
    EXPECT_EQ(turns(PrompterModel::opus), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(AskBenchmarkRun, TheResultsFileKeepsEveryBackEndThatFinished) {
    questions(R"([["en", "How long is the warranty and what does it cover?", ["two years"]]])");
    const QString out = folder.filePath(QStringLiteral("results.json"));
    script = [](int turn, const QString&) {
        return Reply{std::nullopt, {}, 500ms, turn == 1 ? QStringLiteral("two years") : QStringLiteral("-"), turn == 2};
    };
    startFails = {PrompterModel::gemini};
    ASSERT_EQ(runBenchmark({{"CUEWELL_MODELS", "sonnet:x:medium,gemini,opus,gemini"}, {"CUEWELL_OUT", out}}), 0);
    SCOPED_TRACE(everything().toStdString());
    EXPECT_EQ(printed.filter(QStringLiteral("Gemini: no key for this one")).size(), 2);

    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QJsonArray list = QJsonDocument::fromJson(bytes).array();
    ASSERT_EQ(list.size(), 2) << bytes.constData();
    const auto first = askrecords::Result::fromJson(list[0].toObject());
    const auto second = askrecords::Result::fromJson(list[1].toObject());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->id, QStringLiteral("sonnet:x:medium"));
    EXPECT_EQ(first->name, QStringLiteral("Claude Sonnet"));
    EXPECT_EQ(first->effort, QStringLiteral("medium"));
    EXPECT_EQ(second->id, QStringLiteral("opus"));
    EXPECT_EQ(second->effort, QStringLiteral("low"));
    ASSERT_EQ(first->answers.size(), 2);
    EXPECT_EQ(first->answers[0], (Answer{"instant", warrantyQuestion, "two years", 0.5, 0.5, true}));
    // A failed ask is recorded as "failed" and judged wrong.
    EXPECT_EQ(first->answers[1], (Answer{"assist", warrantyQuestion, "failed", 0.5, 0.5, false}));
    // Pretty-printed with sorted keys, the file is what the records write.
    EXPECT_EQ(bytes, askrecords::resultsFile({*first, *second}));
    EXPECT_LT(bytes.indexOf("\"answer\""), bytes.indexOf("\"first\""));
    EXPECT_TRUE(bytes.contains("\n        \"effort\": \"medium\",\n")) << bytes.constData();
}

// A results file that cannot be written stops the run at the back-end
// whose results it would have kept, says why on standard error and fails;
// a results file there before stays as it was, and nothing is left beside
// it.
TEST_F(AskBenchmarkRun, AResultsFileThatCannotBeWrittenStopsTheRunAndIsSaid) {
    questions(R"([["en", "How long is the warranty and what does it cover?", ["two years"]]])");
    struct Place {
        const char* what;
        const char* file;
        bool fullDisk;
        const char* why;
    };
    const Place places[] = {
        {"a folder that is not there", "gone/results.json", false, "No such file or directory"},
        {"a full disk with the results of an earlier run", "disk/results.json", true, "No space left on device"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        const QString out = folder.filePath(QString::fromLatin1(place.file));
        std::optional<testsupport::FullDisk> disk;
        const QByteArray earlier = "[\n]\n";
        if (place.fullDisk) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(out).path()));
            disk.emplace(QFileInfo(out).path(), 64 * 1024);
            if (!disk->mounted()) {
                GTEST_SKIP() << "mounting a small file system needs root";
            }
            harnesstests::writeFile(out, earlier);
            ASSERT_TRUE(disk->fill());
        }
        printed.clear();
        complained.clear();
        EXPECT_EQ(runBenchmark({{"CUEWELL_MODELS", "sonnet,opus"}, {"CUEWELL_OUT", out}}), 1);
        SCOPED_TRACE(everything().toStdString());
        EXPECT_EQ(complained, QStringList{QStringLiteral("results not saved to ") + out + QStringLiteral(": ") +
                                          QString::fromLatin1(place.why)});
        // The first back-end's summaries were printed; the second was never
        // asked.
        EXPECT_EQ(printed.filter(QStringLiteral("Claude Sonnet ")).size(), 2);
        EXPECT_EQ(backEnds.count(PrompterModel::opus), 0u);
        if (disk) {
            QFile kept(out);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), earlier);
            EXPECT_EQ(disk->entries(), QStringList{QStringLiteral("results.json")});
        } else {
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(out).path()));
        }
    }
}

TEST_F(AskBenchmarkRun, EntriesThatNameNoModelAreSkippedAndNoEntryEndsAtOnce) {
    questions(R"([["en", "Hello?", []]])");
    ASSERT_EQ(runBenchmark({{"CUEWELL_MODELS", ",,"}}), 0);
    EXPECT_EQ(printed.size(), 1);
    printed.clear();
    ASSERT_EQ(runBenchmark({{"CUEWELL_MODELS", "sonnet, opus,:::"}}), 0);
    SCOPED_TRACE(everything().toStdString());
    EXPECT_EQ(printed.filter(QStringLiteral(": no such model")),
              (QStringList{" opus: no such model", ":::: no such model"}));
    EXPECT_EQ(backEnds.count(PrompterModel::opus), 0u);
    EXPECT_EQ(turns(PrompterModel::sonnet), (QList<int>{1, 2}));
}

TEST_F(AskBenchmarkRun, AQuestionSetThatCannotBeReadStopsTheRun) {
    for (const QByteArray& broken :
         {QByteArray("[[\"en\", \"Hello?\"]]"), QByteArray("{\"q\": 1}"), QByteArray("[[\"en\", 2, []]]"),
          QByteArray("[[\"en\", \"x\", [1]]]"), QByteArray("not json")}) {
        SCOPED_TRACE(broken.toStdString());
        questions(broken);
        printed.clear();
        EXPECT_EQ(runBenchmark({}), 1);
        ASSERT_EQ(printed.size(), 1);
        EXPECT_TRUE(printed[0].startsWith(QStringLiteral("no questions: "))) << printed[0].toStdString();
    }
    QFile::remove(folder.filePath(QStringLiteral("q.json")));
    printed.clear();
    EXPECT_EQ(runBenchmark({}), 1);
    EXPECT_TRUE(printed.value(0).startsWith(QStringLiteral("no questions: ")));
}

TEST_F(AskBenchmarkRun, SaidLinesAreExplainedTwiceAndNothingIsRecorded) {
    questions(R"([["en", "Hello?", []]])");
    const QString said = harnesstests::writeFile(folder.filePath(QStringLiteral("said.txt")),
                                                 "  We need ten machines.\r\n\nWhat does it cost?\n");
    const QString out = folder.filePath(QStringLiteral("results.json"));
    script = [](int turn, const QString&) {
        if (turn == 900) {
            return Reply{300ms, QStringLiteral("WANT: a price"), 2s,
                         QStringLiteral("WANT: a price\nWHY: ten \"machines\"\nSAY: \"It is 49 a month.\""), false};
        }
        return Reply{300ms, QStringLiteral("WHY: sadece"), 1s, QStringLiteral("WHY: sadece\tfiyat"), false};
    };
    ASSERT_EQ(runBenchmark({{"CUEWELL_MODELS", "haiku"}, {"CUEWELL_SAIDLINES", said}, {"CUEWELL_OUT", out}}), 0);
    SCOPED_TRACE(everything().toStdString());
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[1], QStringLiteral("Claude Haiku explain first 0.3 whole 2.0 (want: \"a price\", why: \"ten "
                                         "\\\"machines\\\"\", say: \"It is 49 a month.\") RAW \"WANT: a "
                                         "price\\nWHY: ten \\\"machines\\\"\\nSAY: \\\"It is 49 a month.\\\"\""));
    // A reply whose want part stays empty has no first words.
    EXPECT_EQ(printed[2],
              QStringLiteral("Claude Haiku explain first 0.0 whole 1.0 (want: \"\", why: \"sadece\\tfiyat\", "
                             "say: \"\") RAW \"WHY: sadece\\tfiyat\""));
    EXPECT_EQ(turns(PrompterModel::haiku), (QList<int>{900, 901}));
    const auto& received = backEnds.at(PrompterModel::haiku)->received;
    EXPECT_EQ(received[0].second, QStringLiteral("CALL\nThem:   We need ten machines.\nThem: What does it cost?\n\n→ "
                                                 "EXPLAIN — write it in English."));
    EXPECT_EQ(received[1].second, QStringLiteral("CALL\nThem:   We need ten machines.\nThem: What does it cost?\n\n→ "
                                                 "EXPLAIN — WANT and WHY in Turkish, SAY in English."));
    EXPECT_EQ(backEnds.at(PrompterModel::haiku)->stops, 1);
    EXPECT_FALSE(QFile::exists(out));

    // A said-lines file that isn't UTF-8 leaves the back-end on the questions.
    harnesstests::writeFile(said, "caf\xe9\n");
    printed.clear();
    ASSERT_EQ(runBenchmark({{"CUEWELL_MODELS", "haiku"}, {"CUEWELL_SAIDLINES", said}}), 0);
    EXPECT_TRUE(printed.value(1).startsWith(QStringLiteral("Claude Haiku instant first ")))
        << everything().toStdString();
}

TEST(AskBenchmarkPieces, ModelEntriesMakeTheirBackEnds) {
    const auto codex = askbenchmark::make(QStringLiteral("codex::high"));
    ASSERT_TRUE(codex);
    EXPECT_TRUE(dynamic_cast<CodexPrompterAI*>(codex->backEnd.get()));
    EXPECT_EQ(codex->effort, QStringLiteral("low"));
    EXPECT_EQ(codex->name, ModelNames::name(QStringLiteral("high")));
    const auto withEffort = askbenchmark::make(QStringLiteral("codex:gpt-6-sol:high"));
    ASSERT_TRUE(withEffort);
    EXPECT_EQ(withEffort->name, QStringLiteral("GPT-6 Sol"));
    EXPECT_EQ(withEffort->effort, QStringLiteral("high"));
    const auto bareCodex = askbenchmark::make(QStringLiteral("codex"));
    ASSERT_TRUE(bareCodex);
    EXPECT_EQ(bareCodex->name, QStringLiteral("Codex"));
    const auto sonnet = askbenchmark::make(QStringLiteral("sonnet:x:medium"));
    ASSERT_TRUE(sonnet);
    EXPECT_EQ(sonnet->name, QStringLiteral("Claude Sonnet"));
    EXPECT_EQ(sonnet->effort, QStringLiteral("medium"));
    for (const QString& none : {QStringLiteral(" opus"), QStringLiteral("opus "), QStringLiteral(":::"),
                                QStringLiteral("Sonnet"), QString()}) {
        EXPECT_FALSE(askbenchmark::make(none)) << none.toStdString();
    }
    QProcessEnvironment environment;
    EXPECT_EQ(askbenchmark::entries(environment), QStringList{"sonnet"});
    environment.insert(QStringLiteral("CUEWELL_MODELS"), QStringLiteral("sonnet, opus,,codex::high"));
    EXPECT_EQ(askbenchmark::entries(environment), (QStringList{"sonnet", " opus", "codex::high"}));
    environment.insert(QStringLiteral("CUEWELL_MODELS"), QString());
    EXPECT_TRUE(askbenchmark::entries(environment).isEmpty());
}

TEST(AskBenchmarkPieces, ARightAnswerHoldsEveryWantedPhrase) {
    const QString precomposed = QStringLiteral("caf\u00e9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    struct Row {
        QString answer;
        QStringList want;
        bool right;
    };
    const QList<Row> rows{
        {"Two years, parts included.", {"two years"}, false},
        {"two years, parts included.", {"two years", "parts"}, true},
        {"failed", {}, false},
        {"failed", {"failed"}, false},
        {"Anything at all.", {}, true},
        {"Anything at all.", {""}, false},
        {"Anything at all.", {"Anything", ""}, false},
        {"The " + precomposed + " is open.", {decomposed}, true},
        {"The " + decomposed + " is open.", {precomposed}, true},
        {"The cafe is open.", {precomposed}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(askbenchmark::right(row.answer, row.want), row.right)
            << row.answer.toStdString() << " / " << row.want.join('|').toStdString();
    }
}

TEST(AskBenchmarkPieces, SummariesAndListings) {
    const auto answer = [](double first, double whole, bool right) {
        return Answer{"instant", "Q?", "A\nB", first, whole, right};
    };
    EXPECT_EQ(askbenchmark::median({}), std::nullopt);
    EXPECT_EQ(askbenchmark::median({2.0}), 2.0);
    EXPECT_EQ(askbenchmark::median({9, 1, 3, 2}), 3.0);
    EXPECT_EQ(askbenchmark::median({5, 1, 3}), 3.0);
    EXPECT_EQ(askbenchmark::summary("Gemini", "assist",
                                    {answer(1, 4, true), answer(2, 5, false), answer(3, 6, true), answer(9, 10, true)}),
              QStringLiteral("Gemini assist first 3.00 (worst 9.00) whole 6.00 right 3/4"));
    EXPECT_EQ(askbenchmark::summary("Gemini", "instant", {}),
              QStringLiteral("Gemini instant first - (worst -) whole - right 0/0"));
    EXPECT_EQ(askbenchmark::listing(answer(1, 2, true)), QStringLiteral("   ok  [instant] Q?\n        A B"));
    EXPECT_EQ(askbenchmark::listing(answer(1, 2, false)), QStringLiteral("   BAD [instant] Q?\n        A B"));
}

TEST(AskBenchmarkPieces, PassagesGivenToAQuestionAreWithheldUntilEveryThirdOne) {
    QStringList pages;
    for (int page = 1; page <= 15; ++page) {
        pages.append(QStringLiteral("Warranty clause %1 covers part %1.").arg(page));
    }
    const CallLibrary library({{"terms.pdf", pages}}, 10);
    askbenchmark::PassageChoice choice(library, true, nullptr);
    QList<QSet<int>> given;
    for (qsizetype position = 0; position < 5; ++position) {
        QSet<int> ids;
        for (const auto& passage : testsupport::await(choice.choose(QStringLiteral("warranty"), position))) {
            ids.insert(passage.id);
        }
        EXPECT_EQ(ids.size(), 3) << position;
        given.append(ids);
    }
    const QSet<int> firstThree = given[0] + given[1] + given[2];
    EXPECT_EQ(firstThree.size(), 9);
    EXPECT_FALSE(given[3].intersects(firstThree));
    EXPECT_TRUE(given[4].intersects(firstThree));
    EXPECT_FALSE(given[4].intersects(given[3]));
    // A new mode withholds nothing.
    choice.restart();
    QSet<int> again;
    for (const auto& passage : testsupport::await(choice.choose(QStringLiteral("warranty"), 0))) {
        again.insert(passage.id);
    }
    EXPECT_EQ(again, given[0]);
    // Whole documents give no passages.
    askbenchmark::PassageChoice whole(library, false, nullptr);
    EXPECT_TRUE(testsupport::await(whole.choose(QStringLiteral("warranty"), 0)).isEmpty());
}

TEST(AskRecordsFiles, QuestionsSaidLinesAndDebugForms) {
    QTemporaryDir folder;
    const QString path = harnesstests::writeFile(
        folder.filePath("q.json"), R"([["TR", "a", []], ["tr-TR", "b", ["x"], 4, 5], ["tr", "c", [""]]])");
    const auto read = askrecords::readQuestions(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), (QList<askrecords::Q>{{"TR", "a", {}}, {"tr-TR", "b", {"x"}}, {"tr", "c", {""}}}));
    // Only "tr" is a Turkish call.
    EXPECT_TRUE(askbenchmark::message(read.value()[1], {}, "instant").endsWith("the call is in English now)"));
    EXPECT_TRUE(askbenchmark::message(read.value()[2], {}, "instant").endsWith("the call is in Turkish now)"));

    EXPECT_EQ(askrecords::transcript("\n\n\r\n"), QString());
    EXPECT_EQ(explainbenchmark::message(askrecords::transcript("\n"), "write it in English."),
              QStringLiteral("CALL\n\n\n→ EXPLAIN — write it in English."));
    EXPECT_EQ(askrecords::transcript(" a\r\nb \n"), QStringLiteral("Them:  a\nThem: b "));

    EXPECT_EQ(printed::debug(QStringLiteral("a\"b\\c\nd\re\tf") + QChar(0) + QChar(0x1b) + QStringLiteral("ğ")),
              QStringLiteral("\"a\\\"b\\\\c\\nd\\re\\tf\\0\\u{1b}ğ\""));
    EXPECT_EQ(
        explainbenchmark::line("Codex", std::nullopt, 1.25, "failed"),
        QStringLiteral("Codex explain first 0.0 whole 1.2 (want: \"failed\", why: \"\", say: \"\") RAW \"failed\""));
}

}  // namespace
