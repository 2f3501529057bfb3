#include "HelvaneUI/phone/PhoneListing.h"

#include "HelvaneKit/following/BrandAssetRegistry.h"

namespace phonelisting {

QString brandMark(const QString& id) {
    return BrandAssetRegistry::asset(id).value_or(BrandAssetRegistry::asset(ProviderKind::custom)).id;
}

QString provenanceName(const DataProvenance& provenance) {
    switch (provenance.kind) {
    case DataProvenance::Case::connect:
        return QStringLiteral("connect");
    case DataProvenance::Case::localRunner:
        return QStringLiteral("localRunner");
    case DataProvenance::Case::fixture:
        break;
    }
    return QStringLiteral("fixture");
}

}  // namespace phonelisting
