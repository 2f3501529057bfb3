#pragma once

#include <QString>

#include <optional>

// Where shown data came from: the built-in sample data, the connect service
// at a base address, or the runner on this computer.
struct DataProvenance {
    enum class Case {
        fixture,
        connect,
        localRunner
    };

    Case kind = Case::fixture;
    // The connect service's base address as absolute URL text, compared as
    // text ("https://a" and "https://a/" differ); empty for the other cases.
    QString baseURL;

    static DataProvenance connect(QString baseURL) { return {Case::connect, std::move(baseURL)}; }
    static DataProvenance fixture() { return {Case::fixture, QString()}; }
    static DataProvenance localRunner() { return {Case::localRunner, QString()}; }

    // The case's name as views take it: "fixture", "connect", "localRunner".
    QString caseName() const;
    // The badge of data that is not live; none for the connect service.
    std::optional<QString> badge() const;

    bool operator==(const DataProvenance&) const = default;
};

size_t qHash(const DataProvenance& provenance, size_t seed = 0);
