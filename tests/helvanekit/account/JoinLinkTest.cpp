/*
 * Runs tables of text through JoinLink and compares the results with expected text. Server
 * addresses and codes are tested on their own first, because the later tests rely on the same
 * rules: links are built from a server and a code, and pasted text is taken apart into the two
 * again. The last test joins both directions by parsing links that were just built. The tests
 * share no state, so they can run in any order.
 */
#include "HelvaneKit/account/JoinLink.h"

#include <gtest/gtest.h>

namespace {

// The address as text, or "none".
QString addressOf(const std::optional<QUrl>& url) {
    // The fully encoded form keeps percent-encoding visible, so brackets inside a query value show
    // up as %5B and %5D while those around an IPv6 host stay as they are.
    return url ? url->toString(QUrl::FullyEncoded) : QStringLiteral("none");
}

// The two results are independent: a custom-scheme link without a server still yields its code,
// giving "none" and "abc".
struct ParseRow {
    const char* text;
    const char* server;  // "none" when the text names no server
    const char* code;    // empty when the text holds no usable code
};

}  // namespace

TEST(JoinLink, ServerAddressesAreCanonicalOrRefused) {
    const std::pair<const char*, const char*> cases[] = {
        // White space and a line break around, no "://".
        {"  relay.example.com \n", "https://relay.example.com"},
        // Upper case, the default port and a trailing "/" disappear.
        {"HTTPS://Relay.Example.COM:443/", "https://relay.example.com"},
        {"https://relay.example.com:8443", "https://relay.example.com:8443"},
        {"http://localhost:80", "http://localhost"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://[::1]:9000", "http://[::1]:9000"},
        // Host and port without "://".
        {"relay.example.com:8443", "https://relay.example.com:8443"},
        {"http://relay.example.com", "none"},
        {"ftp://relay.example.com", "none"},
        {"ws://localhost", "none"},
        {"https://relay.example.com/v1", "none"},
        {"https://relay.example.com?", "none"},
        {"https://relay.example.com#", "none"},
        {"https://user@relay.example.com", "none"},
        {"https://relay.example.com:0", "none"},
        {"https://", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(addressOf(JoinLink::serverURL(QString::fromUtf8(text))), QString::fromUtf8(expected)) << text;
    }
    EXPECT_EQ(JoinLink::serverURL(u"Relay.example.com:443"), JoinLink::serverURL(u"https://relay.example.com/"));
}

TEST(JoinLink, CodesForgiveWhatSurroundsThemButNothingInside) {
    const QString longest(256, u'a');
    // Characters outside the code alphabet are stripped from both ends and refused in the middle.
    // That is why "abé" becomes "ab" while "ab.cd" gives nothing, and "..." has nothing left after
    // stripping. A length of 256 passes and 257 is refused, not cut short.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral(" \"Ab-_9\". "), QStringLiteral("Ab-_9")},
        {QStringLiteral("ab cd"), QString()},
        {QStringLiteral("ab.cd"), QString()},
        {longest, longest},
        {longest + u'a', QString()},
        {QStringLiteral("« abc »"), QStringLiteral("abc")},
        {QStringLiteral("abé"), QStringLiteral("ab")},
        {QString(), QString()},
        {QStringLiteral("..."), QString()},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JoinLink::validatedCode(text), expected) << text.toStdString();
    }
    // Case is part of the code and must survive validation.
    EXPECT_NE(JoinLink::validatedCode(u"AbC"), JoinLink::validatedCode(u"abc"));
}

TEST(JoinLink, BuildsLinksOnlyForCleanCodesAndAcceptableServers) {
    const QUrl upper(QStringLiteral("https://Relay.Example.com/"));
    EXPECT_EQ(addressOf(JoinLink::webInviteLink(upper, "Ab-_9")), "https://relay.example.com/join/Ab-_9");
    EXPECT_EQ(addressOf(JoinLink::webInviteLink(QUrl("http://127.0.0.1:8080"), "abc")),
              "http://127.0.0.1:8080/join/abc");
    EXPECT_EQ(addressOf(JoinLink::joinLink(upper, "Ab-_9")),
              "helvane://join?server=https://relay.example.com&code=Ab-_9");
    EXPECT_EQ(addressOf(JoinLink::joinLink(QUrl("http://[::1]:9000"), "abc")),
              "helvane://join?server=http://%5B::1%5D:9000&code=abc");
    // Building is stricter than reading: " abc" would be trimmed by validatedCode, yet no link is
    // made from it. Both builders must refuse the same rows.
    const std::pair<QUrl, QString> refused[] = {
        {upper, QStringLiteral(" abc")},
        {upper, QString()},
        {upper, QStringLiteral("ab.c")},
        {QUrl(QStringLiteral("http://relay.example.com")), QStringLiteral("abc")},
        {QUrl(QStringLiteral("https://relay.example.com/path")), QStringLiteral("abc")},
    };
    for (const auto& [server, code] : refused) {
        EXPECT_FALSE(JoinLink::webInviteLink(server, code)) << server.toString().toStdString() << code.toStdString();
        EXPECT_FALSE(JoinLink::joinLink(server, code)) << server.toString().toStdString() << code.toStdString();
    }
}

TEST(JoinLink, ReadsServerAndCodeOutOfPastedText) {
    // A web link must match exactly: lower-case "/join/", one code, nothing after it. In a custom
    // link the scheme and host ignore case but the key "code" does not. A missing server is
    // allowed, while a repeated, empty or refused one discards the code too. Values are decoded
    // before the code is trimmed, so "%20abc" reads as "abc".
    const ParseRow cases[] = {
        // Web links.
        {"Join us: https://relay.example.com/join/Ab-_9. See you there!", "https://relay.example.com", "Ab-_9"},
        {"<https://Relay.Example.com:8443/join/abc>", "https://relay.example.com:8443", "abc"},
        {"https://relay.example.com/join/abc/more", "none", ""},
        {"https://relay.example.com/join/abc?x=1", "none", ""},
        {"https://relay.example.com/join/abc#x", "none", ""},
        {"https://relay.example.com/JOIN/abc", "none", ""},
        {"https://user@relay.example.com/join/abc", "none", ""},
        {"https://relay.example.com/join/ab%20c", "none", ""},
        // Custom-scheme links.
        {"helvane://join?server=relay.example.com:8443&code=abc", "https://relay.example.com:8443", "abc"},
        {"helvane://join?code=abc", "none", "abc"},
        {"(helvane://join?code=abc&server=http://localhost:8080).", "http://localhost:8080", "abc"},
        {"helvane://join?code=abc&code=def", "none", ""},
        {"helvane://join/?code=abc", "none", ""},
        {"helvane://join?code=%20abc", "none", "abc"},
        {"helvane://join?code=abc&server=a.example&server=b.example", "none", ""},
        {"helvane://join?code=abc&server=http://relay.example.com", "none", ""},
        {"helvane://join?code=abc&server", "none", ""},
        {"helvane://join?server=a.example", "none", ""},
        {"helvane://join?Code=abc", "none", ""},
        {"helvane://pair?code=abc", "none", ""},
        {"helvane://join:9?code=abc", "none", ""},
        {"helvane://join?code=abc#x", "none", ""},
        {"HELVANE://JOIN?code=abc", "none", "abc"},
        // Both kinds in one text: the custom scheme wins.
        {"https://relay.example.com/join/zzz helvane://join?server=https://relay.example.com&code=abc",
         "https://relay.example.com", "abc"},
        // Bare codes.
        {"  Ab-_9  ", "none", "Ab-_9"},
        {"http://localhost/join/abc", "none", ""},
        {"", "none", ""},
    };
    for (const ParseRow& row : cases) {
        const JoinLink::Parsed parsed = JoinLink::parseJoin(QString::fromUtf8(row.text));
        EXPECT_EQ(addressOf(parsed.server), QString::fromUtf8(row.server)) << row.text;
        EXPECT_EQ(parsed.code, QString::fromUtf8(row.code)) << row.text;
    }
}

TEST(JoinLink, BuiltLinksReadBack) {
    const QUrl servers[] = {QUrl("https://relay.example.com"), QUrl("https://relay.example.com:8443"),
                            QUrl("http://127.0.0.1:8080"), QUrl("http://[::1]:9000")};
    for (const QUrl& server : servers) {
        const std::optional<QUrl> custom = JoinLink::joinLink(server, "Ab-_9");
        ASSERT_TRUE(custom);
        // The expected server is passed through serverURL because parsing returns the canonical
        // form. For [::1] this also shows that the encoded brackets are decoded again.
        EXPECT_EQ(JoinLink::parseJoin(custom->toString(QUrl::FullyEncoded)),
                  (JoinLink::Parsed{JoinLink::serverURL(server.toString()), "Ab-_9"}))
            << server.toString().toStdString();
    }
    // An https server is used here because the table above reads an http web link as nothing.
    // servers[1] is already canonical, so it can be compared directly.
    const std::optional<QUrl> web = JoinLink::webInviteLink(servers[1], "Ab-_9");
    ASSERT_TRUE(web);
    EXPECT_EQ(JoinLink::parseJoin(web->toString()), (JoinLink::Parsed{servers[1], "Ab-_9"}));
}
