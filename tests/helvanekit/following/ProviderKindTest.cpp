/*
 * Holds the provider kinds, the brand asset registry and the design tokens to fixed tables, and
 * checks that the three agree with each other. A kind's raw value is also the id of its brand
 * asset, and some accent colours appear again among the design tokens, so changing one place
 * usually means changing another. The registry tests also work on copies of entries, to show how
 * the choice between picture and fallback is made, and open the picture files themselves.
 */
#include "HelvaneKit/following/ProviderKind.h"
#include "HelvaneKit/following/BrandAssetRegistry.h"
#include "HelvaneKit/following/DesignTokens.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ProviderKind, RawValuesAreExact) {
    // Raw values are matched without trimming or case folding, and a miss gives nullopt rather
    // than a default kind.
    EXPECT_EQ(ProviderKind::fromRawValue("claude"), ProviderKind(ProviderKind::claude));
    EXPECT_EQ(ProviderKind::fromRawValue("Claude"), std::nullopt);
    EXPECT_EQ(ProviderKind::fromRawValue(" claude"), std::nullopt);
    EXPECT_EQ(ProviderKind::fromRawValue(""), std::nullopt);
}

TEST(ProviderKind, Table) {
    struct Row {
        ProviderKind kind;
        const char* raw;
        const char* displayName;
        const char* shortName;
        bool macRunner;
        quint32 accent;
        QString glyph;
    };
    // The rows must stand in the order of allCases, because the loop below compares the two by
    // index. Accents need not be unique: gemini and antigravity share one, as do custom and fake.
    const Row rows[] = {
        {ProviderKind::claude, "claude", "Claude Code", "Claude", true, 0xCF997D, QString::fromUtf16(u"\u2733")},
        {ProviderKind::codex, "codex", "Codex", "Codex", true, 0xC4C8CE, QString::fromUtf16(u"\u25CE")},
        {ProviderKind::gemini, "gemini", "Gemini CLI", "Gemini", false, 0x95ACD9, QString::fromUtf16(u"\u2726")},
        {ProviderKind::antigravity, "antigravity", "Antigravity", "Antigravity", false, 0x95ACD9,
         QString::fromUtf16(u"\u2727")},
        {ProviderKind::bedrock, "bedrock", "AWS Bedrock", "Bedrock", false, 0xC9AA84, "AWS"},
        {ProviderKind::custom, "custom", "Custom", "Custom agent", false, 0xA0A0A6, QString::fromUtf16(u"\u25C7")},
        {ProviderKind::fake, "fake", "Fake adapter", "Fake agent", false, 0xA0A0A6, QString::fromUtf16(u"\u25CC")},
    };
    // Stops the test on a different length; going on would index one list past its end or leave
    // kinds unchecked.
    ASSERT_EQ(ProviderKind::allCases().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(ProviderKind::allCases()[i], row.kind);
        EXPECT_EQ(row.kind.rawValue(), row.raw);
        EXPECT_EQ(row.kind.displayName(), row.displayName);
        EXPECT_EQ(row.kind.shortName(), row.shortName);
        EXPECT_EQ(row.kind.macRunnerSupported(), row.macRunner);
        EXPECT_EQ(row.kind.accentHex(), row.accent) << row.raw;
        EXPECT_EQ(row.kind.fallbackGlyph(), row.glyph) << row.raw;
        // Ties the two tables together: the brand asset belonging to a kind carries the kind's raw
        // value as its id.
        EXPECT_EQ(row.kind.brandAsset().id, row.raw);
    }
}

TEST(ProviderKind, JsonRoundTrip) {
    // Written without spaces and in the order of allCases, because the compact output is compared
    // with it byte for byte at the end.
    const QByteArray json = R"(["claude","codex","gemini","antigravity","bedrock","custom","fake"])";
    QList<ProviderKind> decoded;
    for (const QJsonValue& value : QJsonDocument::fromJson(json).array()) {
        const auto kind = ProviderKind::fromJson(value);
        // Ends the test before value() is called on a failed result.
        ASSERT_TRUE(kind.ok()) << kind.error().message.toStdString();
        decoded.append(kind.value());
    }
    // The form of std::equal with both ends also fails when the lengths differ.
    EXPECT_TRUE(
        std::equal(decoded.begin(), decoded.end(), ProviderKind::allCases().begin(), ProviderKind::allCases().end()));
    QJsonArray encoded;
    for (ProviderKind kind : ProviderKind::allCases()) {
        encoded.append(kind.toJson());
    }
    EXPECT_EQ(QJsonDocument(encoded).toJson(QJsonDocument::Compact), json);

    // An unknown name, a number and null are all errors; none of them falls back to the custom
    // kind.
    EXPECT_FALSE(ProviderKind::fromJson(QJsonValue("openai")).ok());
    EXPECT_FALSE(ProviderKind::fromJson(QJsonValue(3)).ok());
    EXPECT_FALSE(ProviderKind::fromJson(QJsonValue()).ok());
}

TEST(ProviderKind, ComparesWithItsCases) {
    const ProviderKind kind = ProviderKind::codex;
    EXPECT_TRUE(kind == ProviderKind::codex);
    EXPECT_TRUE(kind != ProviderKind::claude);
    bool switched = false;
    // Compiles only because a ProviderKind converts implicitly to its enumeration, which lets
    // callers switch over it directly.
    switch (kind) {
    case ProviderKind::codex:
        switched = true;
        break;
    default:
        break;
    }
    EXPECT_TRUE(switched);
}

TEST(ProviderKind, HashesAsItsIdentity) {
    QSet<ProviderKind> kinds(ProviderKind::allCases().begin(), ProviderKind::allCases().end());
    // Inserting a kind that is already present must not grow the set, which needs equal kinds to
    // hash equally.
    kinds.insert(ProviderKind::claude);
    EXPECT_EQ(kinds.size(), 7);
}

TEST(BrandAssetRegistry, LooksUpByExactId) {
    EXPECT_EQ(BrandAssetRegistry::asset(QStringLiteral("Claude")), std::nullopt);
    // Asserted, not just expected, because the next line dereferences the result.
    ASSERT_TRUE(BrandAssetRegistry::asset(QStringLiteral("claude")).has_value());
    EXPECT_EQ(BrandAssetRegistry::asset(QStringLiteral("claude"))->assetName, QStringLiteral("claude-color"));
    // services that are no provider kind have entries too
    EXPECT_TRUE(BrandAssetRegistry::asset(QStringLiteral("perplexity")).has_value());
    EXPECT_TRUE(BrandAssetRegistry::asset(QStringLiteral("aws")).has_value());
    // A new entry has to be counted here, and in the fallback set of the next test if it has no
    // usable picture.
    EXPECT_EQ(BrandAssetRegistry::entries().size(), 14);
    for (auto entry = BrandAssetRegistry::entries().cbegin(); entry != BrandAssetRegistry::entries().cend(); ++entry) {
        // The id is stored twice, as the key and inside the asset, and the two must not drift
        // apart.
        EXPECT_EQ(entry.key(), entry.value().id);
    }
}

TEST(BrandAssetRegistry, FallbackMarks) {
    const std::set<QString> fallback = {"antigravity", "apple", "custom", "fake"};
    for (const BrandAsset& asset : BrandAssetRegistry::entries()) {
        // Checked in both directions: the listed ids must use the fallback and the remaining
        // entries must not.
        EXPECT_EQ(asset.usesFallback(), fallback.count(asset.id) == 1) << asset.id.toStdString();
    }
    const BrandAsset apple = *BrandAssetRegistry::asset(QStringLiteral("apple"));
    EXPECT_EQ(apple.fallbackGlyph, "");
    EXPECT_EQ(apple.displayName, "Sign in with Apple");
}

TEST(BrandAssetRegistry, ChangedCopiesDecideForThemselves) {
    BrandAsset revoked = *BrandAssetRegistry::asset(QStringLiteral("claude"));
    // usesFallback is worked out from the current fields at each call. Revoking is enough to force
    // the fallback even though the picture name is still set.
    revoked.status = BrandAsset::Status::revoked;
    EXPECT_TRUE(revoked.assetName.has_value());
    EXPECT_TRUE(revoked.usesFallback());
    // The lookup hands out a copy, so the change above has not reached the registry.
    EXPECT_FALSE(BrandAssetRegistry::asset(QStringLiteral("claude"))->usesFallback());

    BrandAsset licensed = *BrandAssetRegistry::asset(QStringLiteral("custom"));
    licensed.status = BrandAsset::Status::licensed;
    // A licence alone is not enough: without a picture name there is nothing to show, so the
    // fallback stays until the name is set.
    EXPECT_TRUE(licensed.usesFallback());
    licensed.assetName = QStringLiteral("custom-mark");
    EXPECT_FALSE(licensed.usesFallback());
}

TEST(BrandAssetRegistry, SourcesSayTheMarksAreOurOwnDrawings) {
    EXPECT_EQ(BrandAssetRegistry::asset(QStringLiteral("github"))->officialSource,
              "GitHub logos and usage; drawn for Tavro as BrandMarks/github.png");
    EXPECT_EQ(BrandAssetRegistry::asset(QStringLiteral("claude"))->officialSource,
              "Anthropic brand guidelines; drawn for Tavro as BrandMarks/claude-color.png");
    // The two entries differ only in the picture's file name. The replace edits the returned copy,
    // not the registry.
    EXPECT_EQ(BrandAssetRegistry::asset(QStringLiteral("openai"))->officialSource,
              BrandAssetRegistry::asset(QStringLiteral("codex"))->officialSource.replace("codex-color", "openai"));
    EXPECT_EQ(BrandAssetRegistry::asset(QStringLiteral("fake"))->officialSource, "n/a (Helvane test adapter)");
    EXPECT_EQ(BrandAssetRegistry::asset(QStringLiteral("claude"))->permissionRef, "founder-decision-2026-11-27");
    EXPECT_EQ(BrandAssetRegistry::asset(QStringLiteral("custom"))->permissionRef, std::nullopt);
}

TEST(BrandAssetRegistry, EveryMarkHasItsPicture) {
    for (const BrandAsset& asset : BrandAssetRegistry::entries()) {
        // Entries without a picture name have only their fallback mark, so there is no file to
        // look for.
        if (!asset.assetName) {
            continue;
        }
        QFile picture(BrandAssetRegistry::resourcePath(*asset.assetName));
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly)) << asset.assetName->toStdString();
        // The first eight bytes of a PNG file are a fixed signature, so an empty file or another
        // format under the right name fails here.
        EXPECT_TRUE(picture.read(8).startsWith("\x89PNG\r\n\x1a\n")) << asset.assetName->toStdString();
    }
}

TEST(BrandAsset, StatusRawValues) {
    for (auto status : {BrandAsset::Status::placeholderUntilLicensed, BrandAsset::Status::officialMark,
                        BrandAsset::Status::licensed, BrandAsset::Status::revoked}) {
        // Sends each status to its text and back, which also fails if two statuses shared one
        // text.
        EXPECT_EQ(BrandAsset::statusFromRawValue(BrandAsset::rawValue(status)), status);
    }
    EXPECT_EQ(BrandAsset::rawValue(BrandAsset::Status::revoked), QString::fromUtf16(u"Revoked \u2014 fallback in use"));
    // The raw values are readable phrases, as the revoked one shows, so the enumerator's name is
    // not accepted. Rewording a phrase also changes which text can be read back.
    EXPECT_EQ(BrandAsset::statusFromRawValue("licensed"), std::nullopt);
}

TEST(DesignTokens, AccentsAgreeWithTheMarks) {
    // The same colours are written down in both places: the claude accent, for one, is 0xCF997D in
    // the table above and must be changed together with its token.
    EXPECT_EQ(DesignTokens::Hex::claude, ProviderKind(ProviderKind::claude).accentHex());
    EXPECT_EQ(DesignTokens::Hex::codex, ProviderKind(ProviderKind::codex).accentHex());
    EXPECT_EQ(DesignTokens::Hex::gemini, ProviderKind(ProviderKind::gemini).accentHex());
    // Tokens with a general role are tied to a kind as well: the warning colour is the bedrock
    // accent, and the secondary text colour is the accent of fake.
    EXPECT_EQ(DesignTokens::Hex::warning, ProviderKind(ProviderKind::bedrock).accentHex());
    EXPECT_EQ(DesignTokens::Hex::textSecondary, ProviderKind(ProviderKind::fake).accentHex());
    // Each default duration has to lie inside its own allowed range, so narrowing a range may mean
    // moving its default.
    EXPECT_TRUE(DesignTokens::Motion::hover.contains(DesignTokens::Motion::hoverDefault));
    EXPECT_TRUE(DesignTokens::Motion::morph.contains(DesignTokens::Motion::morphDefault));
    EXPECT_EQ(DesignTokens::Size::notchCompact, (DesignTokens::Extent{216, 37}));
}

}  // namespace
