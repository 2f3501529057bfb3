/*
 * Puts a failure into words at three lengths: describe() gives a bare phrase, sentence() a full
 * explanation with advice, shortSentence() a brief status. Each goes by the variant's alternative
 * and, for an APIError, by its kind and HTTP status. Both user-facing functions ask refusedKey()
 * before they judge a status, so a bad key isn't reported as a general refusal. In sentence() the
 * order of the tests carries meaning, as narrow cases stand before the wide ones that would also
 * match, and describe() supplies the ending for what no test took.
 */
#include "Cuewell/ai/AIFailure.h"

#include "Cuewell/ai/ProviderSaid.h"
#include "Platform/result/Overloaded.h"

namespace {

// The sentence as a whole, with its full stop.
QString withFullStop(QString text) {
    // Trimmed first, so a trailing space can't hide the mark: "Try again " becomes "Try again.",
    // "Ready?" stays, and empty text stays empty rather than becoming a lone stop.
    text = text.trimmed();
    if (!text.isEmpty() && !text.endsWith(u'.') && !text.endsWith(u'?') && !text.endsWith(u'!') &&
        !text.endsWith(u'…')) {
        text += u'.';
    }
    return text;
}

// Overloaded (529) and unavailable (503) say that the provider has no
// room just now, whatever the key.
bool overloaded(int status) {
    return status == 529 || status == 503;
}

}  // namespace

QString describe(const AIFailure& failure) {
    // There is one lambda for each alternative and no catch-all, so a new alternative in AIFailure
    // won't compile until it has its words here and in shortSentence().
    return std::visit(
        platform::Overloaded{
            [](const PrompterAIError& error) { return error.errorDescription(); },
            [](const APIError& error) {
                switch (error.kind()) {
                case APIError::Kind::http:
                    return QStringLiteral("the server answered with status %1").arg(error.status());
                case APIError::Kind::unreachable:
                    return QStringLiteral("the answer was not an HTTP response");
                case APIError::Kind::refused:
                    return QStringLiteral("the answer was declined");
                case APIError::Kind::cutOff:
                    return QStringLiteral("the answer was cut off: %1").arg(error.detail().value_or(QString()));
                case APIError::Kind::notAnAnswer:
                    return QStringLiteral("the server sent %1 instead of an answer")
                        .arg(error.detail().value_or(QString()));
                }
                // Reached only by a kind that has no case above.
                return QString();
            },
            [](const NetworkFailure& error) { return error.description; },
            [](const LaunchFailure& error) { return error.description; },
            [](const Cancelled&) { return QStringLiteral("the request was cancelled"); },
        },
        failure);
}

bool refusedKey(const AIFailure& failure) {
    const auto* error = std::get_if<APIError>(&failure);
    // The status is meaningful for the http kind alone; the other factories set it to 0.
    if (!error || error->kind() != APIError::Kind::http) {
        return false;
    }
    if (error->status() == 401) {
        return true;
    }
    // These statuses have many causes, so the provider's text must name the key. A 400 with "API
    // key not valid" counts as refused; a 400 with "Bad request", or a 403 without any text,
    // doesn't.
    if (error->status() == 400 || error->status() == 403) {
        return error->detail() && error->detail()->toLower().contains(QLatin1String("api key"));
    }
    return false;
}

QString sentence(const AIFailure& failure, const QString& name) {
    // Comes first because a refused key can arrive as 400, 401 or 403, and the status tests below
    // would word it as something else.
    if (refusedKey(failure)) {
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
            // "text/html" becomes "a web page" and an empty type "something without a type"; any
            // other type, such as "application/xml", is shown as it is.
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
                // Text of which shown() leaves nothing counts as no detail, so the sentence
                // doesn't end in a bare colon.
                if (QString shown = ProviderSaid::shown(*error->detail()); !shown.isEmpty()) {
                    detail = std::move(shown);
                }
            }
            const QString colonDetail = detail ? QStringLiteral(": ") + *detail : QString();
            // The search below uses the provider's unaltered text, so its result doesn't depend on
            // what shown() makes of it.
            const std::optional<QString>& said = error->detail();
            // Has to stand before the plain 429 test, which would otherwise take an exhausted
            // account for a passing limit.
            if ((status == 400 || status == 402 || status == 429) && said) {
                const QString lower = said->toLower();
                const bool aboutMoney = lower.contains(QLatin1String("credit")) ||
                                        lower.contains(QLatin1String("quota")) ||
                                        lower.contains(QLatin1String("billing"));
                // A quota counted per minute is a rate limit, not a lack of money. A 429 with
                // "Quota exceeded: requests_per_minute" contains "quota" but is let through here
                // and ends in the advice to try again in a minute.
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
            // A 403 whose text names the API key never gets this far, as refusedKey() has already
            // taken it.
            if (status == 403) {
                return name + QStringLiteral(" doesn't allow this key to do that") + colonDetail + u'.';
            }
            if (status == 404) {
                return name + QStringLiteral(" doesn't know this model") + colonDetail +
                       QStringLiteral(". Pick another in Settings \u2192 AI.");
            }
            // What is left is split at 500: status 422 with the detail "Bad input" gives " said no
            // (422): Bad input." after the name, and 500 without detail gives " is having trouble
            // (500)."
            return name + (status < 500 ? QStringLiteral(" said no (") : QStringLiteral(" is having trouble (")) +
                   QString::number(status) + u')' + colonDetail + u'.';
        }
    }
    // Everything but an APIError comes here, and so does an APIError of the unreachable kind,
    // which has no branch above.
    if (const auto* network = std::get_if<NetworkFailure>(&failure); network && network->offline) {
        return QStringLiteral("No internet connection.");
    }
    // For the unreachable kind this reads "couldn't be reached: the answer was not an HTTP
    // response" after the name.
    return name + QStringLiteral(" couldn't be reached: ") + describe(failure);
}

// A PrompterAIError brings its own words and leaves who unused; the other alternatives get a fixed
// sentence that starts with who, except when the machine is offline.
QString shortSentence(const AIFailure& failure, const QString& who) {
    return std::visit(platform::Overloaded{
                          [](const PrompterAIError& error) { return withFullStop(error.errorDescription()); },
                          [&](const APIError& error) {
                              switch (error.kind()) {
                              case APIError::Kind::http:
                                  // Asked before the status tests, since a refused key may come as
                                  // a 400 or 403 that would otherwise read "said no".
                                  if (refusedKey(failure)) {
                                      return who + QStringLiteral(" refused the key.");
                                  }
                                  // Without this test 503 and 529 would fall to the last return
                                  // and read as "having trouble".
                                  if (overloaded(error.status())) {
                                      return who + QStringLiteral(" is overloaded right now.");
                                  }
                                  if (error.status() == 429) {
                                      return who + QStringLiteral(" is at its limit for this key right now.");
                                  }
                                  if (error.status() == 404) {
                                      return who + QStringLiteral(" doesn't know this model.");
                                  }
                                  if (error.status() >= 300 && error.status() < 400) {
                                      return who +
                                             QStringLiteral(" couldn't be reached: the request was sent elsewhere.");
                                  }
                                  // arg() applies to the text in parentheses only, so a "%1"
                                  // inside who is left alone. 402 gives " said no (402)." and 500
                                  // gives " is having trouble (500)."
                                  return who + (error.status() < 500 ? QStringLiteral(" said no (%1).")
                                                                     : QStringLiteral(" is having "
                                                                                      "trouble (%1)."))
                                                   .arg(error.status());
                              // The short form doesn't tell these two apart; sentence() does.
                              case APIError::Kind::unreachable:
                              case APIError::Kind::notAnAnswer:
                                  return who + QStringLiteral(" couldn't be reached.");
                              case APIError::Kind::refused:
                                  return who + QStringLiteral(" declined to answer.");
                              case APIError::Kind::cutOff:
                                  return who + QStringLiteral("'s answer was cut off.");
                              }
                              return who + QStringLiteral(" couldn't be reached.");
                          },
                          [&](const NetworkFailure& error) {
                              return error.offline ? QStringLiteral("No internet connection.")
                                                   : who + QStringLiteral(" couldn't be reached.");
                          },
                          [&](const LaunchFailure&) { return who + QStringLiteral(" couldn't be started."); },
                          [&](const Cancelled&) { return who + QStringLiteral(" was stopped before it started."); },
                      },
                      failure);
}
