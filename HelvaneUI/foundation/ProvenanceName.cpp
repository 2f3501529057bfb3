/*
 * Turns a provenance's kind into its fixed word, with "fixture" also the answer for a value
 * outside the named cases.
 */
#include "HelvaneUI/foundation/ProvenanceName.h"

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
