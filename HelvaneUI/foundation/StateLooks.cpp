/*
 * Carries a state from QML to a look and back as a plain map. The incoming map becomes a typed
 * view state, the shared free function picks the arrangement, and the result is flattened under
 * string keys. Tints leave here as actual colours, so the QML side needs no knowledge of the enum.
 */
#include "HelvaneUI/foundation/StateLooks.h"

#include "HelvaneUI/foundation/ViewStateVariant.h"

QColor StateLooks::tint(StateContainerLook::Tint tint, const Palette& palette) {
    switch (tint) {
    case StateContainerLook::Tint::warning:
        return palette.warning;
    case StateContainerLook::Tint::error:
        return palette.error;
    case StateContainerLook::Tint::secondary:
        // Leaves the switch for the shared return below, which also serves a value outside the
        // enum.
        break;
    }
    return palette.secondary;
}

QVariantMap StateLooks::describe(const QVariantMap& state, bool hasRetry, const Palette& palette) {
    const ViewState<QVariant> viewState = viewstatevariant::fromVariant(state);
    // The leading `::` is required, because the member of the same name hides the free template
    // inside this class.
    const StateContainerLook look = ::describe(viewState, hasRetry);
    // Every key is present in every state, and a state without a value gives an invalid QVariant
    // under "value".
    return {{QStringLiteral("showsSpinner"), look.showsSpinner},
            {QStringLiteral("spinnerText"), look.spinnerText},
            {QStringLiteral("spinnerLabel"), look.spinnerLabel},
            {QStringLiteral("showsBanner"), look.showsBanner},
            {QStringLiteral("bannerText"), look.bannerText},
            {QStringLiteral("bannerTint"), tint(look.bannerTint, palette)},
            {QStringLiteral("showsNotice"), look.showsNotice},
            {QStringLiteral("noticeGlyph"), look.noticeGlyph},
            {QStringLiteral("noticeTitle"), look.noticeTitle},
            {QStringLiteral("noticeMessage"), look.noticeMessage},
            {QStringLiteral("noticeTint"), tint(look.noticeTint, palette)},
            {QStringLiteral("showsContent"), look.showsContent},
            {QStringLiteral("showsRetry"), look.showsRetry},
            {QStringLiteral("retryTitle"), look.retryTitle},
            {QStringLiteral("value"), viewState.value().value_or(QVariant())}};
}
