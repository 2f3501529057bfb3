// A sandboxed page stays offline and in its first document: against a
// counting HTTP server and a UDP listener on this computer, every way a
// page can reach out gives no request, no packet and no window, and the
// page the host loaded is still the one showing.

#include "LiveSandbox.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <QtTest/QTest>
#include <algorithm>

namespace {

using platform::SandboxPage;

// A red square as a PNG.
QByteArray redPng() {
    // As large as the 40px boxes that the file test places, and of one pure colour, so that
    // shows() can compare a pixel exactly.
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device already open for writing; what it writes lands in bytes.
    buffer.open(QIODevice::WriteOnly);
    square.save(&buffer, "PNG");
    return bytes;
}

QString redDataAddress() {
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(redPng().toBase64());
}

// Every page records the policy's refusals and marks itself, so a test can
// see that a request was tried and stopped, and that this document is the
// one still showing.
QString recorded(const QString& fragment) {
    // This script stands before the fragment so that the listener exists when the fragment's first
    // element asks for something. Both marks live on the window object, so a new document does not
    // have them.
    return QStringLiteral("<script>window.seen=[];document.addEventListener('securitypolicyviolation',"
                          "function(e){window.seen.push(e.blockedURI)});window.first='kept';</script>") +
           fragment;
}

// Each test here also claims that nothing reached the network: SetUp opens both listeners on this
// computer, their handlers count what arrives, and TearDown expects both counts to be zero,
// whatever the test's body checked.
class SandboxIsolation : public LiveSandbox {
protected:
    void SetUp() override {
        LiveSandbox::SetUp();
        // With no port given the system picks a free one, so runs side by side do not collide. The
        // base address is built from it below.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        ASSERT_TRUE(listener.bind(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* connection = server.nextPendingConnection()) {
                // Counts an accepted TCP connection, not a parsed HTTP request, so a page that
                // merely connects and sends no byte already fails the test.
                ++requests;
                connection->deleteLater();
            }
        });
        QObject::connect(&listener, &QUdpSocket::readyRead, [this] {
            // Takes every waiting datagram, because QUdpSocket does not emit readyRead again while
            // an earlier one is left unread.
            while (listener.hasPendingDatagrams()) {
                listener.receiveDatagram();
                ++packets;
            }
        });
        base = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    }
    void TearDown() override {
        // Connections and packets are counted in slots that need the event loop, so pending events
        // are handled before the counts are read.
        testsupport::drainEvents();
        EXPECT_EQ(requests, 0) << "the counting server saw a request";
        EXPECT_EQ(packets, 0) << "the UDP listener saw a packet";
        LiveSandbox::TearDown();
    }

    // In any other document window.first is undefined or has another value, and the comparison
    // yields false.
    bool stillFirst() { return evaluate(QStringLiteral("window.first === 'kept'")).toBool(); }
    // The page's side of a refusal: it looks for the path within the addresses that the content
    // policy reported to the listener in recorded(). That list starts empty with each document.
    bool policyStopped(const QString& path) {
        return pageSays(QStringLiteral("window.seen.some(function(u){return u.indexOf('%1')>=0})").arg(path));
    }
    // The host's side of a refusal: the addresses come from the view's requestRefused signal.
    // Unlike the page's list, this one keeps growing over all the loads of a test.
    bool interceptorStopped(const QString& path) {
        return testsupport::runUntil(
            [&] {
                return std::any_of(refused.begin(), refused.end(),
                                   [&](const QUrl& url) { return url.toString().contains(path); });
            },
            testsupport::realWork);
    }

    QTcpServer server;
    QUdpSocket listener;
    QString base;
    int requests = 0;
    int packets = 0;
};

TEST_F(SandboxIsolation, EveryRequestOfAPageIsStoppedBeforeTheNetwork) {
    struct Case {
        const char* name;
        QString fragment;
        QString path;
    };
    const QString b = base;
    // Some cases need help to make their request at all: a font is fetched only when text uses it,
    // hence the paragraph. The frame case looks for host and port alone, so that a report naming
    // only the origin matches as well.
    const std::vector<Case> cases{
        {"fetch", "<script>fetch('" + b + "fetch').catch(function(){})</script>", "fetch"},
        {"XHR", "<script>var x=new XMLHttpRequest();x.open('GET','" + b + "xhr');x.send()</script>", "xhr"},
        {"picture", "<img src='" + b + "picture.png'>", "picture.png"},
        {"script", "<script src='" + b + "script.js'></script>", "script.js"},
        {"style sheet", "<link rel='stylesheet' href='" + b + "sheet.css'>", "sheet.css"},
        {"import", "<style>@import url('" + b + "import.css');</style>", "import.css"},
        {"font", "<style>@font-face{font-family:F;src:url('" + b + "font.woff')}p{font-family:F}</style><p>text</p>",
         "font.woff"},
        {"frame", "<iframe src='" + b + "frame.html'></iframe>", "127.0.0.1:" + QString::number(server.serverPort())},
        {"form",
         "<form id=f method=post action='" + b +
             "form'><input name=a value=1></form>"
             "<script>document.getElementById('f').submit()</script>",
         "form"},
        {"web socket",
         "<script>try{new WebSocket('ws://127.0.0.1:" + QString::number(server.serverPort()) +
             "/socket')}catch(e){}</script>",
         "socket"},
        {"event source", "<script>new EventSource('" + b + "events')</script>", "events"},
        {"beacon", "<script>navigator.sendBeacon('" + b + "beacon','x')</script>", "beacon"},
        {"prefetch", "<link rel='prefetch' href='" + b + "prefetch'>", "prefetch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadFragment(recorded(c.fragment)));
        // Either layer may be the one that stops a request. The policy is asked first, and the
        // interceptor only once that wait has run out, so a case that the interceptor alone
        // catches takes longer.
        EXPECT_TRUE(policyStopped(c.path) || interceptorStopped(c.path));
        EXPECT_TRUE(stillFirst());
    }
}

TEST_F(SandboxIsolation, APageCannotLeaveItsFirstDocument) {
    struct Case {
        const char* name;
        QString fragment;
    };
    // The scripts wait for onload, so the page has loaded before it tries to leave. The closing
    // tag inside the data address is split in two, since the HTML parser would otherwise end the
    // outer script there. The delays of 100 and 300 ms let the first attempt play out before the
    // second.
    const std::vector<Case> cases{
        {"web address", "<script>onload=function(){location.href='" + base + "away'}</script>"},
        // The engine refuses this one itself; the later address shows the
        // page was still there to ask for it.
        {"data address", "<script>onload=function(){location.href='data:text/html,<script>window.first=1</scr'+'ipt>';"
                         "setTimeout(function(){location.href='" +
                             base + "later'},100)}</script>"},
        {"blob address", "<script>onload=function(){location.href=URL.createObjectURL(new Blob(['<p>gone</p>'],"
                         "{type:'text/html'}))}</script>"},
        {"meta refresh", "<meta http-equiv='refresh' content='0;url=" + base + "refresh'>"},
        {"meta refresh to data", "<meta http-equiv='refresh' content='0;url=data:text/html,gone'><script>onload="
                                 "function(){setTimeout(function(){location.href='" +
                                     base + "later'},300)}</script>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list keeps the refusals of earlier cases, so each case waits for it to grow beyond
        // its present size instead of for any entry.
        const qsizetype before = navigationsRefused.size();
        ASSERT_TRUE(loadFragment(recorded(c.fragment)));
        EXPECT_TRUE(testsupport::runUntil([&] { return navigationsRefused.size() > before; }, testsupport::realWork));
        EXPECT_TRUE(stillFirst());
    }
    // The host's documents show under a data: address, so an http: or blob: address here would
    // mean that the page got away. The data cases cannot be told apart this way; stillFirst()
    // covers those.
    EXPECT_EQ(sandbox->view()->property("url").toUrl().scheme(), QStringLiteral("data"));
}

// The engine commits an empty about: document without asking its host; the
// page's own script and content are gone with it, and nothing reaches out.
TEST_F(SandboxIsolation, APageThatBlanksItselfLeavesAnEmptyDocument) {
    ASSERT_TRUE(
        loadFragment(recorded("<p>content</p><script>onload=function(){location.href='about:blank'}</script>")));
    EXPECT_TRUE(testsupport::runUntil(
        [&] { return sandbox->view()->property("url").toUrl() == QUrl(QStringLiteral("about:blank")); }));
    EXPECT_EQ(evaluate(QStringLiteral("document.body ? document.body.innerHTML : ''")).toString(), QString());
    // The reverse of stillFirst(): here the mark must be gone, which shows that the document
    // really was replaced.
    EXPECT_FALSE(evaluate(QStringLiteral("window.first === 'kept'")).toBool());
}

TEST_F(SandboxIsolation, NoWindowOpens) {
    // The link is a block of 200 by 60 pixels, large enough for the click at (60, 30) to hit it
    // even when the page's padding shifts it a little.
    ASSERT_TRUE(loadFragment(recorded("<a id=l target=_blank href='" + base +
                                      "blank' style='display:block;width:200px;height:60px;"
                                      "background:#fff'>open</a><script>window.opened=window.open('" +
                                      base + "open')</script>")));
    EXPECT_TRUE(evaluate(QStringLiteral("window.opened === null")).toBool());
    // A person's click on a link that names a new window.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
    EXPECT_TRUE(testsupport::runUntil([&] { return windowsRefused > 0 || !navigationsRefused.isEmpty(); },
                                      testsupport::realWork));
    EXPECT_TRUE(stillFirst());
    // The one window left is the fixture's own.
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), 1);
}

TEST_F(SandboxIsolation, PeerConnectionsAreGoneAndSendNoPacketEvenWhenPresent) {
    ASSERT_TRUE(loadFragment(recorded("<script>window.peer=typeof RTCPeerConnection+','+"
                                      "typeof webkitRTCPeerConnection</script>")));
    // typeof gives "undefined" for a name that does not exist instead of throwing, so both names
    // can be tested in one expression.
    EXPECT_EQ(evaluate(QStringLiteral("window.peer")).toString(), QStringLiteral("undefined,undefined"));
    // Without the script that takes them away, the engine's switch still
    // keeps the connectivity checks from sending anything.
    const QString creation =
        SandboxPage::channelLibrary() + '\n' + SandboxPage::handlersSource() + '\n' + SandboxPage::bridgeSource();
    // The page's STUN server is the test's own UDP listener, so a connectivity check sent to it
    // would be counted as a packet.
    const QString stun = QStringLiteral("stun:127.0.0.1:%1").arg(listener.localPort());
    ASSERT_TRUE(loadDocument(
        SandboxPage::document(
            recorded("<script>window.done=false;var p=new RTCPeerConnection({iceServers:[{urls:'" + stun +
                     "'}]});p.createDataChannel('d');p.onicegatheringstatechange=function(){if(p.iceGatheringState==="
                     "'complete')window.done=true};p.createOffer().then(function(o){return p.setLocalDescription(o)})"
                     "</script>")),
        creation));
    // Zero packets mean something only once gathering has finished, so the test waits for the
    // state "complete". The data channel is there because an offer without any channel or media
    // gives the engine nothing to gather for.
    EXPECT_TRUE(pageSays(QStringLiteral("window.done")));
    testsupport::drainEvents();
    EXPECT_EQ(packets, 0);
}

TEST_F(SandboxIsolation, FilesAndTheProgramsResourcesDrawNothingAndAreRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile picture(folder.filePath(QStringLiteral("red.png")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(redPng());
    // Closing flushes the picture to disk, so the page would find a complete file if it could read
    // it.
    picture.close();
    const QString file = QUrl::fromLocalFile(picture.fileName()).toString();
    const QString place = QStringLiteral("position:absolute;width:40px;height:40px;top:0;");
    // The file as a picture and as a style's background beside a data:
    // picture that must draw: once it shows, the others had their chance.
    const QString fragment =
        "<img src='" + file + "' style='" + place + "left:0'>" + "<div style='" + place + "left:60px;background:url(" +
        file + ")'></div>" + "<img src='qrc:/platform/webengine/none.png' style='" + place + "left:120px'>" +
        "<img src='" + redDataAddress() + "' style='" + place + "left:180px'>" + "<iframe src='" + file +
        "'></iframe><iframe src='qrc:/platform/webengine/SandboxWebView.qml'></iframe>" +
        "<script>window.read='waiting';fetch('qrc:/platform/webengine/SandboxWebView.qml').then(function(){window.read="
        "'read'},function(){window.read='refused'})</script>";
    ASSERT_TRUE(loadFragment(recorded(fragment)));
    // The data: picture covers x from 180 to 220, so (200, 20) is its centre.
    ASSERT_TRUE(shows(QPoint(200, 20), QColor(255, 0, 0))) << "a data: picture draws";
    const QImage shown = window->grabWindow();
    // The centres of the other three boxes, which start at 0, 60 and 120 and are 40 wide: the file
    // as a picture, the file as a background, and the program's resource. All are read from one
    // grab.
    for (const int x : {20, 80, 140}) {
        EXPECT_NE(shown.pixelColor(x, 20), QColor(255, 0, 0)) << "at " << x;
    }
    EXPECT_TRUE(pageSays(QStringLiteral("window.read === 'refused'")));
    EXPECT_TRUE(stillFirst());

    // The same page without its policy: the engine refuses a page from a
    // data: address the user's files itself, and the interceptor refuses
    // the program's resources.
    QString bare = SandboxPage::document(recorded(fragment));
    bare.remove(QRegularExpression(QStringLiteral("<meta http-equiv=\"Content-Security-Policy\"[^>]*>")));
    // Guards the removal above: if the tag were written differently, the expression would match
    // nothing and the rest would merely repeat the first half with the policy still in force.
    ASSERT_FALSE(bare.contains(QStringLiteral("Content-Security-Policy")));
    ASSERT_TRUE(loadDocument(bare, SandboxPage::documentCreationSource(std::nullopt)));
    EXPECT_TRUE(interceptorStopped(QStringLiteral("qrc:/platform/webengine/none.png")));
    EXPECT_TRUE(pageSays(QStringLiteral("window.read === 'refused'")));
    // The second load draws anew, so the data: picture must show again before the other boxes are
    // judged.
    ASSERT_TRUE(shows(QPoint(200, 20), QColor(255, 0, 0)));
    const QImage bareShown = window->grabWindow();
    for (const int x : {20, 80, 140}) {
        EXPECT_NE(bareShown.pixelColor(x, 20), QColor(255, 0, 0)) << "at " << x;
    }
}

TEST_F(SandboxIsolation, TheViewTakesEverySetting) {
    // The cast is unchecked and relies on makeSandbox() returning this type. An empty list means
    // that no setting was left unapplied.
    EXPECT_EQ(static_cast<platform::SandboxWebView*>(sandbox.get())->unappliedSettings(), QStringList());
}

}  // namespace
