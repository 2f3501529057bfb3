#pragma once

#include "BlockScene.h"

#include "HelvaneUI/canvas/SandboxCoordinator.h"
#include "Platform/web/SandboxView.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <optional>

// Reaching the live pages of HTML blocks from a test: their sandboxes, a
// script's result in a page, and waits on what a page says.
namespace livepages {

inline SandboxCoordinator* sandboxUnder(QQuickItem* root, int index = 0) {
    const QList<QQuickItem*> found = blockscene::allNamed(root, QStringLiteral("sandboxCoordinator"));
    return index < found.size() ? qobject_cast<SandboxCoordinator*>(found[index]) : nullptr;
}

inline QVariant evaluate(SandboxCoordinator* sandbox, const QString& script) {
    std::optional<QVariant> result;
    sandbox->web()->run(script, [&](const QVariant& value) { result = value; });
    EXPECT_TRUE(testsupport::runUntil([&] { return result.has_value(); }, testsupport::realWork));
    return result.value_or(QVariant());
}

inline bool pageSays(SandboxCoordinator* sandbox, const QString& condition) {
    return testsupport::runUntil([&] { return evaluate(sandbox, condition).toBool(); }, testsupport::realWork);
}

// The page has been laid out and drawn once since the test asked: a
// resize observer made now is told in the same drawing step as the page's
// own, or a later one, so the page's first size report has been sent.
inline bool drawnOnce(SandboxCoordinator* sandbox) {
    evaluate(sandbox, QStringLiteral("window.drawnOnce=false;new ResizeObserver(function(){window.drawnOnce=true})"
                                     ".observe(document.documentElement)"));
    return pageSays(sandbox, QStringLiteral("window.drawnOnce"));
}

// The page is loaded with its bridge.
inline bool loaded(SandboxCoordinator* sandbox) {
    return sandbox && sandbox->web() &&
           pageSays(sandbox, QStringLiteral("window.helvane !== undefined && document.readyState === 'complete'"));
}

}  // namespace livepages
