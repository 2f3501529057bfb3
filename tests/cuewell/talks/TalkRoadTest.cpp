// A talk the way the program makes it: a PDF of three slides dropped, read
// whole with its pictures and pieces, its flow written by Claude's API
// client over a local server that answers in canned JSON lines, and the
// talk coming back from its file after the program starts again.

#include "Cuewell/ai/AnthropicPrompterAI.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/TalkShowDesk.h"
#include "Platform/defaults/Defaults.h"
#include "RecordingDesktop.h"
#include "SlidePdf.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/EventLoop.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Request = fakes::FakeSSEServer::Request;
using Reply = fakes::FakeSSEServer::Reply;

// The text and the number of pictures of a request's newest message.
struct Asked {
    QString text;
    int pictures = 0;
};

// A message's content is either one string or a list of parts, and both forms are read. In a list
// the texts are joined and the parts of type image counted; a part without text adds an empty
// string.
Asked newestAsked(const Request& request) {
    const QJsonArray messages = request.json().value(u"messages"_s).toArray();
    const QJsonValue content = messages.last().toObject().value(u"content"_s);
    Asked asked;
    if (content.isString()) {
        asked.text = content.toString();
        return asked;
    }
    for (const QJsonValue& part : content.toArray()) {
        asked.text += part.toObject().value(u"text"_s).toString();
        asked.pictures += part.toObject().value(u"type"_s).toString() == u"image"_s ? 1 : 0;
    }
    return asked;
}

// One run of the program's talk: its prompter, its desk and its talk, on
// the same home as every other run of the test.
struct ProgramRun {
    // The home has to be set before the talk is made. The talk needs the desk's parts and the desk
    // needs the talk to drive, so the talk is built first and handed to the desk afterwards.
    explicit ProgramRun(const QString& home, platform::Defaults& defaults) : prompter(defaults) {
        prompter.home = [home] { return QUrl::fromLocalFile(home + u'/'); };
        show = std::make_unique<TalkShow>(prompter, desk.parts(prompter), desktop);
        desk.drive(*show);
    }
    // The talk has to go before the prompter, the desk and the desktop it was built on. Being
    // declared last, it would be destroyed first anyway; keep both if members are added.
    ~ProgramRun() { show.reset(); }

    QQmlEngine engine;
    Prompter prompter;
    TalkShowDesk desk{&engine};
    RecordingDesktop desktop;
    std::unique_ptr<TalkShow> show;
};

class TalkRoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The host is one setting for the whole process, so it is kept here and put back in
        // TearDown; otherwise later tests would call a server that is gone.
        savedHost = Connections::anthropicHost;
        Connections::anthropicHost = server.url();
        server.replyTo = [this](const Request& request) { return reply(request); };
    }
    void TearDown() override { Connections::anthropicHost = savedHost; }

    // Tells two kinds of request apart by the newest message. One without the sentence about the
    // lines gets the single word "ready" and isn't recorded, so questions counts just the requests
    // that ask for the flow.
    Reply reply(const Request& request) {
        const Asked asked = newestAsked(request);
        if (!asked.text.contains(u"Now the lines for slides 1 to 3."_s)) {
            return {200, "text/event-stream", fakes::anthropicStream({u"ready"_s}), false, false};
        }
        questions.append(request);
        pictures = asked.pictures;
        // The pieces of the stream don't end where the JSON lines end: the second closes with the
        // "- " that stands before the third object, and the third has words after it. Three beats
        // must come out all the same. Slides and pieces count from 1 here and from 0 in a Beat, so
        // "show":[1] becomes {0}.
        return {200, "text/event-stream",
                fakes::anthropicStream({u"{\"slide\":1,\"show\":[1],\"say\":\"Good evening, this is our plan.\","
                                        u"\"enter\":\"fade\"}\n"_s,
                                        u"{\"slide\":2,\"show\":[1],\"how\":\"rise\",\"say\":\"First the numbers.\","
                                        u"\"enter\":\"push\"}\n- "_s,
                                        u"{\"slide\":3,\"say\":\"And then what we do next.\"} (the end)"_s}),
                false, false};
    }

    // The author the user linked by key: Claude's API.
    FlowModel claudeByKey() {
        const auto authors = FlowModel::of(Provider::claude, FlowModel::Link{LinkKind::key, u"test-key"_s}, defaults,
                                           folder.filePath(u"models_cache.json"_s));
        return authors.first();
    }

    fakes::FakeSSEServer server;
    QUrl savedHost;
    QList<Request> questions;
    int pictures = 0;
    QTemporaryDir folder;
    QTemporaryDir home;
    // Built from the folder's path, so it must stay below folder in this class.
    platform::Defaults defaults{folder.filePath(u"defaults.conf"_s)};
};

}  // namespace

TEST_F(TalkRoad, ADroppedPdfGetsItsFlowWrittenAndTheTalkSurvivesARestart) {
    QList<slidepdf::Page> pages;
    const QStringList titles{u"Our plan"_s, u"The numbers"_s, u"What comes next"_s};
    for (const QString& title : titles) {
        pages.append(slidepdf::Page{{800, 450}, {{title, {60, 110}, 40}}, {QRectF(60, 200, 300, 180)}});
    }
    const QString pdf = folder.filePath(u"Plan.pdf"_s);
    ASSERT_TRUE(slidepdf::write(pdf, pages));

    // Kept outside the block below, since the first run is destroyed at its end and these are
    // compared with what the second run brings back.
    std::optional<Flow> written;
    QString script;
    {
        ProgramRun run(home.path(), defaults);
        run.show->chooseAuthor = [this] { return std::optional<FlowModel>(claudeByKey()); };
        // The call returns before the deck is read, so the test waits for reading() to end before
        // it looks at the deck.
        ASSERT_TRUE(run.show->take({pdf}));
        ASSERT_TRUE(testsupport::runUntil([&] { return !run.show->reading(); }));
        ASSERT_TRUE(run.show->hasDeck()) << run.show->noteText().toStdString();
        EXPECT_EQ(run.show->deck()->slides.size(), 3);
        EXPECT_EQ(run.show->deck()->pdf, pdf);
        // The canned answer shows piece 1 of the first slide, so the slide must have at least one
        // piece for that beat to keep it.
        ASSERT_FALSE(run.show->deck()->slides.first().pieces.isEmpty());

        run.show->makeFlow();
        ASSERT_TRUE(run.show->writing());
        ASSERT_TRUE(testsupport::runUntil([&] { return !run.show->writing(); }, std::chrono::seconds(60)));
        ASSERT_EQ(run.show->note(), std::nullopt);
        ASSERT_TRUE(run.show->flow());
        written = run.show->flow();
        ASSERT_EQ(written->beats.size(), 3);
        EXPECT_EQ(written->beats[0].show, QList<int>{0});
        EXPECT_EQ(written->beats[1].enter, Beat::Enter::push);
        EXPECT_EQ(written->beats[1].how, Beat::How::rise);
        EXPECT_EQ(written->beats[2].say, u"And then what we do next."_s);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(pictures, 3) << "each slide's marked picture goes with the question";
        EXPECT_EQ(questions.first().json().value(u"max_tokens"_s).toInt(), 16000);
        script = run.prompter.script();
        EXPECT_EQ(script, written->script());
        // Set after the flow is there and with no call to save: both must reach the talk file by
        // themselves for the second run to find them.
        run.show->setPlace(TalkShow::Place::there);
        run.show->setMinutes(8);
    }

    // The program starts again.
    ProgramRun again(home.path(), defaults);
    // This run is given no author, so the flow it ends up with can't have been written anew; it
    // has to come from the home folder.
    again.show->restore();
    ASSERT_TRUE(testsupport::runUntil([&] { return !again.show->reading(); }));
    ASSERT_TRUE(again.show->hasDeck());
    EXPECT_EQ(again.show->deck()->slides.size(), 3);
    EXPECT_EQ(again.show->deck()->pdf, pdf);
    EXPECT_EQ(again.show->flow(), written);
    EXPECT_EQ(again.prompter.script(), script);
    EXPECT_EQ(again.show->place(), TalkShow::Place::there);
    EXPECT_EQ(again.show->minutes(), 8);
    EXPECT_EQ(questions.size(), 1) << "nothing is written again";
}

TEST(TalkRoadReal, TheRealProviderWritesAFlowThatParsesIntoBeats) {
    const QByteArray key = qgetenv("ANTHROPIC_API_KEY");
    // Without a key the test is skipped rather than failed, so the suite can run without the
    // network.
    if (key.isEmpty()) {
        GTEST_SKIP() << "no ANTHROPIC_API_KEY in the test environment: the real provider is not asked";
    }
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(u"defaults.conf"_s)};
    QList<slidepdf::Page> pages;
    for (const QString& title : {u"Why we moved"_s, u"What it cost"_s}) {
        pages.append(slidepdf::Page{{800, 450}, {{title, {60, 110}, 40}}, {QRectF(60, 200, 300, 180)}});
    }
    const QString pdf = folder.filePath(u"Real.pdf"_s);
    ASSERT_TRUE(slidepdf::write(pdf, pages));
    ProgramRun run(folder.path(), defaults);
    const auto author = FlowModel::of(Provider::claude, FlowModel::Link{LinkKind::key, QString::fromUtf8(key)},
                                      defaults, folder.filePath(u"models_cache.json"_s));
    // Takes the third model of the list, so the list must hold at least three. The list is
    // captured by value and stays with the function.
    run.show->chooseAuthor = [author] { return std::optional<FlowModel>(author.at(2)); };
    ASSERT_TRUE(run.show->take({pdf}));
    ASSERT_TRUE(testsupport::runUntil([&] { return !run.show->reading(); }));
    run.show->makeFlow();
    // A real answer takes far longer than the local server's, hence the wait of up to 250 seconds.
    ASSERT_TRUE(testsupport::runUntil([&] { return !run.show->writing(); }, std::chrono::seconds(250)));
    ASSERT_TRUE(run.show->flow()) << run.show->noteText().toStdString();
    // The words differ from run to run, so the test asks for no more than a flow with some beat in
    // it.
    EXPECT_FALSE(run.show->flow()->beats.isEmpty());
}
