#pragma once

#include "HelvaneKit/results/Facet.h"
#include "HelvaneKit/results/FieldwiseValue.h"
#include "HelvaneKit/results/PresentationDescriptor.h"
#include "HelvaneKit/results/ResultData.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// What is shown for a result at one revision: title and one-line summary,
// the project's display name, facets, when the data was current (display
// text, never parsed), the descriptor that lays it out in blocks, the
// payloads those blocks draw and a technical log. It lives in memory only.
// The payload map keeps its keys sorted, so readers meet the payloads in key
// order.
struct ResultContent : FieldwiseValue<ResultContent> {
    ResultContent() = default;
    ResultContent(QString resultId, qint64 revision, QString title, QString shortSummary,
                  std::optional<QString> projectName, QList<Facet> facets, std::optional<QString> asOf,
                  std::optional<PresentationDescriptor> descriptor, QMap<QString, ResultData> data,
                  QStringList technicalLog)
        : resultId(std::move(resultId)),
          revision(revision),
          title(std::move(title)),
          shortSummary(std::move(shortSummary)),
          projectName(std::move(projectName)),
          facets(std::move(facets)),
          asOf(std::move(asOf)),
          descriptor(std::move(descriptor)),
          data(std::move(data)),
          technicalLog(std::move(technicalLog)) {}

    QString resultId;
    qint64 revision = 0;
    QString title;
    QString shortSummary;
    std::optional<QString> projectName;
    QList<Facet> facets;
    std::optional<QString> asOf;
    std::optional<PresentationDescriptor> descriptor;
    QMap<QString, ResultData> data;
    QStringList technicalLog;

    // The label of the first topic facet, if there is one.
    std::optional<QString> topic() const;

    auto fields() const {
        return std::tie(resultId, revision, title, shortSummary, projectName, facets, asOf, descriptor, data,
                        technicalLog);
    }
};

Q_DECLARE_METATYPE(ResultContent)
