/*
 * Keeps a conversation in history_ and carries each exchange with the provider over one event
 * stream. start() clears the history and has complete() run a warm-up exchange, while send() adds
 * a user message and lets run() stream the answer into partial_. Both paths go through append(),
 * the subclass's request() and openStream(), so a message must be in the history before the
 * request is built. turn_ names the turn whose callbacks still count; stop() and interrupt() reset
 * it, which makes late ones fall silent.
 */
#include "Cuewell/ai/APIPrompterAI.h"

#include "Cuewell/ai/AILogging.h"
#include "Cuewell/ai/Completion.h"
#include "Cuewell/ai/KeyScrub.h"
#include "Platform/clock/Clock.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTextBoundaryFinder>

namespace {

// Stands in the history for an answer that ended well but had no text. Without an assistant entry
// there, append() would merge the next user message into the one already answered.
const QString noAnswer = QStringLiteral("\u2014");

// Counts user-visible characters rather than UTF-16 units: an "e" followed by a combining accent
// has size 2 but counts as 1. Empty text gives 0, since the finder returns -1 at once.
qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0) {
        ++count;
    }
    return count;
}

APIPrompterAI::Message assistantMessage(const QString& text) {
    return APIPrompterAI::Message{APIPrompterAI::Message::Role::assistant, text, {}};
}

}  // namespace

APIPrompterAI::APIPrompterAI(QString key, QString model, QNetworkAccessManager& session, QObject* parent)
    : PrompterAI(parent), key_(std::move(key)), model_(std::move(model)), session_(session) {}

// The streams' handlers capture this object, so both streams are cancelled before its members go.
APIPrompterAI::~APIPrompterAI() {
    if (task_) {
        task_->cancel();
    }
    if (warmUp_) {
        warmUp_->cancel();
    }
}

// Only a turn counts as busy; a warm-up runs in warmUp_ and leaves this false.
bool APIPrompterAI::busy() const {
    return !task_.isNull();
}

QString APIPrompterAI::name() const {
    return QStringLiteral("the AI");
}

platform::Result<std::optional<QString>, APIError> APIPrompterAI::text(const std::optional<QString>&,
                                                                       const QJsonObject&) const {
    return std::optional<QString>();
}

bool APIPrompterAI::isLast(const std::optional<QString>&, const QJsonObject&) const {
    return false;
}

QCoro::Task<platform::Outcome<AIFailure>> APIPrompterAI::start(QString rules, QString) {
    QPointer<APIPrompterAI> self(this);
    rules_ = rules;
    history_.clear();
    // Taken once, before the first attempt, so the logged time includes a refused attempt and its
    // repeat.
    const auto began = platform::Clock::shared().uptime();
    const Message warmUp{Message::Role::user, QStringLiteral("The call is starting. Reply only: ready"), {}};
    const auto logReady = [this, began](const QString& answer) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(platform::Clock::shared().uptime() - began);
        qCInfo(lcAI).noquote() << QStringLiteral("prompter: %1 %2 ready in %3 ms (%4 chars)")
                                      .arg(name(), model_)
                                      .arg(elapsed.count())
                                      .arg(characterCount(answer));
    };

    auto first = co_await complete(warmUp);
    // The object may be destroyed during the wait, so self is checked before any member is
    // touched, logReady included.
    if (!self) {
        co_return AIFailure(Cancelled{});
    }
    if (first.ok()) {
        logReady(first.value());
        co_return platform::Outcome<AIFailure>();
    }
    const auto* refused = std::get_if<APIError>(&first.error());
    // Only an HTTP 400 to a request that still had the speed settings earns a second attempt. A
    // 401, a time-out or a 400 with plain_ already set is returned as it came.
    if (!refused || refused->kind() != APIError::Kind::http || refused->status() != 400 || plain_) {
        co_return first.error();
    }
    qCInfo(lcAI).noquote() << QStringLiteral("prompter: %1 %2 refused the speed settings (%3); plain requests")
                                  .arg(name(), model_,
                                       KeyScrub::apply(refused->detail().value_or(QStringLiteral("400"))));
    // Nothing here sets plain_ back, so later turns and later starts leave the settings out too.
    // The history is cleared because the failed attempt left its user message there, and append()
    // would merge the repeat into it, doubling the prompt.
    plain_ = true;
    history_.clear();
    auto second = co_await complete(warmUp);
    if (!self) {
        co_return AIFailure(Cancelled{});
    }
    if (!second.ok()) {
        co_return second.error();
    }
    logReady(second.value());
    co_return platform::Outcome<AIFailure>();
}

// A turn still running is interrupted first, so its partial answer enters the history ahead of the
// new message. A picture that cannot be opened is skipped and the text goes out without it.
void APIPrompterAI::send(int turn, const QString& text, const QStringList& images) {
    if (task_) {
        interrupt();
    }
    QList<QByteArray> pictures;
    for (const QString& path : images) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            pictures.append(file.readAll());
        }
    }
    append(Message{Message::Role::user, text, pictures});
    // Set before run(), whose callbacks ignore everything that does not match turn_.
    turn_ = turn;
    partial_.clear();
    run(turn);
}

// Unlike interrupt(), this does not put the partial answer in the history. The user message of a
// stopped turn stays there unanswered, so the next one sent is merged into it.
void APIPrompterAI::stop() {
    if (task_) {
        task_->cancel();
    }
    task_.clear();
    turn_.reset();
    // A back-end that is stopped while it warms up does not become ready.
    if (warmUp_) {
        warmUp_->cancel();
    }
}

void APIPrompterAI::interrupt() {
    if (task_) {
        task_->cancel();
    }
    task_.clear();
    // With no text received yet nothing is added, and the next user message joins the unanswered
    // one: "A" and then "B" are sent as "A\nB".
    if (!partial_.isEmpty()) {
        history_.append(assistantMessage(partial_));
    }
    partial_.clear();
    turn_.reset();
}

// Thinning comes before merging, so it also reaches the message about to be extended. If the last
// user message is "look" with two images and "now" arrives with one, the result is "look\n[screen
// shown earlier]\nnow" with only the new image. A message without images leaves the earlier ones
// alone.
void APIPrompterAI::append(Message message) {
    if (message.role == Message::Role::user && !message.images.isEmpty()) {
        for (Message& earlier : history_) {
            if (!earlier.images.isEmpty()) {
                earlier.images.clear();
                earlier.text += QStringLiteral("\n[screen shown earlier]");
            }
        }
    }
    if (history_.isEmpty() || history_.last().role != message.role) {
        history_.append(std::move(message));
        return;
    }
    Message& last = history_.last();
    last.text += u'\n' + message.text;
    last.images += message.images;
}

void APIPrompterAI::run(int turn) {
    task_ = openStream(
        request(), turnTimeout,
        [this, turn](const QString& piece) {
            if (turn_ != turn) {
                return;
            }
            partial_ += piece;
            // The handler gets the whole answer so far, not just the new piece. It is called
            // through a copy, so it may replace onText while it runs.
            if (const TurnHandler handler = onText) {
                handler(turn, partial_);
            }
        },
        [this, turn](const platform::Outcome<AIFailure>& outcome) {
            if (turn_ != turn) {
                return;
            }
            // The turn is closed before any handler is called, so a handler can send the next turn
            // without send() taking this one for still running.
            task_.clear();
            turn_.reset();
            if (!outcome.ok()) {
                // A failed turn leaves no partial answer behind, but its user message stays in the
                // history.
                partial_.clear();
                if (const FailHandler handler = onFail) {
                    handler(say(outcome.error(), name()));
                }
                return;
            }
            const QString answer = partial_.isEmpty() ? noAnswer : partial_;
            history_.append(assistantMessage(answer));
            partial_.clear();
            if (const TurnHandler handler = onDone) {
                handler(turn, answer);
            }
        });
}

// Gathers the text in its own buffer and leaves turn_ and partial_ alone, so a warm-up never
// reaches onText, onDone or onFail. On failure the message stays in the history, and the caller
// has to clear it before trying again.
QCoro::Task<platform::Result<QString, AIFailure>> APIPrompterAI::complete(Message message) {
    QPointer<APIPrompterAI> self(this);
    append(std::move(message));
    auto text = std::make_shared<QString>();
    const Completion<platform::Outcome<AIFailure>> ended;
    QPointer<EventStream> stream = openStream(
        request(), warmUpTimeout, [text](const QString& piece) { *text += piece; },
        [ended](const platform::Outcome<AIFailure>& outcome) { ended.complete(outcome); });
    // Kept so that stop() and the destructor can cancel a warm-up in progress.
    warmUp_ = stream;
    // A cancelled stream calls no handler; it only says that it has ended.
    QObject::connect(stream, &EventStream::ended, [ended] { ended.complete(AIFailure(Cancelled{})); });
    const platform::Outcome<AIFailure> outcome = co_await ended.wait();
    if (!self) {
        co_return AIFailure(Cancelled{});
    }
    if (!outcome.ok()) {
        co_return outcome.error();
    }
    history_.append(assistantMessage(text->isEmpty() ? noAnswer : *text));
    // Returns the text as received: an empty answer is logged as 0 characters although the history
    // holds the dash.
    co_return *text;
}

QPointer<EventStream> APIPrompterAI::openStream(HTTPRequest request, std::chrono::milliseconds idleLimit,
                                                std::function<void(const QString&)> piece,
                                                std::function<void(const platform::Outcome<AIFailure>&)> end) {
    EventStream::Handlers handlers;
    handlers.idleLimit = idleLimit;
    handlers.read = [this](const std::optional<QString>& event, const QJsonObject& data) { return text(event, data); };
    handlers.isLast = [this](const std::optional<QString>& event, const QJsonObject& data) {
        return isLast(event, data);
    };
    handlers.piece = std::move(piece);
    handlers.end = std::move(end);
    return EventStream::open(session_, request.request, request.body, std::move(handlers));
}

bool APIPrompterAI::badKey(const AIFailure& failure) {
    return refusedKey(failure);
}

QString APIPrompterAI::say(const AIFailure& failure, const QString& name) {
    return sentence(failure, name);
}
