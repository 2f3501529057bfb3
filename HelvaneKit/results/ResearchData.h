#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The answer to a research question with what was found and its sources.
struct ResearchData : FieldwiseValue<ResearchData> {
    struct Source : FieldwiseValue<Source> {
        Source() = default;
        Source(QString id, QString title, QString publisher, QString retrievedAt, bool verified)
            : id(std::move(id)),
              title(std::move(title)),
              publisher(std::move(publisher)),
              retrievedAt(std::move(retrievedAt)),
              verified(verified) {}

        QString id;
        QString title;
        QString publisher;
        // When the source was read, as display text.
        QString retrievedAt;
        bool verified = false;

        auto fields() const { return std::tie(id, title, publisher, retrievedAt, verified); }
    };

    ResearchData() = default;
    ResearchData(QString question, QString summary, QStringList findings, QList<Source> sources,
                 std::optional<QString> deliveredVia)
        : question(std::move(question)),
          summary(std::move(summary)),
          findings(std::move(findings)),
          sources(std::move(sources)),
          deliveredVia(std::move(deliveredVia)) {}

    QString question;
    QString summary;
    QStringList findings;
    QList<Source> sources;
    // The route by which the answer reached the user.
    std::optional<QString> deliveredVia;

    auto fields() const { return std::tie(question, summary, findings, sources, deliveredVia); }
};
