/*
 * Maps provider kinds to fixed texts and back, and takes their look from the brand registry. The
 * raw value ties it together: parsing searches for it, JSON carries it and the hash is built from
 * it, so changing one breaks reading of records stored under the old text. A new kind needs a
 * place in the case list as well as in each switch, or lookup by text cannot find it.
 */
#include "HelvaneKit/following/ProviderKind.h"

#include "HelvaneKit/following/BrandAsset.h"
#include "HelvaneKit/following/BrandAssetRegistry.h"

#include <QHashFunctions>

std::optional<ProviderKind> ProviderKind::fromRawValue(const QString& raw) {
    for (ProviderKind kind : allCases()) {
        // The comparison is case-sensitive: "claude" finds a kind, "Claude" does not.
        if (kind.rawValue() == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

const std::array<ProviderKind, 7>& ProviderKind::allCases() {
    static constexpr std::array<ProviderKind, 7> cases = {claude, codex, gemini, antigravity, bedrock, custom, fake};
    return cases;
}

QString ProviderKind::rawValue() const {
    switch (value_) {
    case claude:
        return QStringLiteral("claude");
    case codex:
        return QStringLiteral("codex");
    case gemini:
        return QStringLiteral("gemini");
    case antigravity:
        return QStringLiteral("antigravity");
    case bedrock:
        return QStringLiteral("bedrock");
    case custom:
        return QStringLiteral("custom");
    case fake:
        return QStringLiteral("fake");
    }
    // Reached when the stored value is none of the enumerators; with no default above, a compiler
    // can warn about a case left out.
    return {};
}

QString ProviderKind::displayName() const {
    switch (value_) {
    case claude:
        return QStringLiteral("Claude Code");
    case codex:
        return QStringLiteral("Codex");
    case gemini:
        return QStringLiteral("Gemini CLI");
    case antigravity:
        return QStringLiteral("Antigravity");
    case bedrock:
        return QStringLiteral("AWS Bedrock");
    case custom:
        return QStringLiteral("Custom");
    case fake:
        return QStringLiteral("Fake adapter");
    }
    return {};
}

QString ProviderKind::shortName() const {
    switch (value_) {
    case claude:
        return QStringLiteral("Claude");
    case codex:
        return QStringLiteral("Codex");
    case gemini:
        return QStringLiteral("Gemini");
    case antigravity:
        return QStringLiteral("Antigravity");
    case bedrock:
        return QStringLiteral("Bedrock");
    case custom:
        return QStringLiteral("Custom agent");
    case fake:
        return QStringLiteral("Fake agent");
    }
    return {};
}

bool ProviderKind::macRunnerSupported() const {
    return value_ == claude || value_ == codex;
}

BrandAsset ProviderKind::brandAsset() const {
    return BrandAssetRegistry::asset(*this);
}

quint32 ProviderKind::accentHex() const {
    return brandAsset().accentHex;
}

QString ProviderKind::fallbackGlyph() const {
    return brandAsset().fallbackGlyph;
}

QJsonValue ProviderKind::toJson() const {
    return rawValue();
}

platform::Result<ProviderKind> ProviderKind::fromJson(const QJsonValue& json) {
    // toString gives an empty string for a value of another type, so the type is tested first to
    // report that rather than an unknown kind.
    if (!json.isString()) {
        return platform::fail(QStringLiteral("A provider kind must be a text."));
    }
    if (const auto kind = fromRawValue(json.toString())) {
        return *kind;
    }
    return platform::fail(QStringLiteral("\"%1\" is not a known provider kind.").arg(json.toString()));
}

size_t qHash(ProviderKind kind, size_t seed) {
    // Equal kinds have equal raw values and so equal hashes, as hash containers need.
    return qHash(kind.rawValue(), seed);
}
