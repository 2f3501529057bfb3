// The main road of the program as a user meets it, in the application's own
// object graph with its real windows on the test run's display: a first
// start opens the setup, a provider linked there (a local stand-in for
// Anthropic's streaming API) lets setup finish on the prompter's panel at the
// top centre; a call heard through a sound server of the test's own is
// answered in the strip, the user's own voice on the microphone is heard and
// not answered, the call's echo on the microphone is dropped, Stop leaves
// nothing running, and a script dropped on the panel is followed as it is
// read aloud. Every step goes through what the views call.

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/onboarding/views/OnboardingViewModel.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/prompter/views/PanelKinds.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/settings/views/ProviderCardModel.h"
#include "Cuewell/shell/views/AppDelegate.h"
#include "Cuewell/style/views/LanguagesModel.h"
#include "Platform/app/KeyedWindow.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/KeyStore.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "QuietNarrator.h"
#include "fakes/SpokenAudio.h"
#include "fakes/sse/FakeSSEServer.h"
#include "fakes/sse/ProviderStreams.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"
#include "support/ProcessInfo.h"
#include "tests/cuewell/prompter/HeardReading.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Request = fakes::FakeSSEServer::Request;
using Reply = fakes::FakeSSEServer::Reply;

const QString key = QStringLiteral("sk-ant-road-0123456789abcdef");
const QString firstQuestion = QStringLiteral("What is your pricing for the enterprise plan?");
const QString secondQuestion = QStringLiteral("And how long does the setup take for a team of fifty people?");
const QString userSays = QStringLiteral("I would like to talk about the timeline first.");
const QStringList answer{QStringLiteral("Our enterprise plan"), QStringLiteral(" is priced per seat,"),
                         QStringLiteral(" with a yearly discount.")};
// The script read aloud opens with number words: the recogniser tells them
// apart in espeak-ng's voice on a busy machine. An ordinary opening
// sentence ("Good morning everyone and thank you for joining") came out
// as "oh morning agree eating about product today" in a few runs in a
// hundred, too little to follow, depending on where the recogniser's
// stream began. Each part is long enough to stay a part of its own.
const QStringList script{
    QStringLiteral("One two three four five six seven eight nine ten eleven twelve thirteen fourteen."),
    QStringLiteral("Fifteen sixteen seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety "
                   "hundred."),
    QStringLiteral("Finally we will answer your questions and agree on the next steps before the end of the meeting.")};

// The newest user message of a request to the Messages API, as text.
QString newestMessage(const Request& request) {
    const QJsonArray messages = request.json().value(QStringLiteral("messages")).toArray();
    const QJsonValue content = messages.last().toObject().value(QStringLiteral("content"));
    if (content.isString()) {
        return content.toString();
    }
    QString text;
    for (const QJsonValue& part : content.toArray()) {
        text += part.toObject().value(QStringLiteral("text")).toString();
    }
    return text;
}

// The lines of a message's CALL section that begin with `who`.
QStringList callLines(const QString& message, const QString& who) {
    QStringList lines;
    const qsizetype start = message.indexOf(QStringLiteral("CALL\n"));
    if (start < 0) {
        return lines;
    }
    const QString section = message.mid(start + 5).section(QStringLiteral("\n\n"), 0, 0);
    for (const QString& line : section.split(u'\n')) {
        if (line.startsWith(who)) {
            lines.append(line.mid(who.size()));
        }
    }
    return lines;
}

// The words of a text, lower case.
QStringList words(const QString& text) {
    return text.toLower().split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
}

// Whether a line of the user's is really the call coming back: more of its
// words, however short the line ("you", "the"), come from what the other
// side said alone than from what the user said alone. Words both said tell
// nothing; a quiet user may be heard as words of neither.
bool echoOf(const QString& line, const QStringList& theirs, const QString& mine) {
    QStringList called;
    for (const QString& text : theirs) {
        called += words(text);
    }
    const QStringList said = words(mine);
    qsizetype fromCall = 0;
    qsizetype fromUser = 0;
    for (const QString& word : words(line)) {
        fromCall += called.contains(word) && !said.contains(word);
        fromUser += said.contains(word) && !called.contains(word);
    }
    return fromCall > fromUser;
}

// The streams a program keeps open to record from the sound server (the
// test's own loopback, a module, is not one).
int recordingStreams() {
    QProcess tool;
    tool.start(QStringLiteral("pactl"),
               {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
    tool.waitForFinished(10000);
    return int(QString::fromUtf8(tool.readAllStandardOutput()).count(QStringLiteral("protocol-native")));
}

class CallRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(sound.started()) << "pulseaudio did not start";
        // The call plays on the speakers; the microphone hears the room,
        // where the speakers play too.
        ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_call"}));
        ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_room"}));
        ASSERT_TRUE(OwnSoundServer::pactl(
            {"load-module", "module-loopback", "source=tavro_call.monitor", "sink=tavro_room", "latency_msec=60"}));
        // The room hears the call (and the user) more quietly than it plays.
        ASSERT_TRUE(OwnSoundServer::pactl({"set-sink-volume", "tavro_room", "60%"}));
        ASSERT_TRUE(OwnSoundServer::pactl({"set-default-sink", "tavro_call"}));
        ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_room.monitor"}));
        ASSERT_TRUE(sound.keepRendering(QStringLiteral("tavro_call")));
        ASSERT_TRUE(sound.keepRendering(QStringLiteral("tavro_room")));

        platform::KeyStore::setShared(&keys);
        savedHost = Connections::anthropicHost;
        Connections::anthropicHost = server.url();
        server.replyTo = [this](const Request& request) { return reply(request); };

        AppDelegate::installHooks();
        delegate = std::make_unique<AppDelegate>(defaults);
        delegate->terminate = [] {};
        delegate->exit = [](int) {};
        delegate->openUrl = [](const QUrl&) { return true; };
        delegate->narrator = [this]() -> Narrator& { return quiet.narrator; };
        before = testsupport::childProcesses();
    }
    void TearDown() override {
        delegate.reset();
        testsupport::drainEvents();
        PrompterHost::makePanel = nullptr;
        Connections::anthropicHost = savedHost;
        platform::KeyStore::setShared(nullptr);
        QCoro::waitFor(Connections::load());
    }

    // Every message is answered at once, but those that carry the call
    // until the first answer has been streamed: an answer is held open after
    // its first piece, for the test to go on (one the prompter asks again, or
    // of a back-end it starts in the place of a slow one, takes the held
    // place).
    Reply reply(const Request& request) {
        if (!newestMessage(request).contains(QStringLiteral("CALL\n"))) {
            return {200, "text/event-stream", fakes::anthropicStream({QStringLiteral("ready")}), false, false};
        }
        if (answered) {
            return {200, "text/event-stream", fakes::anthropicStream(answer), false, false};
        }
        const QList<QByteArray> events = fakes::anthropicStream(answer);
        // The events up to the first piece of text go out now.
        const auto firstText =
            std::find_if(events.cbegin(), events.cend(), [](const QByteArray& e) { return e.contains("text_delta"); });
        const qsizetype now = firstText - events.cbegin() + 1;
        held = events.mid(now);
        return {200, "text/event-stream", events.mid(0, now), true, false};
    }
    // The messages that carried the call, in the order they came.
    QStringList callMessages() const {
        QStringList messages;
        for (const Request& request : server.requests()) {
            const QString message = newestMessage(request);
            if (message.contains(QStringLiteral("CALL\n"))) {
                messages.append(message);
            }
        }
        return messages;
    }
    // Sends the held answer's next event (a piece of text), or all of it.
    void sendPiece() { server.sendHeld(held.takeFirst()); }
    void sendRest() {
        while (!held.isEmpty()) {
            sendPiece();
        }
        server.endHeld();
        answered = true;
    }

    OnboardingViewModel* setupView() {
        platform::KeyedWindow* window = delegate->windows().window(QStringLiteral("setup"));
        return window && window->rootObject() ? window->rootObject()->property("setup").value<OnboardingViewModel*>()
                                              : nullptr;
    }
    NotchPanel& panel() { return *static_cast<NotchPanel*>(delegate->prompter().panel()); }
    // What the panel's view binds to and calls.
    PrompterViewModel* panelView() {
        const QList<QQuickItem*> items = panel().window().panelItem()->childItems();
        return items.isEmpty() ? nullptr : items.first()->property("model").value<PrompterViewModel*>();
    }
    // The words of the line the strip shows, as the view draws them.
    QString stripShown() {
        const QVariantMap staged = panelView()->strip().value(QStringLiteral("stage")).toList().value(0).toMap();
        QString text;
        for (const QVariant& piece :
             staged.value(QStringLiteral("look")).toMap().value(QStringLiteral("pieces")).toList()) {
            const QVariantMap word = piece.toMap();
            text += word.value(QStringLiteral("text")).toString();
            if (word.value(QStringLiteral("spaceAfter")).toBool()) {
                text += u' ';
            }
        }
        return text.trimmed();
    }
    // The text of the row that answers the newest turn.
    QString answerRow() {
        const Prompter& prompter = delegate->prompter();
        const QUuid row = prompter.lineOf().value(prompter.newest());
        for (const Prompter::Line& line : prompter.lines()) {
            if (line.id == row) {
                return line.text;
            }
        }
        return QString();
    }
    QStringList transcript(const QString& who) {
        QStringList lines;
        for (const QString& line : delegate->prompter().callLog()) {
            if (line.startsWith(who)) {
                lines.append(line.mid(who.size()));
            }
        }
        return lines;
    }
    // Stop ends the call with no recording, no answer streaming and no
    // process of its own left.
    void stopLeavesNothing() {
        Prompter& prompter = delegate->prompter();
        panelView()->press(int(PanelKinds::Press::Stop));
        EXPECT_FALSE(prompter.active());
        EXPECT_TRUE(testsupport::runUntil([&] { return server.heldClosed(); })) << "the answer's stream stayed open";
        EXPECT_TRUE(testsupport::runUntil([&] { return recordingStreams() == 0; }))
            << recordingStreams() << " recordings left open";
        EXPECT_TRUE(testsupport::runUntil([&] { return testsupport::childProcesses() == before; }))
            << testsupport::childProcesses().size() - before.size() << " processes left";
    }

    OwnSoundServer sound;
    fakes::FakeSSEServer server;
    QList<QByteArray> held;
    bool answered = false;
    platform::MemoryKeyStore keys;
    QUrl savedHost;
    platform::Defaults& defaults = platform::Defaults::standard();
    // The tour after setup, on clips that make no sound in the call.
    QuietNarrator quiet;
    std::unique_ptr<AppDelegate> delegate;
    QList<pid_t> before;
    QTemporaryDir folder;
};

}  // namespace

TEST_F(CallRoad, SetupACallTheMicrophoneAndAScriptReadAloud) {
    // A first start: the setup window opens, and its connect page holds the
    // way on until an AI is linked.
    QCoro::waitFor(delegate->launch({}));
    OnboardingViewModel* setup = setupView();
    ASSERT_NE(setup, nullptr) << "no setup window";
    EXPECT_EQ(delegate->windows().window(QStringLiteral("setup"))->title(), QStringLiteral("Welcome to Tavro"));
    setup->main();
    ASSERT_EQ(setup->step(), int(OnboardingStep::connect));
    EXPECT_FALSE(setup->mainEnabled());
    ProviderCardModel* claude = setup->connectView()->card(Provider::claude);
    claude->switchKind();
    claude->saveKey(key);
    ASSERT_TRUE(testsupport::runUntil([&] { return claude->checkOk() && setup->mainEnabled(); }))
        << "the key was not linked: " << claude->checkText().toStdString() << claude->trouble().toStdString();
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().constFirst().header("x-api-key"), key.toUtf8()) << "the key test asked elsewhere";
    setup->main();
    setup->main();
    ASSERT_EQ(setup->step(), int(OnboardingStep::languages));
    setup->languagesSection()->chooseMine(QStringLiteral("en-US"));
    setup->languagesSection()->chooseOther(QString());
    setup->main();
    setup->main();
    // The introduction follows the setup and, skipped, hands over to the
    // tour; closed, that hands over to the prompter.
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->introShowing(); })) << "no introduction after setup";
    delegate->togglePrompter();
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->tourShowing(); })) << "no tour after setup";
    delegate->tour().model().close();
    // The talk notch follows the tour; gone on through its two pages, it
    // hands over to the prompter.
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->talkNotchShowing(); }));
    delegate->talkNotch().goOn();
    delegate->talkNotch().goOn();
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->prompter().shown(); })) << "no prompter after setup";

    // The panel opens at the top centre of the screen with its setup card.
    Prompter& prompter = delegate->prompter();
    ASSERT_TRUE(testsupport::runUntil([&] { return panel().window().isExposed(); }));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRectF frame = prompter.panel()->frame();
    // Centred, in the notch or floating just under the top edge.
    EXPECT_NEAR(frame.center().x(), QRectF(screen).center().x(), 0.5);
    EXPECT_NEAR(frame.top(), screen.top(), 5.0);
    PrompterViewModel* view = panelView();
    ASSERT_NE(view, nullptr);
    SetupCardModel* card = view->setup();

    // A meeting heard on this computer, with no looks at the screen.
    EXPECT_EQ(card->mode(), SetupKinds::Mode::Meeting);
    EXPECT_TRUE(prompter.listen());
    EXPECT_NE(prompter.engine(), HearingEngine::elevenlabs);
    if (prompter.watch()) {
        card->toggleWatch();
    }
    card->start();
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.active() && prompter.micOn(); }))
        << prompter.status().value_or(QString()).toStdString();
    ASSERT_TRUE(prompter.hearing().capturesCall());

    // The other side asks; the turn ends and the question goes out with what
    // was heard.
    {
        testsupport::Speaker them(testsupport::spokenAudio(firstQuestion), QStringLiteral("tavro_call"));
        ASSERT_TRUE(testsupport::runUntil([&] { return callMessages().size() == 1; }, testsupport::realWork))
            << "no question went out; heard " << transcript(QStringLiteral("Them: ")).join(u'|').toStdString();
    }
    const QString first = callMessages().constFirst();
    const QStringList heard = callLines(first, QStringLiteral("Them: "));
    ASSERT_EQ(heard.size(), 1) << first.toStdString();
    EXPECT_TRUE(transcript(QStringLiteral("Them: ")).contains(heard.constFirst()));
    EXPECT_TRUE(first.contains(QStringLiteral("→ CALL (")));
    EXPECT_TRUE(callLines(first, QStringLiteral("Me: ")).isEmpty()) << "the call's echo was taken for the user";

    // The answer grows in the strip as it streams.
    ASSERT_TRUE(testsupport::runUntil([&] { return answerRow() == answer.at(0); })) << answerRow().toStdString();
    EXPECT_EQ(stripShown(), answer.at(0));
    sendPiece();
    ASSERT_TRUE(testsupport::runUntil([&] { return answerRow() == answer.at(0) + answer.at(1); }));
    sendRest();
    const QString whole = answer.join(QString());
    ASSERT_TRUE(testsupport::runUntil([&] { return answerRow() == whole && stripShown() == whole; }))
        << answerRow().toStdString() << " | " << stripShown().toStdString();
    const QImage picture = panel().window().grabWindow();
    EXPECT_FALSE(picture.isNull());
    picture.save(testsupport::artefactPath(QStringLiteral("road"), QStringLiteral("panel-with-answer")));

    // Until the user speaks, whatever the microphone took for the user was
    // the call's echo, one word as much as a sentence.
    EXPECT_TRUE(transcript(QStringLiteral("Me: ")).isEmpty())
        << "the call's echo was taken for the user: " << transcript(QStringLiteral("Me: ")).join(u'|').toStdString();

    // The user speaks in the room: heard as the user, not answered; the
    // next question of the other side carries it.
    {
        testsupport::Speaker me(testsupport::spokenAudio(userSays, QStringLiteral("en-us+f3")),
                                QStringLiteral("tavro_room"));
        ASSERT_TRUE(
            testsupport::runUntil([&] { return !transcript(QStringLiteral("Me: ")).isEmpty(); }, testsupport::realWork))
            << "the user's voice was not heard";
    }
    // What the microphone heard while the user spoke, with the call silent
    // for seconds, is the user's however it was heard: espeak-ng's voice in
    // a loud room is sometimes taken for one word ("what") that the other
    // side happened to say earlier.
    const qsizetype heardInTheUsersTurn = transcript(QStringLiteral("Me: ")).size();
    {
        testsupport::Speaker them(testsupport::spokenAudio(secondQuestion), QStringLiteral("tavro_call"));
        // A recogniser that hears the first question differently at its end
        // may ask it again first, so the message awaited is the one that
        // carries the user's words.
        const auto carriesMine = [&] {
            const QStringList messages = callMessages();
            return std::any_of(messages.begin(), messages.end(), [&](const QString& message) {
                return !callLines(message, QStringLiteral("Me: ")).isEmpty();
            });
        };
        ASSERT_TRUE(testsupport::runUntil(carriesMine, testsupport::realWork))
            << callMessages().join(QStringLiteral("\n---\n")).toStdString();
    }
    // The user's words go out only with a question of the other side: they
    // asked for nothing themselves.
    for (const QString& message : callMessages()) {
        if (!callLines(message, QStringLiteral("Me: ")).isEmpty()) {
            EXPECT_FALSE(callLines(message, QStringLiteral("Them: ")).isEmpty()) << message.toStdString();
        }
    }
    // Every line of the user's heard while the call could come back, whatever
    // its length, is the user's own (before the user spoke there were none).
    const QStringList theirs = transcript(QStringLiteral("Them: ")) + QStringList{firstQuestion, secondQuestion};
    for (const QString& line : transcript(QStringLiteral("Me: ")).mid(heardInTheUsersTurn)) {
        EXPECT_FALSE(echoOf(line, theirs, userSays)) << "the call came back as the user: " << line.toStdString();
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return answerRow() == whole; })) << answerRow().toStdString();
    stopLeavesNothing();

    // Script mode: a script dropped on the panel is followed part by part
    // as it is read aloud.
    card->pickMode(true);
    ASSERT_EQ(prompter.mode(), PrompterMode::script);
    const QString path = folder.filePath(QStringLiteral("talk.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.join(u' ').toUtf8());
    }
    QSignalSpy read(view, &PrompterViewModel::dropRead);
    view->take({QUrl::fromLocalFile(path)});
    ASSERT_TRUE(testsupport::runUntil([&] { return !read.isEmpty(); }));
    ASSERT_EQ(prompter.script().simplified(), script.join(u' '));
    const auto heardRead = promptertests::recordHeardReading(prompter.hearing().engines());
    card->start();
    ASSERT_TRUE(testsupport::runUntil([&] { return prompter.active() && prompter.micOn(); }))
        << prompter.status().value_or(QString()).toStdString();
    ASSERT_EQ(prompter.scriptPartCount(), script.size());
    QList<int> shown{prompter.scriptPart()};
    const auto follow =
        QObject::connect(&prompter, &Prompter::scriptPartChanged, [&] { shown.append(prompter.scriptPart()); });
    {
        testsupport::Speaker reader(
            testsupport::joined({testsupport::spokenAudio(script.join(u' ')), testsupport::quietAudio(1.5)}),
            QStringLiteral("tavro_room"));
        // Once the last part is on stage the rest of the reading can show
        // nothing more.
        if (testsupport::runUntil([&] { return prompter.scriptPart() == script.size(); }, testsupport::realWork)) {
            reader.stop();
        }
    }
    QObject::disconnect(follow);
    QStringList parts;
    for (const int part : shown) {
        parts.append(QString::number(part));
    }
    EXPECT_GE(shown.size(), 2) << "the reader was not followed; parts shown " << parts.join(u' ').toStdString()
                               << "; heard " << heardRead->join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(std::is_sorted(shown.cbegin(), shown.cend()));
    stopLeavesNothing();
}
