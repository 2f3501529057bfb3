// The texts of a sandboxed page, the checks of what a page hands its
// host, the offline rule's schemes, the engine's switches and the live
// views a window may hold.

#include "Platform/web/SandboxPage.h"
#include "Platform/web/PageBridge.h"
#include "Platform/web/WebEngine.h"
#include "Platform/web/WebViewSlots.h"
#include "Platform/webengine/OfflineInterceptor.h"

#include <QSignalSpy>
#include <QVariantMap>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::PageBridge;
using platform::SandboxPage;

// The whole page is compared as one string, so a change to a single character of the policy, the
// style or the line breaks fails here. The fragment goes in as it is: its &amp; stays &amp; and
// its tags stay tags.
TEST(SandboxPageText, TheDocumentIsTheFixedTextAroundTheFragment) {
    const QString expected = QStringLiteral(
        "<!doctype html><html><head><meta charset=\"utf-8\"><meta http-equiv=\"Content-Security-Policy\" "
        "content=\"default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src data: blob:; "
        "font-src data:; media-src data: blob:; connect-src 'none'; form-action 'none'; frame-src 'none'\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<style>:root{color-scheme:dark}html,body{margin:0;background:transparent;color:#ECECEE;font:13px "
        "-apple-system,system-ui,sans-serif}\n"
        "body{padding:12px}button{font:inherit;color:#111;background:#ECECEE;border:0;border-radius:999px;"
        "padding:6px 12px;cursor:pointer}\n"
        "input,select,textarea{font:inherit;color:#ECECEE;background:rgba(255,255,255,.07);border:1px solid "
        "rgba(255,255,255,.12);border-radius:8px;padding:5px 8px}\n"
        "input[type=range]{accent-color:#6EA8FE;padding:0;border:0;background:none}a{color:#6EA8FE}</style>"
        "</head><body>\n"
        "<p>Hi &amp; <b>there</b></p>\n"
        "</body></html>");
    EXPECT_EQ(SandboxPage::document(u"<p>Hi &amp; <b>there</b></p>"), expected);
    // An empty fragment still keeps the line break on each side of it, which gives two in a row.
    EXPECT_TRUE(SandboxPage::document(u"").endsWith(QStringLiteral("<body>\n\n</body></html>")));
}

TEST(SandboxPageText, TheCreationScriptKeepsBridgeThenLibraryThenNothingElse) {
    const QString library = QStringLiteral("window.libraryMark=1;");
    const QString source = SandboxPage::documentCreationSource(library);
    // Stops the test here because every string starts with the empty one, so the startsWith check
    // below would pass without proving anything.
    ASSERT_FALSE(SandboxPage::channelLibrary().isEmpty()) << "the web channel's client library is readable";
    EXPECT_TRUE(source.startsWith(SandboxPage::channelLibrary()));
    // indexOf gives -1 for a text that is missing, so the chain of comparisons below proves both
    // that each part is there and that it comes after the one before.
    const qsizetype handlers = source.indexOf(SandboxPage::handlersSource());
    const qsizetype peers = source.indexOf(SandboxPage::noPeerConnectionsSource());
    const qsizetype bridge = source.indexOf(SandboxPage::bridgeSource());
    const qsizetype mark = source.indexOf(library);
    EXPECT_GT(handlers, 0);
    EXPECT_GT(peers, handlers);
    EXPECT_GT(bridge, peers);
    // indexOf finds the first occurrence, so this also shows that the given library does not
    // appear anywhere before the bridge.
    EXPECT_GT(mark, bridge);
    EXPECT_TRUE(source.endsWith(library));
    // Without a library the source ends right after the bridge, with no separator or placeholder
    // left behind.
    EXPECT_FALSE(SandboxPage::documentCreationSource(std::nullopt).contains(library));
    EXPECT_TRUE(SandboxPage::documentCreationSource(std::nullopt).endsWith(SandboxPage::bridgeSource()));
}

TEST(SandboxPageText, AnswersAreNullOrAJsonStringLiteral) {
    EXPECT_EQ(SandboxPage::replySource(3, std::nullopt), QStringLiteral("window.helvane.__reply(3, null)"));
    // The text holds quotes, a backslash followed by n, and a real line break. The quotes gain a
    // backslash, the backslash is doubled, the line break becomes \n, and the accented letter
    // passes unchanged.
    EXPECT_EQ(SandboxPage::replySource(12, QStringLiteral("{\"a\":\"b\\n\"}\n\u00e9")),
              QStringLiteral("window.helvane.__reply(12, \"{\\\"a\\\":\\\"b\\\\n\\\"}\\n\u00e9\")"));
    // An empty text is an answer of its own and must stay apart from null, which stands for no
    // answer at all.
    EXPECT_EQ(SandboxPage::replySource(1, QString()), QStringLiteral("window.helvane.__reply(1, \"\")"));
}

TEST(PageBridgeChecks, HeightsAreNumbersOnly) {
    EXPECT_EQ(PageBridge::height(QVariant(30.0)), 30.0);
    EXPECT_EQ(PageBridge::height(QVariant(400)), 400.0);
    // QVariant itself would turn the text "30" into 30 and true into 1, so the check has to look
    // at the type held and not at whether a conversion succeeds.
    EXPECT_FALSE(PageBridge::height(QVariant(QStringLiteral("30"))));
    EXPECT_FALSE(PageBridge::height(QVariant(true)));
    EXPECT_FALSE(PageBridge::height(QVariant()));
    EXPECT_FALSE(PageBridge::height(QVariant(QVariantMap{{QStringLiteral("h"), 3}})));
}

TEST(PageBridgeChecks, SentTextsAreNonEmptyTexts) {
    EXPECT_EQ(PageBridge::text(QVariant(QStringLiteral("hello"))), QStringLiteral("hello"));
    EXPECT_FALSE(PageBridge::text(QVariant(QString())));
    // A number converts to a text in QVariant too, yet it is refused here.
    EXPECT_FALSE(PageBridge::text(QVariant(5)));
    EXPECT_FALSE(PageBridge::text(QVariant(QVariantList{QStringLiteral("a")})));
}

TEST(PageBridgeChecks, StoreRequestsNeedATextKeyAndAWholeNumberId) {
    const auto request = [](QVariantMap map) { return PageBridge::storeRequest(QVariant(map)); };
    // The id is given as the double 4.0 and comes out as 4; a double is fine as long as it holds a
    // whole number, unlike the 1.5 further down.
    const auto set = request({{QStringLiteral("op"), QStringLiteral("set")},
                              {QStringLiteral("key"), QStringLiteral("k")},
                              {QStringLiteral("value"), QStringLiteral("{\"n\":1}")},
                              {QStringLiteral("id"), 4.0}});
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->set);
    EXPECT_EQ(set->id, 4);
    EXPECT_EQ(set->key, QStringLiteral("k"));
    EXPECT_EQ(set->value, QStringLiteral("{\"n\":1}"));
    const auto numberValue = request({{QStringLiteral("op"), QStringLiteral("set")},
                                      {QStringLiteral("key"), QStringLiteral("k")},
                                      {QStringLiteral("value"), 5},
                                      {QStringLiteral("id"), 1}});
    ASSERT_TRUE(numberValue);
    EXPECT_EQ(numberValue->value, QString()) << "a value that is not a text stores the empty text";
    // The op is compared with its case, so "SET" does not write. This request also has no value,
    // which does not make it fail.
    const auto shouted = request({{QStringLiteral("op"), QStringLiteral("SET")},
                                  {QStringLiteral("key"), QStringLiteral("k")},
                                  {QStringLiteral("id"), 2}});
    ASSERT_TRUE(shouted);
    EXPECT_FALSE(shouted->set) << "any other op is a read";
    EXPECT_FALSE(request({}));
    EXPECT_FALSE(request({{QStringLiteral("key"), QStringLiteral("k")}, {QStringLiteral("id"), 1.5}}));
    EXPECT_FALSE(request({{QStringLiteral("key"), QStringLiteral("k")}, {QStringLiteral("id"), QStringLiteral("1")}}));
    EXPECT_FALSE(request({{QStringLiteral("key"), 7}, {QStringLiteral("id"), 1}}));
    EXPECT_FALSE(request({{QStringLiteral("key"), QStringLiteral("k")}}));
    // 1e300 is whole as a double but beyond the range of every integer type. Converting such a
    // double to an integer is undefined in C++, so the range has to be checked before the
    // conversion.
    EXPECT_FALSE(request({{QStringLiteral("key"), QStringLiteral("k")}, {QStringLiteral("id"), 1e300}}));
    // A text holding the right JSON is not parsed; only a map counts as a request.
    EXPECT_FALSE(PageBridge::storeRequest(QVariant(QStringLiteral("{\"key\":\"k\",\"id\":1}"))));
}

TEST(OfflineRule, OnlyAboutDataAndBlobAddressesLoad) {
    // Besides network addresses, the refused ones include local files and the program's own qrc
    // resources. The last row passes because QUrl puts the scheme in lower case, so DATA: is read
    // as data:.
    const std::vector<std::pair<const char*, bool>> cases{
        {"about:blank", true},           {"data:image/png;base64,AAAA", true},  {"blob:null/5d2c", true},
        {"http://127.0.0.1:9/x", false}, {"https://example.com/", false},       {"ws://127.0.0.1:9/", false},
        {"file:///etc/passwd", false},   {"qrc:/Vendor/mermaid.min.js", false}, {"ftp://example.com/", false},
        {"javascript:alert(1)", false},  {"DATA:text/plain,x", true},
    };
    for (const auto& [address, allowed] : cases) {
        EXPECT_EQ(platform::OfflineInterceptor::allows(QUrl(QString::fromLatin1(address))), allowed) << address;
    }
}

TEST(WebEngineSwitches, TheWebRtcSwitchJoinsTheGivenOnesOnce) {
    // With nothing given, the result is the bare switch, without a leading space.
    EXPECT_EQ(platform::WebEngine::chromiumFlags(""), QByteArray(platform::WebEngine::webRtcFlag));
    EXPECT_EQ(platform::WebEngine::chromiumFlags("--disable-gpu"),
              QByteArray("--disable-gpu ") + platform::WebEngine::webRtcFlag);
    // Feeding the result back in must change nothing, so flags that already hold the switch do not
    // collect a second copy.
    const QByteArray once = platform::WebEngine::chromiumFlags("--disable-gpu");
    EXPECT_EQ(platform::WebEngine::chromiumFlags(once), once);
    EXPECT_TRUE(platform::WebEngine::started()) << "this program starts the engine before its application";
}

TEST(WebViewSlots, AWindowHoldsEightLiveViewsAndTheNinthWaits) {
    QWindow window;
    platform::WebViewSlots& viewSlots = platform::WebViewSlots::of(&window);
    EXPECT_EQ(&platform::WebViewSlots::of(&window), &viewSlots);
    std::vector<std::unique_ptr<QObject>> holders;
    // Ten holders are eight that get a slot and two that must wait. They are owned one by one so
    // that a single one can be destroyed later.
    for (int i = 0; i < 10; ++i) {
        holders.push_back(std::make_unique<QObject>());
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(viewSlots.ask(holders[size_t(i)].get()));
    }
    EXPECT_FALSE(viewSlots.ask(holders[8].get()));
    EXPECT_FALSE(viewSlots.ask(holders[9].get()));
    EXPECT_TRUE(viewSlots.ask(holders[0].get())) << "asking again while holding keeps the slot";
    EXPECT_EQ(viewSlots.live(), 8);
    EXPECT_EQ(viewSlots.waiting(), 2);
    // The spy starts after all the asking, so it counts just the slots granted from the waiting
    // line.
    QSignalSpy granted(&viewSlots, &platform::WebViewSlots::granted);
    // Destroying a holder without giving back must free its slot. Holder 8 takes it at once, so
    // eight views are live again and holder 9 alone still waits.
    holders[3].reset();
    // Stops on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(granted.size(), 1);
    EXPECT_EQ(granted[0][0].value<QObject*>(), holders[8].get()) << "the first to wait is the first served";
    // Holder 9 leaves the line before holder 0 frees its slot. In the other order holder 9 would
    // be served and a second grant would be counted. Afterwards 8 - 1 = 7 views are live and none
    // waits.
    viewSlots.giveBack(holders[9].get());
    viewSlots.giveBack(holders[0].get());
    EXPECT_EQ(granted.size(), 1) << "a holder that stopped waiting is not served";
    EXPECT_EQ(viewSlots.live(), 7);
    EXPECT_EQ(viewSlots.waiting(), 0);
    QWindow other;
    EXPECT_NE(&platform::WebViewSlots::of(&other), &viewSlots) << "each window has viewSlots of its own";
}

}  // namespace
