#pragma once

#include <QString>

#include <optional>

// The error of the API-key clients: the server answered with a status other
// than 200 (or a streamed event reported one), the answer was not HTTP, the
// provider declined to answer, the answer was cut off before its end, or
// something other than an answer came back with a 200 (a proxy's or a
// sign-in page). The detail of cutOff says why, that of notAnAnswer the
// media type that came.
class APIError {
public:
    enum class Kind {
        http,
        unreachable,
        refused,
        cutOff,
        notAnAnswer
    };

    static APIError http(int status, std::optional<QString> detail = std::nullopt);
    static APIError unreachable();
    static APIError refused();
    static APIError cutOff(QString why);
    static APIError notAnAnswer(QString mediaType);

    Kind kind() const { return kind_; }
    int status() const { return status_; }
    const std::optional<QString>& detail() const { return detail_; }

    // The provider's own error message in an answer body: the "message" of
    // an "error" object, an "error" string, a top-level "message", or for a
    // body that is not a JSON object its first 200 characters.
    static std::optional<QString> message(const QString& body);

    bool operator==(const APIError&) const = default;

private:
    APIError(Kind kind, int status, std::optional<QString> detail)
        : kind_(kind), status_(status), detail_(std::move(detail)) {}

    Kind kind_;
    int status_;
    std::optional<QString> detail_;
};
