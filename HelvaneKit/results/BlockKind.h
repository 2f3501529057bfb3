#pragma once

#include <QString>

#include <array>
#include <optional>

// The kinds of block a presentation descriptor lays a result out with. The
// raw value is the exact text a descriptor names the kind by; three kinds
// hold other blocks.
class BlockKind {
public:
    enum Value {
        headline,
        narrative,
        findings,
        metric,
        metricGroup,
        status,
        table,
        rankedList,
        chart,
        timeline,
        dependencyGraph,
        beforeAfter,
        annotatedImage,
        carousel,
        drafts,
        filePreview,
        citations,
        evidence,
        workflow,
        testReport,
        approval,
        connection,
        actionReceipt,
        textFallback,
        stack,
        row,
        disclosure
    };

    // The only descriptor format version the validator accepts.
    static constexpr qint64 rendererVersion = 1;

    constexpr BlockKind(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The kind whose raw value equals the text exactly (case-sensitive).
    static std::optional<BlockKind> fromRawValue(QStringView raw);
    static const std::array<BlockKind, 27>& allCases();

    QString rawValue() const;
    // True for stack, row and disclosure only.
    bool isContainer() const;

private:
    Value value_;
};

size_t qHash(BlockKind kind, size_t seed = 0);
