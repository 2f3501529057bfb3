#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

// In what state a view's data is: the cases of ViewState, in their declared
// order.
enum class ViewStateCase {
    empty,
    loaded,
    stale,
    offline,
    denied,
    error,
    partial,
    loading
};

// A view's data together with its state: nothing to show and why, loaded,
// possibly out of date, unreachable with the last known value, refused,
// failed, partly loaded or still loading. Each case holds only its own
// payload; a state is built whole and replaced whole.
template <typename Value>
class ViewState {
public:
    struct Empty {
        QString text;
    };
    struct Loaded {
        Value value;
    };
    struct Stale {
        Value value;
        QDateTime lastUpdated;
    };
    struct Offline {
        std::optional<Value> value;
        std::optional<QDateTime> lastUpdated;
    };
    struct Denied {
        QString text;
    };
    struct Error {
        QString text;
        bool retryable = false;
    };
    struct Partial {
        Value value;
        QStringList missing;
    };
    struct Loading {};
    // In the order of ViewStateCase.
    using Cases = std::variant<Empty, Loaded, Stale, Offline, Denied, Error, Partial, Loading>;

    static ViewState empty(QString text) { return ViewState(Empty{std::move(text)}); }
    static ViewState loaded(Value value) { return ViewState(Loaded{std::move(value)}); }
    static ViewState stale(Value value, QDateTime lastUpdated) {
        return ViewState(Stale{std::move(value), std::move(lastUpdated)});
    }
    static ViewState offline(std::optional<Value> value, std::optional<QDateTime> lastUpdated) {
        return ViewState(Offline{std::move(value), std::move(lastUpdated)});
    }
    static ViewState denied(QString text) { return ViewState(Denied{std::move(text)}); }
    static ViewState error(QString text, bool retryable) { return ViewState(Error{std::move(text), retryable}); }
    static ViewState partial(Value value, QStringList missing) {
        return ViewState(Partial{std::move(value), std::move(missing)});
    }
    static ViewState loading() { return ViewState(Loading{}); }

    ViewStateCase kind() const { return static_cast<ViewStateCase>(cases_.index()); }
    const Cases& cases() const { return cases_; }

    // The value the state carries: that of loaded, stale and partial, the
    // one offline holds if it holds one, none for the other cases.
    std::optional<Value> value() const {
        if (const auto* loaded = std::get_if<Loaded>(&cases_)) {
            return loaded->value;
        }
        if (const auto* stale = std::get_if<Stale>(&cases_)) {
            return stale->value;
        }
        if (const auto* partial = std::get_if<Partial>(&cases_)) {
            return partial->value;
        }
        if (const auto* offline = std::get_if<Offline>(&cases_)) {
            return offline->value;
        }
        return std::nullopt;
    }

    // When the value was last brought up to date (stale, and offline when it
    // knows); none otherwise.
    std::optional<QDateTime> lastUpdated() const {
        if (const auto* stale = std::get_if<Stale>(&cases_)) {
            return stale->lastUpdated;
        }
        if (const auto* offline = std::get_if<Offline>(&cases_)) {
            return offline->lastUpdated;
        }
        return std::nullopt;
    }

    // What the user is told: why there is nothing (empty), why access is
    // refused (denied) or what failed (error); empty for the other cases.
    QString text() const {
        if (const auto* empty = std::get_if<Empty>(&cases_)) {
            return empty->text;
        }
        if (const auto* denied = std::get_if<Denied>(&cases_)) {
            return denied->text;
        }
        if (const auto* error = std::get_if<Error>(&cases_)) {
            return error->text;
        }
        return {};
    }

    // Whether trying again can help a failed load; false for every other case.
    bool retryable() const {
        const auto* error = std::get_if<Error>(&cases_);
        return error != nullptr && error->retryable;
    }

    // The parts a partial load lacks; none for every other case.
    QStringList missing() const {
        const auto* partial = std::get_if<Partial>(&cases_);
        return partial != nullptr ? partial->missing : QStringList();
    }

private:
    explicit ViewState(Cases cases) : cases_(std::move(cases)) {}

    Cases cases_;
};
