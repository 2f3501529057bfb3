#pragma once

#include "HelvaneKit/contracts/PlanPreview.h"

#include <QList>
#include <QString>
#include <QVariantList>

// What the phone's screens share in listing their rows.
namespace phonelisting {

// A row of a card carries the hairline when another row of the card
// follows it.
constexpr bool separated(qsizetype at, qsizetype count) {
    return at + 1 < count;
}

// A brand mark's id when the brand registry holds it, else "custom".
QString brandMark(const QString& id);

// A plan's steps as rows of a card, by position: {provider, title,
// subtitle (the owner, a space and the provider's short name), separator}.
QVariantList planRows(const QList<PlanPreview::Item>& steps);

}  // namespace phonelisting
