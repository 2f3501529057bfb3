#pragma once

#include "HelvaneKit/connect/ViewState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// What the state container draws for one view state: a spinner row, a
// notice (glyph, title, message), a banner line above the content, the
// content itself, and a retry button, each with its text and tint.
struct StateContainerLook {
    // The palette colour a notice glyph or a banner dot takes.
    enum class Tint {
        secondary,
        warning,
        error
    };

    bool showsSpinner = false;
    QString spinnerText;
    QString spinnerLabel;

    bool showsBanner = false;
    QString bannerText;
    Tint bannerTint = Tint::secondary;

    bool showsNotice = false;
    QString noticeGlyph;
    QString noticeTitle;
    QString noticeMessage;
    Tint noticeTint = Tint::secondary;

    bool showsContent = false;
    bool showsRetry = false;
    QString retryTitle;

    // The state's arrangement; `hasRetry` says whether the caller gave a
    // retry action.
    static StateContainerLook of(ViewStateCase kind, bool hasValue, const std::optional<QDateTime>& lastUpdated,
                                 const QString& text, bool retryable, const QStringList& missing, bool hasRetry);
    // A moment's time of day in the user's locale, short form.
    static QString timeOfDay(const QDateTime& moment);

    bool operator==(const StateContainerLook&) const = default;
};

template <typename Value>
StateContainerLook describe(const ViewState<Value>& state, bool hasRetry) {
    return StateContainerLook::of(state.kind(), state.value().has_value(), state.lastUpdated(), state.text(),
                                  state.retryable(), state.missing(), hasRetry);
}
