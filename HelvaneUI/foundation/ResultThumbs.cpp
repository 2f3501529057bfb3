/*
 * Carries the thumbnail choice over to QML: the variant is unpacked into an optional,
 * ResultThumbLook decides, and its fields are packed into a map under fixed names.
 */
#include "HelvaneUI/foundation/ResultThumbs.h"

#include "HelvaneUI/foundation/ResultThumbLook.h"

#include <QVariantList>

namespace {

ResultThumbs::Visual forQml(ResultThumbLook::Visual visual) {
    switch (visual) {
    case ResultThumbLook::Visual::sparkline:
        return ResultThumbs::Visual::Sparkline;
    case ResultThumbLook::Visual::checkRing:
        return ResultThumbs::Visual::CheckRing;
    case ResultThumbLook::Visual::metric:
        return ResultThumbs::Visual::Metric;
    case ResultThumbLook::Visual::symbol:
        break;
    }
    return ResultThumbs::Visual::Symbol;
}

}  // namespace

QVariantMap ResultThumbs::look(const QVariant& content, const QString& kind, double size) {
    // A variant that cannot become a ResultContent counts as no content, so the look falls back to
    // the kind's symbol.
    const std::optional<ResultContent> held = content.canConvert<ResultContent>()
                                                  ? std::optional<ResultContent>(content.value<ResultContent>())
                                                  : std::nullopt;
    const ResultThumbLook look = ResultThumbLook::of(held, kind, size);
    QVariantList values;
    for (const std::optional<double>& value : look.values) {
        // A missing value becomes a null entry instead of being dropped, so the others keep their
        // positions: 1, none, 3 arrives as [1, null, 3].
        values << (value ? QVariant(*value) : QVariant::fromValue(nullptr));
    }
    return {{QStringLiteral("visual"), int(forQml(look.visual))},
            {QStringLiteral("values"), values},
            {QStringLiteral("passed"), look.passed},
            {QStringLiteral("total"), look.total},
            {QStringLiteral("text"), look.text},
            {QStringLiteral("fontSize"), look.fontSize},
            {QStringLiteral("symbol"), look.symbol}};
}
