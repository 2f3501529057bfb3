/*
 * Decides which parts of the state container are visible for a view state, and with what text and
 * tint. Each case begins with a look that has everything switched off and turns on only what it
 * needs. Full replacements of the content come from `notice`, while `addBanner` adds to a look
 * already begun. That split lets a banner sit over content or over a notice.
 */
#include "HelvaneUI/foundation/StateContainerLook.h"

#include "HelvaneUI/foundation/ClockTime.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Builds a fresh look, so content, banner, spinner and retry stay off unless the caller sets them
// afterwards.
StateContainerLook notice(const QString& glyph, const QString& title, const QString& message,
                          StateContainerLook::Tint tint) {
    StateContainerLook look;
    look.showsNotice = true;
    look.noticeGlyph = glyph;
    look.noticeTitle = title;
    look.noticeMessage = message;
    look.noticeTint = tint;
    return look;
}

// Changes only the banner fields of the look passed in, so it must run after the look is assigned,
// not before.
void addBanner(StateContainerLook& look, const QString& text, StateContainerLook::Tint tint) {
    look.showsBanner = true;
    look.bannerText = text;
    look.bannerTint = tint;
}

}  // namespace

StateContainerLook StateContainerLook::of(ViewStateCase kind, bool hasValue,
                                          const std::optional<QDateTime>& lastUpdated, const QString& text,
                                          bool retryable, const QStringList& missing, bool hasRetry) {
    using enum Tint;
    switch (kind) {
    case ViewStateCase::loading: {
        StateContainerLook look;
        look.showsSpinner = true;
        look.spinnerText = QCoreApplication::translate("StateContainer", "Loading…");
        look.spinnerLabel = QCoreApplication::translate("StateContainer", "Loading");
        return look;
    }
    case ViewStateCase::empty:
        return notice(QStringLiteral("\u25CB"), QStringLiteral("Nothing here yet"), text, secondary);
    case ViewStateCase::loaded: {
        StateContainerLook look;
        look.showsContent = true;
        return look;
    }
    case ViewStateCase::stale: {
        StateContainerLook look;
        look.showsContent = true;
        // A stale state that carries no time hands `timeOfDay` a null QDateTime instead of reading
        // an empty optional.
        addBanner(look,
                  QStringLiteral("Last updated ") + timeOfDay(lastUpdated.value_or(QDateTime())) +
                      QStringLiteral(" \u00B7 may be out of date"),
                  warning);
        return look;
    }
    case ViewStateCase::offline: {
        // Offline is the one case that can pair a notice with a banner. With a value held, the
        // content stays visible under the banner; with none, the notice takes its place and the
        // banner still shows.
        StateContainerLook look = hasValue ? StateContainerLook()
                                           : notice(QStringLiteral("\u25CC"), QStringLiteral("You're offline"),
                                                    QStringLiteral("Messages stay queued on this device and send "
                                                                   "when the connection returns."),
                                                    secondary);
        look.showsContent = hasValue;
        // The wording depends on the sync time alone, not on `hasValue`, so a state with a time
        // but no value still reports when it last synced.
        addBanner(look,
                  lastUpdated ? QStringLiteral("Offline \u00B7 last synced ") + timeOfDay(*lastUpdated)
                              : QStringLiteral("Offline \u00B7 Connect unreachable"),
                  secondary);
        return look;
    }
    case ViewStateCase::denied:
        return notice(QStringLiteral("\u2298"), QStringLiteral("No access"), text, warning);
    case ViewStateCase::error: {
        StateContainerLook look = notice(QStringLiteral("!"), QStringLiteral("Something went wrong"), text, error);
        // Both conditions are needed: a retryable error whose caller gave no action would
        // otherwise show a button with nothing behind it.
        look.showsRetry = retryable && hasRetry;
        // The title stays empty while the button is hidden, so two looks without a button do not
        // differ in the defaulted comparison.
        look.retryTitle = look.showsRetry ? QCoreApplication::translate("StateContainer", "Try again") : QString();
        return look;
    }
    case ViewStateCase::partial: {
        StateContainerLook look;
        look.showsContent = true;
        // With "a" and "b" missing, the text ends in "unavailable: a, b".
        addBanner(look, QStringLiteral("Partially loaded \u00B7 unavailable: ") + missing.join(QStringLiteral(", ")),
                  warning);
        return look;
    }
    }
    // Reached only by a value that matches none of the cases; it gives a look that draws nothing.
    return {};
}

QString StateContainerLook::timeOfDay(const QDateTime& moment) {
    return clockTime(moment, QLocale());
}
