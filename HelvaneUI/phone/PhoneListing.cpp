/*
 * Turns shared data into what the phone's cards draw. It keeps no state, so results follow from
 * the arguments and the brand registry alone.
 */
#include "HelvaneUI/phone/PhoneListing.h"

#include "HelvaneKit/following/BrandAssetRegistry.h"

#include <QVariantMap>

namespace phonelisting {

QString brandMark(const QString& id) {
    // The fallback argument is evaluated first, so the custom asset is looked up even when the id
    // is found.
    return BrandAssetRegistry::asset(id).value_or(BrandAssetRegistry::asset(ProviderKind::custom)).id;
}

QVariantList planRows(const QList<PlanPreview::Item>& steps) {
    QVariantList rows;
    for (qsizetype at = 0; at < steps.size(); ++at) {
        const PlanPreview::Item& step = steps.at(at);
        // With three steps, separator is true at positions 0 and 1 and false at 2.
        rows.append(QVariantMap{{QStringLiteral("provider"), step.provider.rawValue()},
                                {QStringLiteral("title"), step.title},
                                {QStringLiteral("subtitle"), step.owner + u' ' + step.provider.shortName()},
                                {QStringLiteral("separator"), separated(at, steps.size())}});
    }
    return rows;
}

}  // namespace phonelisting
