#include "Cuewell/ai/AIFailure.h"

namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

QString describe(const AIFailure& failure) {
    return std::visit(
        Overloaded{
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
                return QString();
            },
            [](const NetworkFailure& error) { return error.description; },
            [](const LaunchFailure& error) { return error.description; },
            [](const Cancelled&) { return QStringLiteral("the request was cancelled"); },
        },
        failure);
}
