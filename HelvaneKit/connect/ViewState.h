#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// In what state a view's data is. The cases, in their declared order; each
// reads only the fields its constructor sets.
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

// A view's data together with its state: nothing yet and why, loaded, known
// to be old, offline with what was cached, refused, failed, partly loaded or
// still loading.
template <typename Value>
struct ViewState {
    ViewStateCase kind = ViewStateCase::loading;
    std::optional<Value> value;
    std::optional<QDateTime> lastUpdated;
    // Why there is nothing (empty), why access is refused (denied), or the
    // user-facing message (error).
    QString text;
    bool retryable = false;
    QStringList missing;

    static ViewState empty(QString why) {
        return with(ViewStateCase::empty, [&](ViewState& s) { s.text = why; });
    }
    static ViewState loaded(Value value) {
        return with(ViewStateCase::loaded, [&](ViewState& s) { s.value = std::move(value); });
    }
    static ViewState stale(Value value, QDateTime lastUpdated) {
        return with(ViewStateCase::stale, [&](ViewState& s) {
            s.value = std::move(value);
            s.lastUpdated = std::move(lastUpdated);
        });
    }
    static ViewState offline(std::optional<Value> value, std::optional<QDateTime> lastUpdated) {
        return with(ViewStateCase::offline, [&](ViewState& s) {
            s.value = std::move(value);
            s.lastUpdated = std::move(lastUpdated);
        });
    }
    static ViewState denied(QString why) {
        return with(ViewStateCase::denied, [&](ViewState& s) { s.text = why; });
    }
    static ViewState error(QString message, bool retryable) {
        return with(ViewStateCase::error, [&](ViewState& s) {
            s.text = std::move(message);
            s.retryable = retryable;
        });
    }
    static ViewState partial(Value value, QStringList missing) {
        return with(ViewStateCase::partial, [&](ViewState& s) {
            s.value = std::move(value);
            s.missing = std::move(missing);
        });
    }
    static ViewState loading() { return ViewState(); }

    bool operator==(const ViewState&) const = default;

private:
    template <typename Fill>
    static ViewState with(ViewStateCase kind, Fill fill) {
        ViewState state;
        state.kind = kind;
        fill(state);
        return state;
    }
};
