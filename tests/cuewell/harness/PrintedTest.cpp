// The plain text forms the harness prints values in, and the address a
// browser would come back to after a sign-in.

#include "Cuewell/harness/Printed.h"
#include "Cuewell/harness/ConnectionCheck.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/SignInCheck.h"
#include "Cuewell/harness/SpeechPermissionCheck.h"

#include <QUrlQuery>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

TEST(Printed, ValuesInTheirPlainForms) {
    EXPECT_EQ(printed::withText("failed", "no key"), "failed(\"no key\")");
    EXPECT_EQ(printed::list({"a", "b"}), "[\"a\", \"b\"]");
    EXPECT_EQ(printed::list({}), "[]");
    EXPECT_EQ(printed::truth(true), "true");
    EXPECT_EQ(printed::truth(false), "false");

    const struct {
        double value;
        const char* shown;
    } numbers[] = {{1, "1.0"},      {0.25, "0.25"}, {-3, "-3.0"},    {0.1 + 0.2, "0.30000000000000004"},
                   {1e-7, "1e-07"}, {0, "0.0"},     {1e21, "1e+21"}, {std::numeric_limits<double>::infinity(), "inf"},
                   {123.5, "123.5"}};
    for (const auto& [value, shown] : numbers) {
        EXPECT_EQ(printed::number(value), shown) << value;
    }
    EXPECT_EQ(printed::rect(0, 32.5, 190, 44), "(0.0, 32.5, 190.0, 44.0)");
}

TEST(Printed, StampsAndSecondsThroughPrintfFormats) {
    EXPECT_EQ(printed::formatted("%6.2f  ", 0.0), "  0.00  ");
    EXPECT_EQ(printed::formatted("%6.2f  ", 12.345), " 12.35  ");
    EXPECT_EQ(printed::formatted("%6.2f  ", 1234.5), "1234.50  ");
    EXPECT_EQ(printed::formatted("%.1f s\n", 0.04), "0.0 s\n");
    EXPECT_EQ(printed::formatted("%.1f s\n", 2.26), "2.3 s\n");
}

TEST(Printed, ChecksAndPhasesByTheirCaseNames) {
    EXPECT_EQ(ConnectionCheck::printed(ConnectModel::Check::ok("Works — answered in 0.4 s")),
              "ok(\"Works — answered in 0.4 s\")");
    EXPECT_EQ(ConnectionCheck::printed(ConnectModel::Check::failed("The key was refused.")),
              "failed(\"The key was refused.\")");
    EXPECT_EQ(ConnectionCheck::printed(ConnectModel::Check::idle()), "idle");
    EXPECT_EQ(ConnectionCheck::printed(ConnectModel::Check::running()), "running");

    using Kind = Subscription::Phase::Kind;
    EXPECT_EQ(SignInCheck::printed({}), "idle");
    EXPECT_EQ(SignInCheck::printed({Kind::installing, {}}), "installing");
    EXPECT_EQ(SignInCheck::printed({Kind::opening, {}}), "opening");
    EXPECT_EQ(SignInCheck::printed({Kind::waiting, {}}), "waiting");
    EXPECT_EQ(SignInCheck::printed(Subscription::Phase::failed("Claude Code didn't sign in.")),
              "failed(\"Claude Code didn't sign in.\")");
}

TEST(Printed, TheLanguageLinesSayThisComputer) {
    EXPECT_EQ(harnesstexts::hearsBeside("en-US", true), "en-US: this computer hears it beside another");
    EXPECT_EQ(harnesstexts::hearsBeside("tr-TR", false), "tr-TR: this computer can't hear it beside another");
    EXPECT_EQ(harnesstexts::speechAsked(SpeechPermissionCheck::status(true)), "speech asked; status 3");
    EXPECT_EQ(harnesstexts::speechAsked(SpeechPermissionCheck::status(false)), "speech asked; status 2");
}

TEST(SignInCheck, TheBrowserComesBackWithAMadeUpCodeAndThePagesState) {
    const QUrl page("https://claude.ai/oauth/authorize?code=true&client_id=fake"
                    "&redirect_uri=http%3A%2F%2F127.0.0.1%3A4711%2Fcallback%3Fkeep%3D1&state=a%20b%2Bc");
    const auto back = SignInCheck::comeBack(page, "made-up");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->scheme(), "http");
    EXPECT_EQ(back->host(), "127.0.0.1");
    EXPECT_EQ(back->port(), 4711);
    EXPECT_EQ(back->path(), "/callback");
    // The redirect's own query is replaced by exactly two items.
    const QUrlQuery query(*back);
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue("code", QUrl::FullyDecoded), "made-up");
    EXPECT_EQ(query.queryItemValue("state", QUrl::FullyDecoded), "a b+c");

    // Without a state the item has no value.
    const auto stateless =
        SignInCheck::comeBack(QUrl("https://claude.ai/a?redirect_uri=http%3A%2F%2F127.0.0.1%3A9%2Fcb"), "made-up");
    ASSERT_TRUE(stateless);
    EXPECT_EQ(stateless->query(), "code=made-up&state");

    // No redirect, or one that names no address: nothing is requested.
    EXPECT_FALSE(SignInCheck::comeBack(QUrl("https://claude.ai/a?state=s"), "made-up"));
    EXPECT_FALSE(SignInCheck::comeBack(QUrl("https://claude.ai/a?redirect_uri=not%20an%20address"), "made-up"));
    EXPECT_FALSE(SignInCheck::comeBack(QUrl("https://claude.ai/a?redirect_uri="), "made-up"));
}
