// The expanded shell with its own chrome in a light window, as a host that
// follows a light desktop shows it: a real window on the test's own X
// server under openbox, drawn by OpenGL with the animations running. The
// page stands on the shell's black outline, so its header and its body
// (the Customize rows, the user's question on the home) are written in the dark
// palette's inks, and they read there.

#include "ColourContrast.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"
#include "ShellScene.h"

#include "HelvaneUI/shell/ExpandedLooks.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

// The brightest and darkest lightness of an item's box on the screen.
std::pair<int, int> brightestAndDarkest(const QImage& shown, const realwindow::RealView& window, QQuickItem* item) {
    const QRect box(window.onScreen(item, {0, 0}), window.onScreen(item, {item->width(), item->height()}));
    int brightest = 0;
    int darkest = 255;
    for (int y = box.top(); y < box.bottom(); ++y) {
        for (int x = box.left(); x < box.right(); ++x) {
            const int lightness = shown.pixelColor(x, y).lightness();
            brightest = std::max(brightest, lightness);
            darkest = std::min(darkest, lightness);
        }
    }
    return {brightest, darkest};
}

}  // namespace

TEST(LightShellWindow, TheHeaderReadsOnTheOutline) {
    // The outline takes the dark palette's texts in either scheme.
    const Palette ink = Palette::dark();
    for (const QColor& text : {ink.primary, ink.secondary, ink.muted}) {
        EXPECT_GE(colourcontrast::contrast(text, Qt::black), 4.5) << text.name().toStdString();
    }

    ShellScene shells({{"customize", ShellPresentation::expanded(ShellRoute::customize), {}, true}});
    realwindow::RealView window(
        "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
        "NotchShellView { objectName: \"shell\"; x: 10 }",
        QSize(820, 560), u"Light shell with chrome"_s,
        [&](QQuickItem& root) {
            root.findChild<QObject*>(u"shell"_s)->setProperty("model", QVariant::fromValue(&shells.model(0)));
        },
        Scheme::light);
    QQuickItem* title = nullptr;
    const auto sceneRect = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // Until the outline has opened round the whole title.
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* root = window.view()->contentItem();
        title = drawnItemsNamed(root, u"headerTitle"_s).value(0);
        QQuickItem* outline = drawnItemsNamed(root, u"shellOutline"_s).value(0);
        return title && outline && title->isVisible() && title->width() > 0 && title->opacity() == 1 &&
               sceneRect(outline).adjusted(8, 8, -8, 0).contains(sceneRect(title));
    }));
    EXPECT_EQ(title->property("text").toString(), u"Customize"_s);
    // The brightest and darkest pixels of the title's box once it has come
    // in: the letters against the outline.
    QImage shown;
    int brightest = 0;
    int darkest = 255;
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.view()->update();
        shown = window.screen();
        const QRect box(window.onScreen(title, {0, 0}), window.onScreen(title, {title->width(), title->height()}));
        brightest = 0;
        darkest = 255;
        for (int y = box.top(); y < box.bottom(); ++y) {
            for (int x = box.left(); x < box.right(); ++x) {
                const int lightness = shown.pixelColor(x, y).lightness();
                brightest = std::max(brightest, lightness);
                darkest = std::min(darkest, lightness);
            }
        }
        return darkest < 10 && brightest > 200;
    })) << "the title's letters are "
        << brightest << " on " << darkest;
    EXPECT_TRUE(shown.save(testsupport::artefactPath(u"helvaneui-shell"_s, u"light-shell-chrome-header"_s)));
}

TEST(LightShellWindow, ThePageBodyReadsOnTheOutline) {
    ShellScene shells({{"customize", ShellPresentation::expanded(ShellRoute::customize), {}, true},
                       {"home", ShellPresentation::expanded(ShellRoute::home), {}, true}});
    realwindow::RealView window(
        "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
        "Row { x: 10; spacing: 10\n"
        "  NotchShellView { objectName: \"customize\" }\n"
        "  NotchShellView { objectName: \"home\" } }",
        QSize(1500, 700), u"Light shell body"_s,
        [&](QQuickItem& root) {
            root.findChild<QObject*>(u"customize"_s)->setProperty("model", QVariant::fromValue(&shells.model(0)));
            root.findChild<QObject*>(u"home"_s)->setProperty("model", QVariant::fromValue(&shells.model(1)));
        },
        Scheme::light);
    QQuickItem* root = window.view()->contentItem();
    QQuickItem* customize = root->findChild<QQuickItem*>(u"customize"_s);
    QQuickItem* home = root->findChild<QQuickItem*>(u"home"_s);
    QQuickItem* rowTitle = nullptr;
    QQuickItem* question = nullptr;
    // Until the pages have come in.
    ASSERT_TRUE(testsupport::runUntil([&] {
        rowTitle = drawnItemsNamed(customize, u"rowTitle"_s).value(0);
        question = drawnItemsNamed(home, u"askedBody"_s).value(0);
        const auto shown = [](QQuickItem* item) {
            for (QQuickItem* at = item; at; at = at->parentItem()) {
                if (at->opacity() < 1) {
                    return false;
                }
            }
            return item->width() > 0;
        };
        return rowTitle && question && shown(rowTitle) && shown(question);
    }));
    const Palette dark = Palette::dark();
    EXPECT_TRUE(rowTitle->property("color").value<QColor>() == dark.primary ||
                rowTitle->property("color").value<QColor>() == dark.muted);
    EXPECT_EQ(question->property("color").value<QColor>(), dark.primary);
    QImage shown;
    std::pair<int, int> row;
    std::pair<int, int> asked;
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.view()->update();
        shown = window.screen();
        row = brightestAndDarkest(shown, window, rowTitle);
        asked = brightestAndDarkest(shown, window, question);
        return row.first > 140 && row.second < 10 && asked.first > 200;
    })) << "the row's letters are "
        << row.first << " on " << row.second << ", the question's " << asked.first << " on " << asked.second;
    EXPECT_TRUE(shown.save(testsupport::artefactPath(u"helvaneui-shell"_s, u"light-shell-chrome-body"_s)));
}
