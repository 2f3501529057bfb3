// The scenes of a test program load on one engine, and nothing a test's
// scene was given or made reaches the scene of another test. The pairs
// below pass in either order (the view programs run with --gtest_shuffle
// to check it).

#include "OffscreenWindow.h"

#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// What the scene reads of the value a host may give it, and an object only
// its script holds.
const QByteArray readsTheHostsValue = R"(
    Item {
        objectName: "reader"
        property string seen: typeof hostValue === "undefined" ? "nothing" : String(hostValue)
        property var held: madeByScript.createObject(null)
        Component { id: madeByScript; QtObject {} }
    }
)";

QString seenBy(const OffscreenWindow& scene) {
    return scene.find("reader")->property("seen").toString();
}

void giveTheValue(QQmlContext& context) {
    context.setContextProperty(u"hostValue"_s, 7);
}

class PlainNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new QNetworkAccessManager(parent); }
};

}  // namespace

TEST(SceneEngine, TheScenesOfAProgramLoadOnOneEngine) {
    const OffscreenWindow first(readsTheHostsValue, 40, 40, {});
    const QQmlEngine* engine = &first.engine();
    const OffscreenWindow second(readsTheHostsValue, 40, 40, {});
    EXPECT_EQ(&second.engine(), engine);
}

TEST(SceneEngine, WhatAHostGivesOneSceneTheOtherScenesDoNotSee) {
    const OffscreenWindow given(readsTheHostsValue, 40, 40, {}, giveTheValue);
    const OffscreenWindow other(readsTheHostsValue, 40, 40, {});
    EXPECT_EQ(seenBy(given), u"7"_s);
    EXPECT_EQ(seenBy(other), u"nothing"_s);
}

TEST(SceneEngine, ATestGivesItsSceneAValue) {
    const OffscreenWindow scene(readsTheHostsValue, 40, 40, {}, giveTheValue);
    EXPECT_EQ(seenBy(scene), u"7"_s);
}

TEST(SceneEngine, TheSceneOfAnotherTestIsGivenNothing) {
    const OffscreenWindow scene(readsTheHostsValue, 40, 40, {});
    EXPECT_EQ(seenBy(scene), u"nothing"_s);
}

TEST(SceneEngine, WhatASceneScriptMadeGoesWithTheScene) {
    auto scene = std::make_unique<OffscreenWindow>(readsTheHostsValue, 40, 40, OffscreenWindow::Look{});
    const QPointer<QObject> made = scene->find("reader")->property("held").value<QObject*>();
    ASSERT_TRUE(made);
    scene.reset();
    testsupport::drainEvents();
    EXPECT_FALSE(made);
}

TEST(SceneEngine, ATestThatChangesTheEngineHasAnEngineOfItsOwn) {
    PlainNetworkFactory network;
    std::unique_ptr<QQmlEngine> own = testsupport::makeQmlEngine();
    own->setNetworkAccessManagerFactory(&network);
    const OffscreenWindow scene(readsTheHostsValue, 40, 40, {}, giveTheValue, {}, std::move(own));
    EXPECT_EQ(scene.engine().networkAccessManagerFactory(), &network);
    EXPECT_EQ(seenBy(scene), u"7"_s);
}

TEST(SceneEngine, TheSharedEngineKeepsItsOwnNetworkAccess) {
    const OffscreenWindow scene(readsTheHostsValue, 40, 40, {});
    EXPECT_EQ(scene.engine().networkAccessManagerFactory(), nullptr);
}
