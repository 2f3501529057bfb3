#pragma once

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/TalkDesk.h"
#include "Cuewell/style/TalkModel.h"
#include "Platform/audio/PulseInputWatch.h"
#include "Platform/defaults/Defaults.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace styletests {

// A clipboard and a browser that only remember; without a browser no
// address is handed on.
class FakeDesk final : public TalkDesk {
public:
    std::optional<QString> clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    void openUrl(const QUrl& url, QObject*, std::function<void(bool opened)> done) override {
        if (browser) {
            opened.append(url);
        }
        done(browser);
    }
    std::optional<QString> clipboard;
    QList<QUrl> opened;
    bool browser = true;
};

// An ear that keeps what it is given; the test speaks for it.
class FakeEar final : public Hearing {
public:
    void setOnError(ErrorHandler handler) override { onError = std::move(handler); }
    void append(const platform::AudioBuffer& buffer) override { seconds += buffer.duration(); }
    void stop() override { stopped = true; }
    std::chrono::duration<double> backlog() const override { return behind; }
    bool heardThrough(std::chrono::duration<double> newest) const override {
        return behind <= newest && !late.has_value();
    }
    ErrorHandler onError;
    double seconds = 0;
    // The sound the test says the ear has not heard through.
    std::chrono::duration<double> behind{0};
    // Words the ear has heard through and not handed over yet, as a busy
    // computer hands them over late.
    std::optional<QString> late;
    bool stopped = false;
};

// A microphone the test plays into.
class FakeInput final : public TalkInput {
public:
    explicit FakeInput(bool* open) : open_(open) { *open_ = true; }
    ~FakeInput() override { *open_ = false; }
    QString name() const override { return QStringLiteral("Desk Microphone"); }

private:
    bool* open_;
};

// A back-end that starts at once (or fails to) and answers when the test
// says so.
class FakeWriter final : public PrompterAI {
public:
    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override {
        this->rules = rules;
        this->home = home;
        homeExisted = QFileInfo(home).isDir();
        if (refuse) {
            co_return AIFailure(PrompterAIError::failed(QStringLiteral("refused")));
        }
        co_return platform::Outcome<AIFailure>();
    }
    void send(int turn, const QString& text, const QStringList&) override { sent.append({turn, text}); }
    void stop() override { stopped = true; }
    void answer(const QString& text) { onDone(1, text); }

    bool refuse = false;
    QString rules;
    QString home;
    bool homeExisted = false;
    QList<std::pair<int, QString>> sent;
    bool stopped = false;
};

// A model over a prompter with defaults in a temporary file, on the
// virtual clock, with a fake microphone, ear, back-end and desktop.
class TalkFixture : public testing::Test {
public:
    void SetUp() override {
        prompter.restore();
        prompter.setLanguages(QStringLiteral("en-US"), std::nullopt);
        desk = std::make_shared<FakeDesk>();
        model = std::make_unique<TalkModel>(prompter, desk);
        model->openInput =
            [this](TalkInput::Sink sink) -> platform::Result<std::unique_ptr<TalkInput>, TalkInput::Problem> {
            if (problem) {
                return *problem;
            }
            this->sink = std::move(sink);
            ++opens;
            return std::unique_ptr<TalkInput>(new FakeInput(&inputOpen));
        };
        model->watchInput = [](std::function<void()>) { return std::unique_ptr<platform::PulseInputWatch>(); };
        model->makeEar = [this](const QString& locale, TalkModel::TranscriptHandler transcript) {
            ear = std::make_shared<FakeEar>();
            earLocale = locale;
            this->transcript = std::move(transcript);
            return std::static_pointer_cast<Hearing>(ear);
        };
        model->hasModel = [this](const QString& locale) { return !withoutModel.contains(locale); };
        model->choices = [this] { return linked; };
        model->makeAI = [this](PrompterModel) {
            auto made = std::make_unique<FakeWriter>();
            made->refuse = refuseStart;
            writer = made.get();
            return std::unique_ptr<PrompterAI>(std::move(made));
        };
    }
    void TearDown() override {
        model.reset();
        testsupport::drainEvents();
    }

    // The ear heard a text for a generation.
    void hears(const QString& text, int generation = 0) {
        transcript(text, generation);
        testsupport::drainEvents();
    }
    // A sample spoken aloud whose words the ear heard, and what then keeps
    // its last words from coming in at once.
    void spokenWith(const QString& words, const std::function<void(FakeEar&)>& late) {
        recording();
        plays(0.1F, 3);
        hears(words);
        late(*ear);
    }
    // The ear hands over the words it held back.
    void deliversLate() {
        const QString text = ear->late.value_or(QString());
        ear->late.reset();
        hears(text);
    }
    // One buffer of the microphone at a level, and a virtual moment after.
    void plays(float level, int buffers = 1) {
        for (int i = 0; i < buffers; ++i) {
            sink(platform::AudioBuffer(TalkInput::sampleRate, 1, QList<float>(TalkInput::framesPerBuffer, level)));
            clock.advance(platform::Milliseconds(21));
        }
        testsupport::drainEvents();
    }
    void advance(platform::Milliseconds by) {
        clock.advance(by);
        testsupport::drainEvents();
    }
    // Recording, with the microphone open.
    void recording() {
        model->record();
        testsupport::drainEvents();
        ASSERT_EQ(model->phase(), TalkModel::Phase::Recording);
    }
    static QString wordsOf(int count) {
        QStringList words;
        for (int i = 0; i < count; ++i) {
            words.append(QStringLiteral("word"));
        }
        return words.join(u' ');
    }

    testsupport::FakeClock clock;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.ini"))};
    Prompter prompter{defaults};
    std::shared_ptr<FakeDesk> desk;
    std::unique_ptr<TalkModel> model;

    std::optional<TalkInput::Problem> problem;
    TalkInput::Sink sink;
    int opens = 0;
    bool inputOpen = false;
    std::shared_ptr<FakeEar> ear;
    QString earLocale;
    TalkModel::TranscriptHandler transcript;
    QStringList withoutModel;
    QList<PrompterModel> linked;
    bool refuseStart = false;
    QPointer<FakeWriter> writer;
};

}  // namespace styletests
