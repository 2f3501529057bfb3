// What a live page hands its host through the bridge: sizes, texts and
// store requests reach the published object, checked; a page calling
// that object directly with other types changes nothing.

#include "LiveSandbox.h"

#include <QSignalSpy>

namespace {

using PageBridgeLive = LiveSandbox;

TEST_F(PageBridgeLive, SizesTextsAndStoreRequestsArrive) {
    // The spies and the connection are in place before the load, because the fragment's script
    // calls the bridge while the document is still loading.
    QSignalSpy sized(&sandbox->bridge(), &platform::PageBridge::sized);
    QSignalSpy sent(&sandbox->bridge(), &platform::PageBridge::sent);
    QList<platform::PageBridge::StoreRequest> asked;
    QObject::connect(&sandbox->bridge(), &platform::PageBridge::storeAsked,
                     [&](const platform::PageBridge::StoreRequest& request) { asked.append(request); });
    ASSERT_TRUE(loadFragment(QStringLiteral(
        "<div style='height:300px'>tall</div><script>window.helvane.send('');window.helvane.send('x'.repeat(5000));"
        "window.helvane.store.set('k',{a:[1,2]});window.helvane.store.get('k');</script>")));
    // The page sends twice, but the empty text must not arrive: were it passed on, the count would
    // settle at 2 and this wait would fail.
    ASSERT_TRUE(testsupport::runUntil([&] { return !sized.isEmpty() && sent.size() == 1 && asked.size() == 2; },
                                      testsupport::realWork));
    // The 300px block plus 24 of padding makes 324. The last report is read, as earlier ones may
    // precede the final layout.
    EXPECT_GE(sized.last()[0].toDouble(), 324.0) << "the page's height with its padding";
    EXPECT_EQ(sent[0][0].toString(), QString(2000, QLatin1Char('x'))) << "the bridge cuts the text";
    EXPECT_TRUE(asked[0].set);
    // The page numbers its requests in the order of its calls, set and get alike, so set has id 1
    // and get id 2.
    EXPECT_EQ(asked[0].id, 1);
    EXPECT_EQ(asked[0].key, QStringLiteral("k"));
    EXPECT_EQ(asked[0].value, QStringLiteral("{\"a\":[1,2]}"));
    EXPECT_FALSE(asked[1].set);
    EXPECT_EQ(asked[1].id, 2);

    // The host's answer settles the page's promise.
    sandbox->run(QStringLiteral("window.got='waiting';window.helvane.store.get('k').then(function(v){window.got="
                                "JSON.stringify(v)})"));
    ASSERT_TRUE(testsupport::runUntil([&] { return asked.size() == 3; }, testsupport::realWork));
    // The reply carries the id of the third request, which is how the page finds the promise to
    // settle. The value travels as JSON text and reaches then() as an object, hence the stringify
    // in the page.
    sandbox->run(platform::SandboxPage::replySource(asked[2].id, QStringLiteral("{\"a\":[1,2]}")));
    EXPECT_TRUE(pageSays(QStringLiteral("window.got === '{\"a\":[1,2]}'")));
}

TEST_F(PageBridgeLive, DirectCallsWithWrongTypesChangeNothing) {
    QSignalSpy sized(&sandbox->bridge(), &platform::PageBridge::sized);
    QSignalSpy sent(&sandbox->bridge(), &platform::PageBridge::sent);
    QSignalSpy asked(&sandbox->bridge(), &platform::PageBridge::storeAsked);
    // Only the page's own channel, so that its calls' answers reach it.
    const QString creation =
        platform::SandboxPage::channelLibrary() + QLatin1Char('\n') + platform::SandboxPage::bridgeSource();
    ASSERT_TRUE(loadDocument(
        platform::SandboxPage::document(QStringLiteral(
            "<script>window.calls=0;new QWebChannel(qt.webChannelTransport,function(c){var o=c.objects.helvaneBridge;"
            "o.send(5);o.send({t:'x'});o.send('');o.size('30');o.size(true);o.store('{\"key\":\"k\",\"id\":1}');"
            "o.store({key:5,id:1});o.store({key:'k',id:1.5});o.store({key:'k',id:'2'});o.store({});"
            "o.send('last');window.calls=1})</script>")),
        creation));
    // The page's valid text goes out after all the wrong calls, so its arrival shows that those
    // were handled. Being the first entry too, it proves that 5, the object and the empty text
    // were dropped.
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1; }, testsupport::realWork));
    EXPECT_EQ(sent[0][0].toString(), QStringLiteral("last"));
    for (const QList<QVariant>& size : sized) {
        EXPECT_EQ(size[0].typeId(), QMetaType::Double);
    }
    // Five store calls were made: a string instead of an object, a numeric key, a fractional id,
    // an id given as text, and an empty object.
    EXPECT_EQ(asked.size(), 0);
}

}  // namespace
