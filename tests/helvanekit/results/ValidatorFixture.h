/*
 * Builds inputs for the validator that fit together, and runs it on them. The record and
 * descriptor() agree on result id "r-0001", revision 3 and "report", so a test supplies just its
 * blocks and actions and sees the effect of those. Blocks reach their payloads through the keys of
 * the payloads() map. The ids() helper then reduces the outcome to a list that is easy to compare.
 */
#pragma once

#include "HelvaneKit/results/PresentationValidator.h"

#include <QStringList>

// The record, payloads and descriptor shapes the validator tests share.
namespace validatorfixture {

inline ResultRecord theRecord() {
    return ResultRecord(QStringLiteral("r-0001"), 3, QStringLiteral("p1"), std::nullopt, QStringLiteral("report"),
                        ResultState::ready, ResultVerification::verified, ResultAvailability(), std::nullopt,
                        QStringLiteral("2026-11-27T09:00:00Z"), QStringLiteral("2026-11-27T09:00:00Z"), {});
}

inline SeriesData series(QString unit, const QList<std::optional<double>>& values) {
    QList<SeriesData::Point> points;
    // The size before the append becomes the point's first text, so {1, nullopt, 3} gives points
    // "0", "1" and "2", the middle one without a value.
    for (const auto& y : values) {
        points.append(SeriesData::Point(QString::number(points.size()), y, QStringLiteral("sales")));
    }
    return SeriesData(QStringLiteral("Sales"), std::move(unit), SeriesData::Style::line, points, QStringLiteral("high"),
                      QStringLiteral("ledger"));
}

// With 0 the table still has its column but no rows, which is how "dataset:empty" is made.
inline TableData table(int rows) {
    QList<TableData::Row> carried;
    for (int i = 0; i < rows; ++i) {
        carried.append(TableData::Row(QString::number(i), {{QStringLiteral("c"), QStringLiteral("v")}}));
    }
    return TableData(QStringLiteral("T"), {TableData::Column(QStringLiteral("c"), QStringLiteral("C"), std::nullopt)},
                     carried, std::nullopt, QStringLiteral("ledger"));
}

inline QMap<QString, ResultData> payloads() {
    return {
        {QStringLiteral("facts:m"), {MetricData(QStringLiteral("Revenue"), QStringLiteral("$1.2k"), {}, {})}},
        {QStringLiteral("facts:status"), {StatusData(QStringLiteral("Late"), QStringLiteral("Two days late"))}},
        {QStringLiteral("dataset:sales"), {table(2)}},
        {QStringLiteral("dataset:empty"), {table(0)}},
        {QStringLiteral("dataset:series"), {series(QStringLiteral("USD"), {1, std::nullopt, 3})}},
    };
}

inline PresentationDescriptor descriptor(std::vector<DescriptorBlock> blocks,
                                         std::vector<DescriptorAction> actions = {}) {
    return PresentationDescriptor(1, QStringLiteral("r-0001"), 3, QStringLiteral("report"), std::move(blocks),
                                  std::move(actions));
}

// The record and payloads are built anew for each call, so tests share no state through them.
inline ValidatedPresentation validated(const PresentationDescriptor& descriptor) {
    return PresentationValidator::validate(descriptor, theRecord(), payloads());
}

inline DescriptorBlock block(const QString& id, const QString& kind, std::optional<QString> dataRef = std::nullopt,
                             std::optional<QString> variant = std::nullopt) {
    // The constructor takes the variant before the reference, the other way round from this
    // helper. Both are optional texts, so a swap would compile unnoticed.
    return DescriptorBlock(id, kind, std::move(variant), std::move(dataRef));
}

inline DescriptorBlock container(const QString& id, std::vector<DescriptorBlock> children,
                                 const QString& kind = QStringLiteral("stack")) {
    return DescriptorBlock(id, kind, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::move(children));
}

// n leaf blocks with the ids prefix0, prefix1, ...
inline std::vector<DescriptorBlock> leaves(const QString& prefix, int n) {
    std::vector<DescriptorBlock> blocks;
    for (int i = 0; i < n; ++i) {
        blocks.push_back(block(prefix + QString::number(i), QStringLiteral("headline")));
    }
    return blocks;
}

// Lists the given level only, in its order; children are not followed.
inline QStringList ids(const std::vector<ValidatedPresentation::Block>& blocks) {
    QStringList list;
    for (const auto& each : blocks) {
        list << each.id();
    }
    return list;
}

}  // namespace validatorfixture
