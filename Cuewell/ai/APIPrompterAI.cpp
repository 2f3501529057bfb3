#include "Cuewell/ai/APIPrompterAI.h"

#include "Cuewell/ai/AILogging.h"
#include "Cuewell/ai/Completion.h"
#include "Cuewell/ai/KeyScrub.h"
#include "Cuewell/ai/ProviderSaid.h"
#include "Platform/clock/Clock.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTextBoundaryFinder>

namespace {

const QString noAnswer = QStringLiteral("\u2014");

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

APIPrompterAI::~APIPrompterAI() {
    if (task_) {
        task_->cancel();
    }
    if (warmUp_) {
        warmUp_->cancel();
    }
}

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
    if (!self) {
        co_return AIFailure(Cancelled{});
    }
    if (first.ok()) {
        logReady(first.value());
        co_return platform::Outcome<AIFailure>();
    }
    const auto* refused = std::get_if<APIError>(&first.error());
    if (!refused || refused->kind() != APIError::Kind::http || refused->status() != 400 || plain_) {
        co_return first.error();
    }
    qCInfo(lcAI).noquote() << QStringLiteral("prompter: %1 %2 refused the speed settings (%3); plain requests")
                                  .arg(name(), model_,
                                       KeyScrub::apply(refused->detail().value_or(QStringLiteral("400"))));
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
    turn_ = turn;
    partial_.clear();
    run(turn);
}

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
    if (!partial_.isEmpty()) {
        history_.append(assistantMessage(partial_));
    }
    partial_.clear();
    turn_.reset();
}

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
            if (const TurnHandler handler = onText) {
                handler(turn, partial_);
            }
        },
        [this, turn](const platform::Outcome<AIFailure>& outcome) {
            if (turn_ != turn) {
                return;
            }
            task_.clear();
            turn_.reset();
            if (!outcome.ok()) {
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

QCoro::Task<platform::Result<QString, AIFailure>> APIPrompterAI::complete(Message message) {
    QPointer<APIPrompterAI> self(this);
    append(std::move(message));
    auto text = std::make_shared<QString>();
    const Completion<platform::Outcome<AIFailure>> ended;
    QPointer<EventStream> stream = openStream(
        request(), warmUpTimeout, [text](const QString& piece) { *text += piece; },
        [ended](const platform::Outcome<AIFailure>& outcome) { ended.complete(outcome); });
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
    const auto* error = std::get_if<APIError>(&failure);
    if (!error || error->kind() != APIError::Kind::http) {
        return false;
    }
    if (error->status() == 401) {
        return true;
    }
    if (error->status() == 400 || error->status() == 403) {
        return error->detail() && error->detail()->toLower().contains(QLatin1String("api key"));
    }
    return false;
}

QString APIPrompterAI::say(const AIFailure& failure, const QString& name) {
    if (badKey(failure)) {
        return name + QStringLiteral(" refused this key. Copy it again, or make a new one.");
    }
    if (const auto* error = std::get_if<APIError>(&failure)) {
        if (error->kind() == APIError::Kind::refused) {
            return name + QStringLiteral(" declined to answer this one.");
        }
        if (error->kind() == APIError::Kind::cutOff) {
            return name + QStringLiteral("'s answer was cut off: ") +
                   ProviderSaid::shown(error->detail().value_or(QString())) + u'.';
        }
        if (error->kind() == APIError::Kind::notAnAnswer) {
            const QString type = error->detail().value_or(QString());
            const QString what = type == QLatin1String("text/html") ? QStringLiteral("a web page")
                                 : type.isEmpty()                   ? QStringLiteral("something without a type")
                                                                    : type;
            return name + QStringLiteral(" couldn't be reached: got ") + what +
                   QStringLiteral(" instead of an answer: is a proxy or sign-in page in the way?");
        }
        if (error->kind() == APIError::Kind::http) {
            const int status = error->status();
            // The provider's own words, as any view may show them.
            std::optional<QString> detail;
            if (error->detail()) {
                if (QString shown = ProviderSaid::shown(*error->detail()); !shown.isEmpty()) {
                    detail = std::move(shown);
                }
            }
            const QString colonDetail = detail ? QStringLiteral(": ") + *detail : QString();
            const std::optional<QString>& said = error->detail();
            if ((status == 400 || status == 402 || status == 429) && said) {
                const QString lower = said->toLower();
                const bool aboutMoney = lower.contains(QLatin1String("credit")) ||
                                        lower.contains(QLatin1String("quota")) ||
                                        lower.contains(QLatin1String("billing"));
                if (aboutMoney && !said->contains(QLatin1String("per_minute"))) {
                    return QStringLiteral("The key works, but the account has no credit left or reached its limit. "
                                          "Look at billing on ") +
                           name + QStringLiteral("'s key page.");
                }
            }
            if (status >= 300 && status < 400) {
                return name + QStringLiteral(" sent the request to another address (") + QString::number(status) +
                       QStringLiteral("), so the key wasn't sent on. Is a proxy or sign-in page in the way?");
            }
            if (status == 429) {
                return name + QStringLiteral(" is at its limit for this key right now. Try again in a minute, or "
                                             "check the account's credit.");
            }
            if (status == 403) {
                return name + QStringLiteral(" doesn't allow this key to do that") + colonDetail + u'.';
            }
            if (status == 404) {
                return name + QStringLiteral(" doesn't know this model") + colonDetail +
                       QStringLiteral(". Pick another in Settings \u2192 AI.");
            }
            return name + (status < 500 ? QStringLiteral(" said no (") : QStringLiteral(" is having trouble (")) +
                   QString::number(status) + u')' + colonDetail + u'.';
        }
    }
    if (const auto* network = std::get_if<NetworkFailure>(&failure); network && network->offline) {
        return QStringLiteral("No internet connection.");
    }
    return name + QStringLiteral(" couldn't be reached: ") + describe(failure);
}
