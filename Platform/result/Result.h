#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace platform {

// The failure side of a Result: a sentence a person can read.
struct Failure {
    QString message;
    bool operator==(const Failure&) const = default;
};

// An expected value or the reason it could not be had. Expected failures are
// returned, never thrown across the event loop.
template <typename T, typename E = Failure>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const E& error() const { return std::get<1>(state_); }

    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }

    bool operator==(const Result&) const = default;

private:
    std::variant<T, E> state_;
};

// A result that carries no value, only success or a failure.
template <typename E = Failure>
class [[nodiscard]] Outcome {
public:
    Outcome() = default;
    Outcome(E error) : error_(std::move(error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const E& error() const { return error_; }

    bool operator==(const Outcome&) const = default;

private:
    E error_{};
    bool failed_ = false;
};

inline Failure fail(QString message) {
    return Failure{std::move(message)};
}

}  // namespace platform
