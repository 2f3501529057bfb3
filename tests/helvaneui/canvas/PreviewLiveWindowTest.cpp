// A page preview as a user meets it: a real window on the test's own X
// server under openbox, drawn by OpenGL on Qt's render thread with
// animations running, a local development server's page inside the block,
// the status line and the pulsing dot following the run, and the page, the
// Replay chip and the Open chip used through the X server's test extension.
// The picture of the screen is kept as an artefact.

#include "BlockWindow.h"
#include "CanvasDesktop.h"
#include "LivePreviews.h"
#include "PreviewSteps.h"

#include "HelvaneKit/canvas/CanvasBlock.h"
#include "fakes/preview/PreviewSite.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using livepreviews::evaluate;
using livepreviews::pageSays;

class PreviewLiveWindow : public BlockWindow {
protected:
    void SetUp() override {
        BlockWindow::SetUp();
        // The desktop's opener, first on the search path, writes each
        // address it was given.
        QFile script(tools.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(opened()) + "'\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);
    }
    void TearDown() override {
        BlockWindow::TearDown();
        qputenv("PATH", savedPath);
    }
    QString opened() const { return tools.filePath(QStringLiteral("opened")); }
    QString openedAddresses() const {
        QFile file(opened());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString line() const { return named(QStringLiteral("previewLine"))->property("text").toString(); }

    fakes::PreviewSite site;
    QTemporaryDir tools;
    QByteArray savedPath;
};

TEST_F(PreviewLiveWindow, ThePageDrawsFollowsItsRunAndTakesInput) {
    site.page(QStringLiteral("/second"), "<h1 id=details>Details</h1>");
    site.page(QStringLiteral("/"),
              "<body style='margin:0;font:15px sans-serif;color:#fff'>"
              "<div style='height:300px;background:linear-gradient(90deg,#6ea8fe,#c4a1ff);padding:16px'>"
              "<h2 id=state>Waiting</h2><label>Your name <input id=name></label> "
              "<button id=go onclick=\"document.getElementById('state').textContent='Started'\">Start</button> "
              "<a id=docs href='http://example.com/docs' style='color:#fff'>Docs</a> "
              "<a id=tab href='/second' target=_blank style='color:#fff'>Details</a>"
              "</div></body>");
    CanvasPreview preview;
    preview.url = site.address(QStringLiteral("/"));
    preview.title = QStringLiteral("Sign-up page");
    preview.steps = {previewsteps::wait(900), previewsteps::click(QStringLiteral("#go")),
                     previewsteps::waitFor(QStringLiteral("text=Started"))};
    preview.height = 320;
    engine->rootContext()->setContextProperty(QStringLiteral("previewBlock"),
                                              QVariant::fromValue(CanvasBlockValue(CanvasBlock(preview))));
    show(QStringLiteral("Page preview"), QSize(500, 440), R"(
        PreviewBlock { objectName: "preview"; x: 20; y: 20; width: 460; block: previewBlock })");
    QQuickItem* block = named(QStringLiteral("preview"));
    LivePage* page = livepreviews::livePageUnder(block);
    ASSERT_TRUE(page);
    QQuickItem* dot = named(QStringLiteral("previewDot"));

    // While it runs the line counts the steps and the dot pulses.
    QSet<QString> lines;
    QSet<double> pulses;
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            lines.insert(line());
            if (page->status()->running() && !page->status()->loading()) {
                pulses.insert(dot->property("pulse").toDouble());
            }
            return page->status()->done();
        },
        testsupport::realWork));
    EXPECT_TRUE(lines.contains(QStringLiteral("Opening 127.0.0.1:%1\u2026").arg(site.base().port())));
    EXPECT_TRUE(lines.contains(QStringLiteral("Bringing it to that state \u00b7 1/3")));
    EXPECT_GT(pulses.size(), 3) << "the dot pulses while the steps run";
    EXPECT_EQ(line(),
              QStringLiteral("Live \u00b7 127.0.0.1:%1 \u00b7 you can click and type in it").arg(site.base().port()));
    EXPECT_FALSE(dot->property("active").toBool());
    EXPECT_EQ(evaluate(page, QStringLiteral("document.getElementById('state').textContent")).toString(),
              QStringLiteral("Started"));

    // A script that sends the page elsewhere is stopped, and nothing opens.
    evaluate(page, QStringLiteral("location.href='http://example.com/scripted';1"));

    // Drawn: the page's gradient inside the block.
    QImage screen = settledPicture(QStringLiteral("preview-window"));
    const QRect drawn = onScreen(page);
    const QColor inside = screen.pixelColor(drawn.center().x(), drawn.top() + 280);
    EXPECT_GT(inside.blue(), 200) << "the page's gradient shows";
    EXPECT_GT(inside.red(), 90);

    // A click into the page's field and keys typed on the X server.
    const QVariantMap field =
        evaluate(page, QStringLiteral("(function(){var r=document.getElementById('name').getBoundingClientRect();"
                                      "return {x:r.x+r.width/2,y:r.y+r.height/2}})()"))
            .toMap();
    canvasdesktop::desktop().click(drawn.topLeft() + QPoint(int(field.value(QStringLiteral("x")).toDouble()),
                                                            int(field.value(QStringLiteral("y")).toDouble())));
    EXPECT_TRUE(pageSays(page, QStringLiteral("document.activeElement && document.activeElement.id === 'name'")));
    canvasdesktop::desktop().type(QStringLiteral("Ada"));
    EXPECT_TRUE(pageSays(page, QStringLiteral("document.getElementById('name').value === 'Ada'")));
    screen = settledPicture(QStringLiteral("preview-window-typed"));

    // A web link the user clicks opens in the browser; the page stays.
    const QVariantMap link =
        evaluate(page, QStringLiteral("(function(){var r=document.getElementById('docs').getBoundingClientRect();"
                                      "return {x:r.x+r.width/2,y:r.y+r.height/2}})()"))
            .toMap();
    canvasdesktop::desktop().click(drawn.topLeft() + QPoint(int(link.value(QStringLiteral("x")).toDouble()),
                                                            int(link.value(QStringLiteral("y")).toDouble())));
    EXPECT_TRUE(testsupport::runUntil([&] { return openedAddresses().endsWith(u'\n'); }));
    EXPECT_EQ(openedAddresses(), QStringLiteral("http://example.com/docs\n")) << "the scripted one never opened";
    EXPECT_EQ(page->web()->address(), QUrl(site.address(QStringLiteral("/"))));
    EXPECT_EQ(evaluate(page, QStringLiteral("document.getElementById('name').value")).toString(),
              QStringLiteral("Ada"));

    // Replay loads the page again and runs the steps from the first.
    clickOn(named(QStringLiteral("previewReplay")));
    ASSERT_TRUE(
        testsupport::runUntil([&] { return site.requestsOf(QStringLiteral("/")).size() == 2; }, testsupport::realWork));
    ASSERT_TRUE(testsupport::runUntil([&] { return page->status()->done(); }, testsupport::realWork));
    EXPECT_EQ(evaluate(page, QStringLiteral("document.getElementById('name').value")).toString(), QString())
        << "a fresh page";

    // Open hands the page's address to the desktop's opener.
    clickOn(named(QStringLiteral("previewOpen")));
    EXPECT_TRUE(testsupport::runUntil([&] { return openedAddresses().count(u'\n') == 2; }));
    EXPECT_EQ(openedAddresses(),
              QStringLiteral("http://example.com/docs\n") + site.address(QStringLiteral("/")) + u'\n');

    // A link to a new window loads its local page in place.
    const qsizetype windows = QGuiApplication::topLevelWindows().size();
    const QVariantMap tab =
        evaluate(page, QStringLiteral("(function(){var r=document.getElementById('tab').getBoundingClientRect();"
                                      "return {x:r.x+r.width/2,y:r.y+r.height/2}})()"))
            .toMap();
    canvasdesktop::desktop().click(drawn.topLeft() + QPoint(int(tab.value(QStringLiteral("x")).toDouble()),
                                                            int(tab.value(QStringLiteral("y")).toDouble())));
    EXPECT_TRUE(
        testsupport::runUntil([&] { return page->status()->currentURL() == site.address(QStringLiteral("/second")); },
                              testsupport::realWork));
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), windows);
}

}  // namespace
