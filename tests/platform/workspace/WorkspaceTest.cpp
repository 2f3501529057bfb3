#include "Platform/workspace/Workspace.h"

#include <gtest/gtest.h>

namespace {

TEST(Workspace, OpensOnlyWebAddresses) {
    EXPECT_FALSE(platform::Workspace::open(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(platform::Workspace::open(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(platform::Workspace::open(QUrl()));
}

TEST(Workspace, FindsNoApplicationThatIsNotInstalled) {
    EXPECT_EQ(platform::Workspace::application({QStringLiteral("org.example.not-installed-anywhere")}), std::nullopt);
}

}  // namespace
