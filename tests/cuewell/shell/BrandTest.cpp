#include "Cuewell/shell/Brand.h"

#include <gtest/gtest.h>

namespace {

TEST(Brand, OnlyTheShippedIdentifierGetsThePlainFolder) {
    EXPECT_EQ(Brand::folder(QStringLiteral("app.cuewell.mac")), QStringLiteral("Tavro"));
    EXPECT_EQ(Brand::folder(QStringLiteral("app.cuewell.mac.dev")), QStringLiteral("Tavro dev"));
    EXPECT_EQ(Brand::folder(QStringLiteral("APP.CUEWELL.MAC")), QStringLiteral("Tavro dev"));
    EXPECT_EQ(Brand::folder(QString()), QStringLiteral("Tavro dev"));
}

TEST(Brand, ThisBuildFollowsTheRuleAndKeepsItsAnswer) {
    EXPECT_EQ(Brand::folder(), Brand::folder(Brand::identifier()));
    EXPECT_EQ(Brand::folder(), Brand::folder());
}

TEST(Brand, TheUpdateFeedIsASecureFolderAddress) {
    const auto feed = Brand::updates();
    ASSERT_TRUE(feed.has_value());
    EXPECT_EQ(feed->scheme(), QStringLiteral("https"));
    EXPECT_TRUE(feed->path().endsWith(u'/'));
}

}  // namespace
