/*
 * Flattens a row and its badges into maps that QML can read, resolving colours against the palette
 * passed in. The words and flags come from ResultRowLook and ResultBadgesLook; this code adds
 * fonts, colours, symbols and measures. It keeps no state, so a new time or palette shows only
 * when the caller asks again.
 */
#include "ResultSurfaceLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/results/ResultBadgesLook.h"
#include "HelvaneUI/results/ResultRowLook.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

double ResultSurfaceLooks::badgeSpacing() {
    return ResultBadgesLook::spacing;
}

// Keeps the order ResultBadgesLook gives. Each tint is resolved here against the palette, so the
// list goes stale when the palette changes, and a pill without help gets an empty string.
QVariantList ResultSurfaceLooks::badges(const ResultRowValue& row, const Palette& palette) {
    QVariantList pills;
    for (const ResultBadgesLook::Pill& pill : ResultBadgesLook::of(row.row().record())) {
        pills << QVariantMap{{u"text"_s, pill.text},
                             {u"symbol"_s, pill.symbol},
                             {u"color"_s, colourIn(palette, pill.tint)},
                             {u"help"_s, pill.help.value_or(QString())}};
    }
    return pills;
}

QVariantMap ResultSurfaceLooks::row(const ResultRowValue& row, const QString& projectName, const QDateTime& now,
                                    bool showProject, const Palette& palette) {
    // The age text is fixed at this point from now; a caller that wants it to advance calls again
    // with a later time.
    const ResultRowLook look = ResultRowLook::of(row.row(), projectName, now, showProject);
    // Refers into the caller's row, which outlives this call; the map below receives its own copy
    // through fromValue.
    const std::optional<ResultContent>& content = row.row().content();
    // Missing content is passed as an invalid QVariant, which QML sees as undefined. Unread state
    // and missing content style the title independently: unread sets the weight and turns the time
    // blue, while missing content sets the dimmer colour. An unread row without content therefore
    // has a demi-bold title in the secondary colour.
    return {{u"content"_s, content ? QVariant::fromValue(*content) : QVariant()},
            {u"kind"_s, row.row().record().kind},
            {u"thumbHue"_s, ResultRowLook::thumbHue()},
            {u"thumbSize"_s, ResultRowLook::thumbSize},
            {u"spacing"_s, ResultRowLook::spacing},
            {u"lineSpacing"_s, ResultRowLook::lineSpacing},
            {u"metaSpacing"_s, ResultRowLook::metaSpacing},
            {u"metaFont"_s, Fonts::font(ResultRowLook::metaSize)},
            {u"hasProject"_s, look.project.has_value()},
            {u"project"_s, look.project.value_or(QString())},
            {u"projectColor"_s, palette.secondary},
            {u"group"_s, look.group},
            {u"mutedColor"_s, palette.muted},
            {u"inSeries"_s, look.inSeries},
            {u"seriesSymbol"_s, symbolName("arrow.triangle.2.circlepath")},
            {u"pinned"_s, look.pinned},
            {u"pinSymbol"_s, symbolName("pin.fill")},
            {u"symbolSize"_s, ResultRowLook::metaSize},
            {u"timeGap"_s, ResultRowLook::timeGap},
            {u"time"_s, look.time},
            {u"timeFont"_s, Fonts::tabular(ResultRowLook::metaSize)},
            {u"timeColor"_s, look.unread ? ResultRowLook::unreadColour() : palette.muted},
            {u"unread"_s, look.unread},
            {u"unreadDot"_s, ResultRowLook::unreadDot},
            {u"unreadColor"_s, ResultRowLook::unreadColour()},
            {u"title"_s, look.title},
            {u"titleFont"_s, Fonts::font(ResultRowLook::titleSize, look.unread ? QFont::DemiBold : QFont::Normal)},
            {u"titleColor"_s, look.hasContent ? palette.primary : palette.secondary},
            {u"hasSummary"_s, look.summary.has_value()},
            {u"summary"_s, look.summary.value_or(QString())},
            {u"summaryFont"_s, Fonts::font(ResultRowLook::summarySize)},
            {u"summaryColor"_s, palette.secondary},
            {u"summarySpacing"_s, ResultRowLook::summarySpacing},
            {u"needsYou"_s, look.needsYou},
            {u"needsYouText"_s, QCoreApplication::translate("ResultSurfaces", "Needs you")},
            {u"needsYouSymbol"_s, symbolName("hand.raised.fill")},
            {u"needsYouColor"_s, palette.warning},
            {u"badgesTop"_s, ResultRowLook::badgesTop},
            {u"verticalPadding"_s, ResultRowLook::verticalPadding},
            {u"accessibleLabel"_s, look.accessibleLabel}};
}
