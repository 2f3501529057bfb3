#include "HelvaneKit/following/BrandAssetRegistry.h"

namespace {

const QString approved = QStringLiteral("founder-decision-2026-11-27");
const QString openAIGuidelines = QStringLiteral("OpenAI brand guidelines (openai.com/brand)");

QString firstSetCredit(const QString& guideline, const QString& assetName) {
    return guideline + QStringLiteral("; vector via @lobehub/icons-static-svg@1.100.0 icons/") + assetName +
           QStringLiteral(".svg (MIT)");
}

QString secondSetCredit(const QString& guideline, const QString& assetName) {
    return guideline + QStringLiteral("; vector via simple-icons@16.38.1 icons/") + assetName +
           QStringLiteral(".svg (CC0)");
}

BrandAsset officialMark(const QString& id, const QString& displayName, const QString& assetName, const QString& source,
                        const QString& glyph, quint32 accent) {
    return BrandAsset{id, displayName, BrandAsset::Status::officialMark, assetName, source, approved, glyph, accent};
}

BrandAsset placeholder(const QString& id, const QString& displayName, const QString& source, const QString& glyph,
                       quint32 accent) {
    return BrandAsset{id,           displayName, BrandAsset::Status::placeholderUntilLicensed,
                      std::nullopt, source,      std::nullopt,
                      glyph,        accent};
}

QHash<QString, BrandAsset> buildEntries() {
    const QList<BrandAsset> assets = {
        officialMark("claude", "Claude", "claude-color", firstSetCredit("Anthropic brand guidelines", "claude-color"),
                     QString::fromUtf16(u"\u2733"), 0xCF997D),
        officialMark("codex", "Codex", "codex-color", firstSetCredit(openAIGuidelines, "codex-color"),
                     QString::fromUtf16(u"\u25CE"), 0xC4C8CE),
        officialMark("gemini", "Gemini", "gemini-color", firstSetCredit("Google brand guidelines", "gemini-color"),
                     QString::fromUtf16(u"\u2726"), 0x95ACD9),
        placeholder("antigravity", "Antigravity", "Google brand guidelines (pending review)",
                    QString::fromUtf16(u"\u2727"), 0x95ACD9),
        officialMark("bedrock", "AWS Bedrock", "bedrock-color",
                     firstSetCredit("AWS trademark guidelines", "bedrock-color"), "AWS", 0xC9AA84),
        officialMark("perplexity", "Perplexity", "perplexity-color",
                     firstSetCredit("Perplexity brand guidelines", "perplexity-color"), QString::fromUtf16(u"\u224B"),
                     0xA1C7C5),
        officialMark("aws", "AWS", "aws-color", firstSetCredit("AWS trademark guidelines", "aws-color"), "AWS",
                     0xC9AA84),
        officialMark("openai", "OpenAI", "openai", firstSetCredit(openAIGuidelines, "openai"),
                     QString::fromUtf16(u"\u25CE"), 0xC4C8CE),
        officialMark("github", "GitHub", "github", secondSetCredit("GitHub logos and usage", "github"), "GH", 0xF2F2F4),
        officialMark("stripe", "Stripe", "stripe", secondSetCredit("Stripe brand assets", "stripe"), "S", 0x635BFF),
        placeholder("apple", "Sign in with Apple",
                    "Apple HIG Sign in with Apple buttons (system-provided in shipped UI)", QString(), 0xF2F2F4),
        officialMark("google", "Google", "google-color",
                     firstSetCredit("Google Sign-In branding guidelines", "google-color"), "G", 0xF2F2F4),
        placeholder("custom", "Custom", "n/a", QString::fromUtf16(u"\u25C7"), 0xA0A0A6),
        placeholder("fake", "Fake adapter", "n/a (Helvane test adapter)", QString::fromUtf16(u"\u25CC"), 0xA0A0A6),
    };
    QHash<QString, BrandAsset> table;
    for (const BrandAsset& asset : assets) {
        table.insert(asset.id, asset);
    }
    return table;
}

}  // namespace

const QHash<QString, BrandAsset>& BrandAssetRegistry::entries() {
    static const QHash<QString, BrandAsset> table = buildEntries();
    return table;
}

BrandAsset BrandAssetRegistry::asset(ProviderKind kind) {
    const QHash<QString, BrandAsset>& table = entries();
    const auto found = table.constFind(kind.rawValue());
    return found != table.constEnd() ? found.value() : table.value(QStringLiteral("custom"));
}

std::optional<BrandAsset> BrandAssetRegistry::asset(const QString& id) {
    const QHash<QString, BrandAsset>& table = entries();
    const auto found = table.constFind(id);
    if (found == table.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

QString BrandAssetRegistry::resourcePath(const QString& assetName) {
    return QStringLiteral(":/BrandMarks/") + assetName + QStringLiteral(".png");
}
