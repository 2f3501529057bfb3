// The hover of buttons and of tooltips shown on hover, in a real window on
// the test's own X server under openbox, drawn by OpenGL with the
// animations running, the pointer moved through XTest: a page that opens
// under a still pointer is told by Qt Quick that its control there is
// hovered; the control shows its hover look and its tooltip only once the
// pointer moves, and drops them when the pointer leaves. One table over the
// kinds of hover the controls read: a button's own (the shell's icon
// button, a pill), a hover handler's (a tile's hide button) and a mouse
// area's.

#include "RealWindow.h"

#include "HelvaneUI/foundation/ButtonFace.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray pageScene = R"(
    Rectangle { anchors.fill: parent; color: "#202020" }
    Loader {
        id: page
        objectName: "page"
        x: 20; y: 60
        width: 420; height: 60
        active: false
        sourceComponent: Item {
            // The page fades in as it opens: Qt Quick tells the control
            // it laid out under the pointer at the next frame.
            NumberAnimation on opacity { from: 0; to: 1; duration: 150 }
            ShellIconButton {
                objectName: "iconButton"
                x: 0; y: 0
                symbol: "xmark"
                label: "Close the page"
            }
            StyledButton {
                objectName: "pill"
                x: 60; y: 0
                buttonStyle: ButtonKinds.MacPill
                pill: ButtonKinds.SecondaryPill
                small: true
                text: "Later"
            }
            TileSizeControl {
                objectName: "sizes"
                x: 160; y: 0
                board: WidgetBoardModel {}
            }
            Rectangle {
                objectName: "note"
                x: 340; y: 0
                width: 60; height: 28
                color: "#404040"
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                }
                AppToolTip {
                    visible: area.HoverMoves.pointed
                    text: "Heard nothing yet"
                }
            }
        }
    }
)";

struct Control {
    const char* name;
    // The item the pointer rests on, inside the control.
    const char* pointed;
    // Whether it has a button's face, whose hover look it shows.
    bool face;
    // The tooltip it shows on hover, and after how long.
    QString tip;
    int tipDelayMs;
};

void PrintTo(const Control& control, std::ostream* out) {
    *out << control.name;
}

// Whether Qt Quick says the pointer is on the item: a control's own hover,
// its hover handler's or its mouse area's.
bool qtSaysHovered(QObject* item) {
    if (item->metaObject()->indexOfProperty("hovered") >= 0) {
        return item->property("hovered").toBool();
    }
    for (QObject* child : item->children()) {
        for (const char* hover : {"hovered", "containsMouse"}) {
            if (child->metaObject()->indexOfProperty(hover) >= 0 && child->property(hover).toBool()) {
                return true;
            }
        }
    }
    return false;
}

// Whether the window draws a tooltip of that text: in its overlay, which
// holds every open tooltip.
bool tipDrawn(QQuickItem* item, const QString& text) {
    if (item->objectName() == u"appToolTipText"_s && item->property("text").toString() == text &&
        realwindow::fullyShown(item)) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) { return tipDrawn(child, text); });
}

class HoverMovesWindow : public ::testing::TestWithParam<Control> {
protected:
    void SetUp() override {
        if (!realwindow::runsInARealWindow()) {
            GTEST_SKIP() << "runs on the test's own X server";
        }
        shown = std::make_unique<realwindow::RealView>(pageScene, QSize(460, 160), u"A page under the pointer"_s);
        page = qobject_cast<QQuickItem*>(shown->find("page"));
        ASSERT_TRUE(page);
    }

    // The page's item of that name, none while the page is closed.
    QQuickItem* find(const char* name) const {
        QQuickItem* opened = page->property("item").value<QQuickItem*>();
        if (!opened) {
            return nullptr;
        }
        if (opened->objectName() == QLatin1String(name)) {
            return opened;
        }
        return opened->findChild<QQuickItem*>(QLatin1String(name));
    }
    void setOpen(bool open) {
        page->setProperty("active", open);
        ASSERT_TRUE(testsupport::runUntil([&] { return (find(GetParam().pointed) != nullptr) == open; }));
        ASSERT_TRUE(shown->settle());
    }
    // Whether the control shows the pointer on it: its face's hover look,
    // or its tooltip.
    bool showsHover() const {
        const Control& control = GetParam();
        QQuickItem* item = find(control.name);
        if (control.face && item->findChild<ButtonFace*>()->hovered()) {
            return true;
        }
        return !control.tip.isEmpty() && tipDrawn(shown->view()->contentItem(), control.tip);
    }
    bool showsAllOfItsHover() const {
        const Control& control = GetParam();
        QQuickItem* item = find(control.name);
        return (!control.face || item->findChild<ButtonFace*>()->hovered()) &&
               (control.tip.isEmpty() || tipDrawn(shown->view()->contentItem(), control.tip));
    }
    QString artefact(const QString& moment) const {
        return testsupport::artefactPath(u"helvaneui-foundation"_s,
                                         u"hover-moves-"_s + QLatin1String(GetParam().name) + u'-' + moment);
    }

    std::unique_ptr<realwindow::RealView> shown;
    QQuickItem* page = nullptr;
};

}  // namespace

TEST_P(HoverMovesWindow, AControlThatOpensUnderAStillPointerShowsItsHoverOnlyOnceThePointerMoves) {
    const Control& control = GetParam();
    // Where the control stands, read from the page opened once away from
    // the pointer.
    const QPoint aside = shown->onScreen(shown->view()->contentItem(), QPointF(10, 10));
    realwindow::desktop().moveTo(aside);
    setOpen(true);
    QQuickItem* pointed = find(control.pointed);
    ASSERT_TRUE(pointed);
    const QPoint onIt = shown->onScreen(pointed, QPointF(pointed->width() / 2, pointed->height() / 2));
    setOpen(false);

    // The pointer rests where the control comes; the page opens under it.
    realwindow::desktop().moveTo(onIt);
    ASSERT_TRUE(shown->settle());
    setOpen(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return qtSaysHovered(find(control.pointed)); }))
        << "Qt Quick tells the control it is hovered";
    // Longer than the tooltip waits before it shows.
    const auto tipWait = std::chrono::milliseconds(control.tipDelayMs + 600);
    EXPECT_FALSE(testsupport::runUntil([&] { return showsHover(); }, tipWait)) << "hovered before the pointer moved";
    EXPECT_TRUE(shown->screen().save(artefact(u"still"_s)));

    // One pixel's move over it: now it is the pointer's.
    realwindow::desktop().moveTo(onIt + QPoint(1, 0));
    ASSERT_TRUE(testsupport::runUntil([&] { return showsAllOfItsHover(); }))
        << "the hover look and the tooltip after the pointer moved";
    ASSERT_TRUE(shown->settle());
    EXPECT_TRUE(shown->screen().save(artefact(u"moved"_s)));

    // The pointer leaves: the hover goes with it.
    realwindow::desktop().moveTo(aside);
    ASSERT_TRUE(testsupport::runUntil([&] { return !showsHover(); })) << "still hovered after the pointer left";

    // Back onto it from outside, the move that brings it counts.
    realwindow::desktop().moveTo(onIt);
    ASSERT_TRUE(testsupport::runUntil([&] { return showsAllOfItsHover(); })) << "a move onto the control hovers it";
}

INSTANTIATE_TEST_SUITE_P(Controls, HoverMovesWindow,
                         ::testing::Values(Control{"iconButton", "iconButton", true, u"Close the page"_s, 700},
                                           Control{"pill", "pill", true, {}, 0},
                                           Control{"sizes", "tileHide", false, u"Hide"_s, 0},
                                           Control{"note", "note", false, u"Heard nothing yet"_s, 0}),
                         [](const ::testing::TestParamInfo<Control>& info) { return std::string(info.param.name); });
