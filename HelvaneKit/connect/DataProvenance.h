#pragma once

#include <QString>

#include <optional>

// Where shown data came from: the connect service at a base address, the
// built-in sample data, or the local runner.
struct DataProvenance {
    enum class Case {
        connect,
        fixture,
        localRunner
    };

    Case kind = Case::fixture;
    // The connect service's base address; empty for the other cases.
    QString baseURL;

    static DataProvenance connect(QString baseURL) { return {Case::connect, std::move(baseURL)}; }
    static DataProvenance fixture() { return {Case::fixture, QString()}; }
    static DataProvenance localRunner() { return {Case::localRunner, QString()}; }

    // What a badge says about the data; none for the connect service.
    std::optional<QString> badge() const;

    bool operator==(const DataProvenance&) const = default;
};
