/*
 * Gives a test a live page in a sandboxed view inside a real window, so that it can load
 * documents, run scripts in them and look at the pixels drawn. SetUp builds the window, the host
 * item and the view in that order and ties the view's signals to counters and lists; the helpers
 * then run the event loop until a counter, a script's result or a pixel is as wanted. A test loads
 * a document first and asks about it afterwards.
 */
#pragma once

#include "Platform/web/SandboxPage.h"
#include "Platform/web/SandboxView.h"
#include "Platform/web/WebEngine.h"
#include "Platform/webengine/SandboxWebView.h"
#include "support/EventLoop.h"
#include "support/QuickRendererChoice.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// One sandboxed web view in a real window, drawn by OpenGL, black behind
// the page's transparent background.
class LiveSandbox : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The static makes the choice once per process, though gtest calls this function for each
        // suite built on the fixture, and before the suite's first window.
        static const bool chosen = [] {
            testsupport::drawWithOpenGL(TAVRO_MESA_SWRAST);
            return true;
        }();
        (void)chosen;
    }

    void SetUp() override {
        window = std::make_unique<QQuickWindow>();
        window->resize(480, 360);
        window->setColor(Qt::black);
        window->show();
        // A failed ASSERT ends SetUp and skips the test's body, but TearDown still runs; its
        // resets accept pointers that were never filled.
        ASSERT_TRUE(testsupport::runUntil([&] { return window->isExposed(); }));
        ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem { width: 480; height: 360 }\n", QUrl());
        host.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(host);
        host->setParentItem(window->contentItem());
        sandbox = platform::WebEngine::makeSandbox(host.get());
        ASSERT_TRUE(sandbox);
        QObject::connect(sandbox.get(), &platform::SandboxView::loaded, [this](bool ok) {
            ++loads;
            lastLoadOk = ok;
        });
        QObject::connect(sandbox.get(), &platform::SandboxView::requestRefused,
                         [this](const QUrl& address) { refused.append(address); });
        QObject::connect(sandbox.get(), &platform::SandboxView::navigationRefused,
                         [this](const QUrl& address) { navigationsRefused.append(address); });
        QObject::connect(sandbox.get(), &platform::SandboxView::windowRefused,
                         [this](const QUrl&) { ++windowsRefused; });
    }

    void TearDown() override {
        // Taken down in reverse order of building: the view sits in the host item, and the host in
        // the window's content item.
        sandbox.reset();
        host.reset();
        window.reset();
        testsupport::drainEvents();
    }

    // Loads a whole document with the given creation script and waits
    // until it has loaded.
    bool loadDocument(const QString& document, const QString& creation) {
        sandbox->setCreationScript(creation);
        // Read before load(), so that even a signal sent during that call counts: with 3 loads
        // behind it, the wait ends at 4. lastLoadOk then belongs to this load.
        const int before = loads;
        sandbox->load(document);
        return testsupport::runUntil([&] { return loads > before; }, testsupport::realWork) && lastLoadOk;
    }
    bool loadFragment(const QString& fragment) {
        return loadDocument(platform::SandboxPage::document(fragment),
                            platform::SandboxPage::documentCreationSource(std::nullopt));
    }

    // A script's result in the page.
    QVariant evaluate(const QString& script) {
        // The optional tells "no answer yet" from an answer that is itself an invalid QVariant,
        // such as a script yielding undefined.
        std::optional<QVariant> result;
        sandbox->run(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(testsupport::runUntil([&] { return result.has_value(); }, testsupport::realWork))
            << script.toStdString();
        return result.value_or(QVariant());
    }
    // Waits until a script in the page yields true.
    bool pageSays(const QString& condition) {
        return testsupport::runUntil([&] { return evaluate(condition).toBool(); }, testsupport::realWork);
    }

    // Waits until the window shows the colour at a point of the page.
    bool shows(QPoint at, QColor colour) {
        return testsupport::runUntil(
            [&] {
                // Each try grabs a fresh frame. The colour must match exactly, so this suits flat
                // colours.
                const QImage picture = window->grabWindow();
                return !picture.isNull() && picture.pixelColor(at) == colour;
            },
            testsupport::realWork);
    }

    // Declared first and so destroyed last, after the host item made through it.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> host;
    std::unique_ptr<platform::SandboxView> sandbox;
    int loads = 0;
    bool lastLoadOk = false;
    QList<QUrl> refused;
    QList<QUrl> navigationsRefused;
    int windowsRefused = 0;
};
