/*
 * Holds prose as plain values, with equality and hashing taken from fields().
 */
#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QString>
#include <QStringList>

#include <optional>

// Prose: an optional heading, paragraphs, what was found and what remains
// uncertain.
struct NarrativeData : FieldwiseValue<NarrativeData> {
    NarrativeData() = default;
    NarrativeData(std::optional<QString> heading, QStringList paragraphs, QStringList findings,
                  QStringList uncertainties)
        : heading(std::move(heading)),
          paragraphs(std::move(paragraphs)),
          findings(std::move(findings)),
          uncertainties(std::move(uncertainties)) {}

    // An absent heading and an empty one are different values and do not compare equal.
    std::optional<QString> heading;
    QStringList paragraphs;
    QStringList findings;
    QStringList uncertainties;

    // A new member must be added here too, or equality and the hash will ignore it.
    auto fields() const { return std::tie(heading, paragraphs, findings, uncertainties); }
};
