#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QList>
#include <QString>

#include <optional>

// The checks of a test run, each passed, failed or without a verdict yet.
struct TestReportData : FieldwiseValue<TestReportData> {
    struct Check : FieldwiseValue<Check> {
        Check() = default;
        Check(QString id, QString name, std::optional<bool> passed, std::optional<QString> note)
            : id(std::move(id)), name(std::move(name)), passed(passed), note(std::move(note)) {}

        QString id;
        QString name;
        // Absent while there is no verdict.
        std::optional<bool> passed;
        std::optional<QString> note;

        auto fields() const { return std::tie(id, name, passed, note); }
    };

    TestReportData() = default;
    TestReportData(QString title, QList<Check> checks, std::optional<QString> evidenceRef)
        : title(std::move(title)), checks(std::move(checks)), evidenceRef(std::move(evidenceRef)) {}

    QString title;
    QList<Check> checks;
    // The evidence behind the report.
    std::optional<QString> evidenceRef;

    auto fields() const { return std::tie(title, checks, evidenceRef); }
};
