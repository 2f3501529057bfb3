/*
 * Builds a fixed table of brand entries and answers lookups by provider kind or by id. Two
 * helpers, one for marks that may be shown and one for placeholders, fill in the fields that
 * depend on the status, so that status, image name and permission agree in each entry. The first
 * call to entries() builds the table and both lookups go through it. A lookup by kind ends at the
 * "custom" entry when there is no match, whereas a lookup by id reports nothing.
 */
#include "HelvaneKit/following/BrandAssetRegistry.h"

using namespace Qt::StringLiterals;

namespace {

// Stored as permissionRef in each entry made by officialMark; placeholders carry no reference.
const QString approved = QStringLiteral("founder-decision-2026-11-27");
const QString openAIGuidelines = QStringLiteral("OpenAI brand guidelines (openai.com/brand)");

// The pictures in BrandMarks are drawn for Tavro after each maker's
// published guidelines; no icon package is used.
QString credit(const QString& guideline, const QString& assetName) {
    return guideline + QStringLiteral("; drawn for Tavro as BrandMarks/") + assetName + QStringLiteral(".png");
}

// Sets the status and the image name together, which is what makes usesFallback() false for these
// entries. The glyph and accent are still filled in, for use if the status is later changed to
// revoked.
BrandAsset officialMark(const QString& id, const QString& displayName, const QString& assetName, const QString& source,
                        const QString& glyph, quint32 accent) {
    return BrandAsset{id, displayName, BrandAsset::Status::officialMark, assetName, source, approved, glyph, accent};
}

// Leaves assetName and permissionRef absent, so usesFallback() is true and the glyph on the accent
// colour is drawn.
BrandAsset placeholder(const QString& id, const QString& displayName, const QString& source, const QString& glyph,
                       quint32 accent) {
    return BrandAsset{id,           displayName, BrandAsset::Status::placeholderUntilLicensed,
                      std::nullopt, source,      std::nullopt,
                      glyph,        accent};
}

QHash<QString, BrandAsset> buildEntries() {
    // The order here is only for reading, as the hash does not keep it. Ids have to be unique:
    // insert replaces an earlier entry with the same id without notice.
    const QList<BrandAsset> assets = {
        officialMark(u"claude"_s, u"Claude"_s, u"claude-color"_s,
                     credit(u"Anthropic brand guidelines"_s, u"claude-color"_s), QString::fromUtf16(u"\u2733"),
                     0xCF997D),
        officialMark(u"codex"_s, u"Codex"_s, u"codex-color"_s, credit(openAIGuidelines, u"codex-color"_s),
                     QString::fromUtf16(u"\u25CE"), 0xC4C8CE),
        officialMark(u"gemini"_s, u"Gemini"_s, u"gemini-color"_s,
                     credit(u"Google brand guidelines"_s, u"gemini-color"_s), QString::fromUtf16(u"\u2726"), 0x95ACD9),
        placeholder(u"antigravity"_s, u"Antigravity"_s, u"Google brand guidelines (pending review)"_s,
                    QString::fromUtf16(u"\u2727"), 0x95ACD9),
        officialMark(u"bedrock"_s, u"AWS Bedrock"_s, u"bedrock-color"_s,
                     credit(u"AWS trademark guidelines"_s, u"bedrock-color"_s), u"AWS"_s, 0xC9AA84),
        officialMark(u"perplexity"_s, u"Perplexity"_s, u"perplexity-color"_s,
                     credit(u"Perplexity brand guidelines"_s, u"perplexity-color"_s), QString::fromUtf16(u"\u224B"),
                     0xA1C7C5),
        officialMark(u"aws"_s, u"AWS"_s, u"aws-color"_s, credit(u"AWS trademark guidelines"_s, u"aws-color"_s),
                     u"AWS"_s, 0xC9AA84),
        officialMark(u"openai"_s, u"OpenAI"_s, u"openai"_s, credit(openAIGuidelines, u"openai"_s),
                     QString::fromUtf16(u"\u25CE"), 0xC4C8CE),
        officialMark(u"github"_s, u"GitHub"_s, u"github"_s, credit(u"GitHub logos and usage"_s, u"github"_s), u"GH"_s,
                     0xF2F2F4),
        officialMark(u"stripe"_s, u"Stripe"_s, u"stripe"_s, credit(u"Stripe brand assets"_s, u"stripe"_s), u"S"_s,
                     0x635BFF),
        placeholder(u"apple"_s, u"Sign in with Apple"_s,
                    u"Apple HIG Sign in with Apple buttons (system-provided in shipped UI)"_s, QString(), 0xF2F2F4),
        officialMark(u"google"_s, u"Google"_s, u"google-color"_s,
                     credit(u"Google Sign-In branding guidelines"_s, u"google-color"_s), u"G"_s, 0xF2F2F4),
        placeholder(u"custom"_s, u"Custom"_s, u"n/a"_s, QString::fromUtf16(u"\u25C7"), 0xA0A0A6),
        placeholder(u"fake"_s, u"Fake adapter"_s, u"n/a (Helvane test adapter)"_s, QString::fromUtf16(u"\u25CC"),
                    0xA0A0A6),
    };
    QHash<QString, BrandAsset> table;
    for (const BrandAsset& asset : assets) {
        table.insert(asset.id, asset);
    }
    return table;
}

}  // namespace

const QHash<QString, BrandAsset>& BrandAssetRegistry::entries() {
    // A local static is initialised once, even when several threads arrive together, and lives
    // until the program ends, so the returned reference stays valid.
    static const QHash<QString, BrandAsset> table = buildEntries();
    return table;
}

BrandAsset BrandAssetRegistry::asset(ProviderKind kind) {
    const QHash<QString, BrandAsset>& table = entries();
    const auto found = table.constFind(kind.rawValue());
    // The "custom" entry has to stay in the table: without it, value() would return a
    // default-constructed asset with an empty id and name.
    return found != table.constEnd() ? found.value() : table.value(QStringLiteral("custom"));
}

std::optional<BrandAsset> BrandAssetRegistry::asset(const QString& id) {
    const QHash<QString, BrandAsset>& table = entries();
    // The match is exact and case-sensitive: "aws" is found, "AWS" is not.
    const auto found = table.constFind(id);
    if (found == table.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

// Takes an asset name, not an id: the entry "gemini" has the image name "gemini-color", which
// gives ":/BrandMarks/gemini-color.png". Whether the resource exists is not checked here.
QString BrandAssetRegistry::resourcePath(const QString& assetName) {
    return QStringLiteral(":/BrandMarks/") + assetName + QStringLiteral(".png");
}
