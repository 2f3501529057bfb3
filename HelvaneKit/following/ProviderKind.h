#pragma once

#include <QJsonValue>
#include <QString>
#include <QtGlobal>

#include "Platform/result/Result.h"

#include <array>
#include <functional>
#include <optional>

struct BrandAsset;

// The AI providers the platform knows. The raw value is the stable id used
// in stored and sent records; the accent, glyph and mark come from the
// brand-mark registry each time they are read.
class ProviderKind {
public:
    enum Value {
        claude,
        codex,
        gemini,
        antigravity,
        bedrock,
        custom,
        fake
    };

    constexpr ProviderKind(Value value) : value_(value) {}
    // Compares, switches and orders as its case.
    constexpr operator Value() const { return value_; }

    // The case whose raw value equals the text exactly; nothing otherwise.
    static std::optional<ProviderKind> fromRawValue(const QString& raw);
    static const std::array<ProviderKind, 7>& allCases();

    QString rawValue() const;
    QString displayName() const;
    QString shortName() const;
    bool macRunnerSupported() const;
    BrandAsset brandAsset() const;
    quint32 accentHex() const;
    QString fallbackGlyph() const;

    // A JSON string of the raw value each way; any other value fails.
    QJsonValue toJson() const;
    static platform::Result<ProviderKind> fromJson(const QJsonValue& json);

private:
    Value value_;
};

size_t qHash(ProviderKind kind, size_t seed = 0);

template <>
struct std::hash<ProviderKind> {
    size_t operator()(ProviderKind kind) const { return qHash(kind); }
};
