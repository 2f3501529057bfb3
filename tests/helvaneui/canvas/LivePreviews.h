#pragma once

#include "BlockScene.h"

#include "HelvaneUI/canvas/LivePage.h"
#include "HelvaneUI/canvas/PreviewCoordinator.h"
#include "HelvaneUI/canvas/PreviewStatus.h"
#include "Platform/web/PreviewView.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <optional>

// Reaching the live pages of page preview blocks from a test: the block's
// live page, a script's result in one of its worlds, and waits on what the
// page or the status says.
namespace livepreviews {

using World = platform::PreviewView::World;

inline LivePage* livePageUnder(QQuickItem* root) {
    return qobject_cast<LivePage*>(blockscene::itemUnder(root, QStringLiteral("livePage")));
}

inline QVariant evaluate(LivePage* page, const QString& script, World world = World::page) {
    std::optional<QVariant> result;
    page->web()->run(script, world, [&](const QVariant& value) { result = value; });
    EXPECT_TRUE(testsupport::runUntil([&] { return result.has_value(); }, testsupport::realWork));
    return result.value_or(QVariant());
}

inline bool pageSays(LivePage* page, const QString& condition, World world = World::page) {
    return testsupport::runUntil([&] { return evaluate(page, condition, world).toBool(); }, testsupport::realWork);
}

// The run ended, done or with an error.
inline bool settled(LivePage* page) {
    return testsupport::runUntil([&] { return !page->status()->running(); }, testsupport::realWork);
}

}  // namespace livepreviews
