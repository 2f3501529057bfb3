// The icon dock drawn offscreen by whichever renderer the run uses, dark
// and light, live and still, in its three More tools forms (a menu of the
// other pages, the host's tools button closed and open) and as the still
// face, without a warning: the black body at the dock's width, the
// highlight under the wide slot, the news dot, the active symbol's tint and
// the title. The pictures are kept.

#include "HelvaneUI/shell/ShellDockModel.h"
#include "OffscreenWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;
using R = ShellRoute;

namespace {

// Each parameter builds one scene of four docks over four models the fixture owns, grabs it once,
// and compares both pixels and item properties with what those models hold. The models are set
// before the scene is made and reach its QML as context properties, so the first frame already
// shows the state under test. A separate test builds a scene with a single dock and follows the
// highlight's x after a page is selected, with and without reduced motion.
struct DockRender {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's own
// namespace; a failure then names the case instead of dumping the struct's bytes.
void PrintTo(const DockRender& render, std::ostream* out) {
    *out << render.name;
}

// A dock's 40 plus the column's spacing of 20. Four rows and the 10 above them make the scene 250
// high; change the spacing in the QML and this has to follow.
constexpr int dockRowHeight = 60;

// Four docks one under another on a grey ground.
const QByteArray fourDocks = "Rectangle { anchors.fill: parent; color: \"#808080\" }\n"
                             "Column { x: 20; y: 10; spacing: 20\n"
                             "  ShellDock { objectName: \"menuDock\"; model: menuForm }\n"
                             "  ShellDock { objectName: \"behindDock\"; model: behindForm }\n"
                             "  ShellDock { objectName: \"toolsDock\"; model: toolsClosed }\n"
                             "  ShellDock { objectName: \"openDock\"; model: toolsOpen } }\n";

class DockLooks : public ::testing::TestWithParam<DockRender> {
protected:
    DockLooks() {
        menuForm.setSelected(R::chat);
        // Results has no slot of its own, so its count must surface on More tools, while Files
        // lights its own dot.
        menuForm.setBadges({{R::results, 2}, {R::files, 1}});
        behindForm.setSelected(R::customize);
        toolsClosed.setSelected(R::projects);
        // Having a callback is what turns the last slot from a menu into a plain button. It can be
        // empty because nothing is clicked here.
        toolsClosed.setToggleTools([] {});
        toolsOpen.setSelected(R::home);
        toolsOpen.setToggleTools([] {});
        toolsOpen.setToolsOpen(true);
        scene = std::make_unique<OffscreenWindow>(
            fourDocks, 340, 4 * dockRowHeight + 10,
            OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false}, [this](QQmlContext& context) {
                context.setContextProperty(u"menuForm"_s, &menuForm);
                context.setContextProperty(u"behindForm"_s, &behindForm);
                context.setContextProperty(u"toolsClosed"_s, &toolsClosed);
                context.setContextProperty(u"toolsOpen"_s, &toolsOpen);
            });
    }

    QQuickItem* dock(const char* name) const { return qobject_cast<QQuickItem*>(scene->find(name)); }

    ShellDockModel menuForm;
    ShellDockModel behindForm;
    ShellDockModel toolsClosed;
    ShellDockModel toolsOpen;
    // Declared last so that it is destroyed first: the QML holds bare pointers to the four models
    // above, which must outlive it.
    std::unique_ptr<OffscreenWindow> scene;
};

}  // namespace

TEST_P(DockLooks, BodyHighlightDotAndTitle) {
    testsupport::drainEvents();
    // One picture serves every pixel check below, while the property checks read the live items.
    const QImage drawn = scene->grab();
    // The renderer is part of the file name, so runs under different renderers keep separate
    // pictures.
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"dock-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                            OffscreenWindow::rendererName()))));

    const struct {
        const char* name;
        ShellDockModel* model;
        QString title;
    } docks[] = {{"menuDock", &menuForm, u"Chat"_s},
                 {"behindDock", &behindForm, u"Customize"_s},
                 {"toolsDock", &toolsClosed, u"Projects"_s},
                 {"openDock", &toolsOpen, u"Home"_s}};
    for (const auto& expected : docks) {
        SCOPED_TRACE(expected.name);
        QQuickItem* item = dock(expected.name);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->width(), 279);
        EXPECT_EQ(item->height(), 40);
        // Turns dock coordinates into picture coordinates. With an origin of (20, 10), the body is
        // sampled at (160, 12).
        const QPoint origin = item->mapToScene(QPointF(0, 0)).toPoint();
        // Halfway along the 279 wide body and just under its top edge. The ground's grey is 128,
        // so a body that was not drawn fails the limit of 40.
        EXPECT_LT(qGray(drawn.pixel(origin + QPoint(140, 2))), 40) << "the black body";
        // Matched exactly, without a tolerance: a square corner would cover this pixel with the
        // body.
        EXPECT_EQ(drawn.pixelColor(origin + QPoint(1, 1)), QColor(0x80, 0x80, 0x80)) << "the capsule's round end";

        const QRectF highlight = expected.model->highlight();
        // The place comes from the model, so this holds the drawing to the model's geometry
        // whichever slot is the wide one.
        EXPECT_TRUE(nearColour(drawn.pixelColor(origin + highlight.topLeft().toPoint() + QPoint(16, 16)),
                               DockLook::highlightFill(), 6))
            << "the highlight behind the wide slot";
        QStringList titles;
        // Title items may exist while hidden or faded out, so only those that can be seen are
        // collected, and exactly one has to remain.
        for (QQuickItem* title : drawnItemsNamed(item, u"dockTitle"_s)) {
            if (title->isVisible() && title->opacity() > 0) {
                titles << title->property("text").toString();
            }
        }
        EXPECT_EQ(titles, QStringList{expected.title});
    }

    // The wide slot's symbol takes the active tint; the dots of Files and of
    // the Results page behind More tools.
    QQuickItem* menuDock = dock("menuDock");
    const QList<QQuickItem*> dots = drawnItemsNamed(menuDock, u"dockDot"_s);
    QList<int> lit;
    for (int index = 0; index < dots.size(); ++index) {
        if (dots.at(index)->isVisible()) {
            lit << index;
            // Samples the middle of a dot taken as 5 across.
            const QPoint centre = dots.at(index)->mapToScene(QPointF(2.5, 2.5)).toPoint();
            EXPECT_TRUE(nearColour(drawn.pixelColor(centre), DockLook::dotFill(), 12)) << index;
        }
    }
    // Slots run Home, Chat, Projects, Files, Activity, More tools, counted from 0: Files is 3 and
    // More tools is 5.
    EXPECT_EQ(lit, (QList<int>{3, 5}));
    const QList<QQuickItem*> symbols = drawnItemsNamed(menuDock, u"dockSymbol"_s);
    ASSERT_EQ(symbols.size(), 6);
    // Chat is selected in this model and sits at index 1; Home at 0 stands for a slot at rest.
    EXPECT_EQ(symbols.at(1)->property("color").value<QColor>(), DockLook::activeSymbol());
    EXPECT_EQ(symbols.at(0)->property("color").value<QColor>(), Palette::dark().secondary)
        << "the black body takes the dark palette's colours under both schemes";
    const QList<QQuickItem*> openSymbols = drawnItemsNamed(dock("openDock"), u"dockSymbol"_s);
    // With the tools open the last slot shows a cross in the active tint, although Home is the
    // selected page.
    EXPECT_EQ(openSymbols.last()->property("name").toString(), u"xmark"_s);
    EXPECT_EQ(openSymbols.last()->property("color").value<QColor>(), DockLook::activeSymbol());

    // A still picture draws the More tools slot as its face alone; live, it
    // is the menu's button.
    EXPECT_EQ(drawnItemsNamed(menuDock, u"dockMenuButton"_s).size(), GetParam().isStatic ? 0 : 1);
    EXPECT_EQ(drawnItemsNamed(menuDock, u"dockButton"_s).size(), 5);
    // Five pages plus the tools button, which is a real button in the still picture as well,
    // unlike the menu form.
    EXPECT_EQ(drawnItemsNamed(dock("toolsDock"), u"dockButton"_s).size(), 6);
}

INSTANTIATE_TEST_SUITE_P(Dock, DockLooks,
                         ::testing::Values(DockRender{"dark-live", Scheme::dark, false},
                                           DockRender{"dark-still", Scheme::dark, true},
                                           DockRender{"light-live", Scheme::light, false},
                                           DockRender{"light-still", Scheme::light, true}),
                         [](const ::testing::TestParamInfo<DockRender>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "dark-live" becomes "darklive"; the saved picture keeps
                             // the hyphen.
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(u'-');
                             return name.toStdString();
                         });

TEST(DockMotion, TheHighlightSlidesLiveAndMovesAtOnceUnderReduceMotion) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced" : "live");
        ShellDockModel model;
        OffscreenWindow scene("ShellDock { objectName: \"dock\"; model: dockModel }", 300, 40,
                              {true, Scheme::dark, false, reduce},
                              [&](QQmlContext& context) { context.setContextProperty(u"dockModel"_s, &model); });
        // value(0) gives null for an empty list, so a missing highlight ends in the assertion
        // below and not in an out-of-range read.
        QQuickItem* highlight = drawnItemsNamed(scene.find("dock"), u"dockHighlight"_s).value(0);
        ASSERT_TRUE(highlight);
        scene.grab();
        EXPECT_EQ(highlight->x(), 6);
        model.setSelected(R::activity);
        // Activity is slot 4, with four narrow slots of 33 before it after an inset of 6: 6 + 132
        // = 138.
        const double target = 6 + 4 * 33;
        if (reduce) {
            // No frame is drawn between the selection and this check, so the move has to be
            // finished when setSelected returns.
            EXPECT_EQ(highlight->x(), target);
        } else {
            EXPECT_LT(highlight->x(), target) << "it starts from where it was";
            // Each poll draws a frame, and the slide must end on 138 exactly, not merely near it.
            ASSERT_TRUE(testsupport::runUntil([&] {
                scene.grab();
                return highlight->x() == target;
            }));
        }
    }
}
