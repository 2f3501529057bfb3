// The skills block: the sections by where each skill comes from, their
// titles, counts and pairs of cards; the loads through the host's loader
// each time the block shows, and the still picture of the preloaded list;
// drawn offscreen in the four looks.

#include "BlockScene.h"
#include "OffscreenWindow.h"

#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/SkillsBlockLooks.h"
#include "HelvaneUI/canvas/SkillsModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Only the name and the origin vary between the test skills. No origin means built in, "you" means
// the user's own, and other text is taken as the name of whoever shared it.
SkillInfo skillOf(const QString& name, std::optional<QString> from) {
    return SkillInfo{name, QStringLiteral("What %1 does.").arg(name), QStringLiteral("work"), std::move(from)};
}

// Flattens the section's rows into one list, left to right and top to bottom, so a test can
// compare names without regard to the pairing. A section without rows gives an empty list.
QStringList namesIn(const QVariantMap& section) {
    QStringList names;
    for (const QVariant& row : section.value(QStringLiteral("rows")).toList()) {
        for (const QVariant& card : row.toList()) {
            names << card.toMap().value(QStringLiteral("name")).toString();
        }
    }
    return names;
}

TEST(SkillsBlockLooks, EachSkillFallsInTheSectionOfWhereItComesFrom) {
    // The built-in skill is given first but its section is expected last: the order of the
    // sections is fixed and does not follow the input. Within a section the input's order is kept.
    const QVariantList sections =
        SkillsBlockLooks::sections({skillOf(QStringLiteral("deploy"), std::nullopt),
                                    skillOf(QStringLiteral("release-notes"), QStringLiteral("you")),
                                    skillOf(QStringLiteral("triage"), QStringLiteral("You")),
                                    skillOf(QStringLiteral("review"), QStringLiteral("Dana"))});
    // The loop and the lookups below index up to the third section, so a shorter list must end the
    // test here.
    ASSERT_EQ(sections.size(), 3);
    const struct {
        QString title;
        QColor accent;
        QStringList names;
    } expected[] = {{QStringLiteral("YOURS"), QColor(74, 222, 128), {QStringLiteral("release-notes")}},
                    {QStringLiteral("SHARED WITH YOU"),
                     QColor(196, 161, 255),
                     {QStringLiteral("triage"), QStringLiteral("review")}},
                    {QStringLiteral("BUILT IN"), QColor(110, 168, 254), {QStringLiteral("deploy")}}};
    for (int at = 0; at < 3; ++at) {
        const QVariantMap section = sections[at].toMap();
        EXPECT_EQ(section.value(QStringLiteral("title")).toString(), expected[at].title);
        EXPECT_EQ(section.value(QStringLiteral("accent")).value<QColor>(), expected[at].accent);
        EXPECT_EQ(section.value(QStringLiteral("count")).toInt(), expected[at].names.size());
        EXPECT_EQ(namesIn(section), expected[at].names);
    }
    // Only a shared skill names who shared it; "You" is not the user.
    const QVariantList shared = sections[1].toMap().value(QStringLiteral("rows")).toList()[0].toList();
    EXPECT_EQ(shared[0].toMap().value(QStringLiteral("from")).toString(), QStringLiteral("You"));
    EXPECT_TRUE(shared[1].toMap().value(QStringLiteral("showsFrom")).toBool());
    EXPECT_FALSE(sections[0]
                     .toMap()
                     .value(QStringLiteral("rows"))
                     .toList()[0]
                     .toList()[0]
                     .toMap()
                     .value(QStringLiteral("showsFrom"))
                     .toBool());
}

TEST(SkillsBlockLooks, ThreeOfOneOriginMakeAPairAndAHalfRowAndNoneMakeNothing) {
    const QVariantList sections = SkillsBlockLooks::sections({skillOf(QStringLiteral("a"), std::nullopt),
                                                              skillOf(QStringLiteral("b"), std::nullopt),
                                                              skillOf(QStringLiteral("c"), std::nullopt)});
    ASSERT_EQ(sections.size(), 1) << "the other sections leave no trace";
    const QVariantList rows = sections[0].toMap().value(QStringLiteral("rows")).toList();
    // Cards are laid out in pairs, so three make one row of two and one row of one; no empty card
    // fills the gap.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toList().size(), 2);
    EXPECT_EQ(rows[1].toList().size(), 1);
    EXPECT_TRUE(SkillsBlockLooks::sections({}).isEmpty());
}

// A host whose loader counts its calls and answers with the list it holds.
struct SkillsHost {
    // The list is taken by value so that the coroutine owns its copy for as long as it is
    // suspended; a reference could outlive what it refers to.
    static QCoro::Task<QList<SkillInfo>> answer(QList<SkillInfo> list) { co_return list; }
    CanvasContext context(bool withLoader = true, std::optional<QList<SkillInfo>> preloaded = std::nullopt) const {
        CanvasProvider provider;
        if (withLoader) {
            // The loader is a plain lambda that calls the coroutine, so the task does not depend
            // on the lambda's captures. The call is counted when it is made, not when the task
            // ends, and the list is read anew each time.
            provider.skills = [calls = calls, list = list] {
                ++*calls;
                return answer(*list);
            };
        }
        // Nothing preloaded and an empty preloaded list are different states, which is why this is
        // an optional.
        provider.preloadedSkills = std::move(preloaded);
        return CanvasContext(provider, {}, {});
    }
    // Both are shared pointers so that contexts already handed out see later changes to the list
    // and add to the same count.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    std::shared_ptr<QList<SkillInfo>> list =
        std::make_shared<QList<SkillInfo>>(QList<SkillInfo>{skillOf(QStringLiteral("deploy"), std::nullopt)});
};

TEST(SkillsModel, LoadsEachTimeItShowsAndKeepsTheListMeanwhile) {
    SkillsHost host;
    SkillsModel model;
    model.setContext(host.context());
    EXPECT_FALSE(model.loaded());
    model.setShown(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.loaded(); }));
    // A single call by now shows that setting the context did not load on its own; showing the
    // model did.
    EXPECT_EQ(*host.calls, 1);
    EXPECT_EQ(namesIn(model.sections()[0].toMap()), QStringList{"deploy"});

    *host.list = {skillOf(QStringLiteral("triage"), QStringLiteral("Dana"))};
    // Hiding and showing again counts as a new appearance and starts the second load.
    model.setShown(false);
    model.setShown(true);
    // The event loop has not run since the model was shown again, so the new list has not arrived
    // and the old one must still be there.
    EXPECT_EQ(namesIn(model.sections()[0].toMap()), QStringList{"deploy"}) << "the old list stays while it loads";
    ASSERT_TRUE(testsupport::runUntil([&] {
        return *host.calls == 2 && !model.sections().isEmpty() &&
               namesIn(model.sections()[0].toMap()) == QStringList{"triage"};
    }));
}

TEST(SkillsModel, WithoutALoaderItStaysReadingAndAStillPictureShowsOnlyWhatWasPreloaded) {
    SkillsHost host;
    SkillsModel live;
    // This context has no loader, so `loaded` stays false even after the events have been worked
    // through.
    live.setContext(host.context(false));
    live.setShown(true);
    testsupport::drainEvents();
    EXPECT_FALSE(live.loaded());

    // Without a preloaded list the model counts as not loaded; with an empty one it is loaded and
    // has no sections. The two skills have different origins and so make two sections.
    const struct {
        const char* name;
        std::optional<QList<SkillInfo>> preloaded;
        bool loaded;
        qsizetype sections;
    } cases[] = {{"none preloaded", std::nullopt, false, 0},
                 {"an empty list", QList<SkillInfo>{}, true, 0},
                 {"two skills",
                  QList<SkillInfo>{skillOf(QStringLiteral("a"), std::nullopt),
                                   skillOf(QStringLiteral("b"), QStringLiteral("you"))},
                  true, 2}};
    for (const auto& still : cases) {
        SkillsModel model;
        // Set before the context and before showing, so the model already knows it is a still
        // picture when a load could begin. The context does have a loader, which is what gives the
        // zero calls below their meaning.
        model.setStaticRender(true);
        model.setContext(host.context(true, still.preloaded));
        model.setShown(true);
        testsupport::drainEvents();
        EXPECT_EQ(model.loaded(), still.loaded) << still.name;
        EXPECT_EQ(model.sections().size(), still.sections) << still.name;
    }
    EXPECT_EQ(*host.calls, 0) << "a still picture loads nothing";
}

struct SkillsScene {
    SkillsScene(const CanvasContext& context, OffscreenWindow::Look look)
        : context(context),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "SkillsBlock { objectName: \"skills\"; x: 16; y: 16; width: 388;"
                                  " context: canvasContext }"),
                420, 360, look, [this](QQmlContext& qmlContext) {
                    // `this->` is needed: the constructor's parameter has the same name, and the
                    // lambda captures only `this`.
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(this->context));
                }) {}

    QQuickItem* block() const { return blockscene::sceneItem(scene, "skills"); }

    // The context stands before the scene because members are built in this order and the scene's
    // setup callback reads it.
    CanvasContext context;
    OffscreenWindow scene;
};

class SkillsRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(SkillsRender, TheSectionsDrawWithoutAWarning) {
    SkillsHost host;
    *host.list = {
        skillOf(QStringLiteral("a-very-long-skill-name-that-cannot-fit-on-one-line-of-the-card"), std::nullopt),
        skillOf(QStringLiteral("deploy"), std::nullopt), skillOf(QStringLiteral("triage"), std::nullopt),
        skillOf(QStringLiteral("review"), QStringLiteral("Dana"))};
    // The context has both a loader and a preloaded list, so the same four cards appear in each
    // look: a still picture takes the preloaded ones, and a live one also calls the loader once.
    SkillsScene view(host.context(true, *host.list), {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* block = view.block();
    ASSERT_TRUE(
        testsupport::runUntil([&] { return blockscene::namedUnder(block, QStringLiteral("skillCard")).size() == 4; }));
    view.scene.grab();
    EXPECT_FALSE(blockscene::itemUnder(block, QStringLiteral("skillsReading"))->isVisible());
    EXPECT_EQ(*host.calls, GetParam().isStatic ? 0 : 1);
    // The single card of the built-in section takes half its row.
    const QList<QQuickItem*> cards = blockscene::namedUnder(block, QStringLiteral("skillCard"));
    // The shared section comes first, so card 0 is "review", and cards 1 to 3 are the built-in
    // ones in input order. Card 3, "triage", is alone in its row and must be as wide as "deploy"
    // in the full row above.
    EXPECT_EQ(cards[3]->width(), cards[2]->width());
    EXPECT_LT(cards[3]->width(), block->width() / 2);
    // Index 1 is the long name, the first of the built-in section.
    EXPECT_EQ(blockscene::namedUnder(block, QStringLiteral("skillName"))[1]->property("truncated").toBool(), true)
        << "a long name is shortened on its one line";
    const QImage image = view.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("skills-%1").arg(QString::fromLatin1(GetParam().name)))));
}

// Runs the test once for each look; the look's name goes into the test's name here and into the
// saved picture's name above, which keeps the pictures apart.
INSTANTIATE_TEST_SUITE_P(Looks, SkillsRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
