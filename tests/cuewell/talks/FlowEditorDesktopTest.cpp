// The flow editor as the program shows it: its window on the test's own X
// server under a window manager (openbox), drawn with OpenGL, pressed with
// the mouse through XTest. Pictures of the screen are kept as artefacts.

#include "Cuewell/talks/views/FlowWindow.h"
#include "Desktop.h"
#include "FlowEditorFixture.h"

#include "support/Artefacts.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace flowfixture;

namespace {

class FlowEditorDesktopTest : public FlowEditorFixture {
protected:
    void SetUp() override {
        FlowEditorFixture::SetUp();
        ASSERT_EQ(desktop.startWindowManager(), QString());
    }
    // The editor over a talk of those lines, in its window.
    void openEditor(const QList<Beat>& beats) {
        make(beats);
        scene = std::make_unique<SetupScene>(
            FlowWindow::view(), QVariantMap{{u"editor"_s, QVariant::fromValue(editor.get())}}, FlowWindow::size());
        ASSERT_TRUE(scene->root());
    }
    // The item of that name on line `line` of the editor, once it shows
    // where the window draws it.
    QQuickItem* onLine(int line, const QString& name) {
        drawn();
        QQuickItem* found = nullptr;
        const bool shows = testsupport::runUntil([&] {
            QQuickItem* row = scene->find(qPrintable(u"line%1"_s.arg(line)));
            found = row ? findItem(row, name) : nullptr;
            return found && found->isVisible() && found->width() > 0;
        });
        return shows ? found : nullptr;
    }
    // A click of the mouse at the middle of the item, where it shows on the
    // screen.
    void click(const QQuickItem* item) {
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        desktop.click(scene->window()->mapToGlobal(middle.toPoint()));
    }
    // Waits until the window has laid out and drawn what it shows now.
    void drawn() {
        int frames = 0;
        QQuickWindow* window = scene->window();
        const auto counting = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
        EXPECT_TRUE(testsupport::runUntil([&] {
            window->update();
            return frames >= 2;
        }));
        QObject::disconnect(counting);
    }
    // The screen as the window draws it now.
    void keep(const QString& name) {
        drawn();
        desktop.picture().save(testsupport::artefactPath(u"flow-editor-desktop"_s, name));
    }

    walk::Desktop desktop;
};

}  // namespace

// A click on one of a line's controls is that control's alone: the line
// its card stands for becomes the current one only when the control itself
// makes it so.
TEST_F(FlowEditorDesktopTest, AClickOnALinesControlDoesNotAlsoSelectItsLine) {
    openEditor({beatLine(0, u"Good morning, everyone"_s), beatLine(0, u"This is the plan"_s, {1, 0}),
                beatLine(1, u"And here is the chart"_s, {}, Beat::Enter::push)});
    ASSERT_EQ(flowRun().at(), 0);
    keep(u"1-opened"_s);
    // The mark of a piece on the second line sends the piece back to the
    // slide's start; the first line stays the current one.
    QQuickItem* chip = onLine(1, u"shownPiece"_s);
    ASSERT_TRUE(chip);
    click(chip);
    ASSERT_TRUE(testsupport::runUntil([&] { return flowRun().beats()[1].show == QList<int>{0}; }))
        << "the piece never went back to the slide's start";
    testsupport::drainEvents();
    EXPECT_EQ(flowRun().at(), 0) << "the piece's line became the current one";
    keep(u"2-piece-left-on-the-slide"_s);
    // "+" on the current line adds a line after it, and the new line is the
    // current one.
    QQuickItem* add = onLine(0, u"addLine"_s);
    ASSERT_TRUE(add);
    click(add);
    ASSERT_TRUE(testsupport::runUntil([&] { return flowRun().beats().size() == 4; })) << "no line was added";
    testsupport::drainEvents();
    EXPECT_TRUE(flowRun().beats()[1].say.isEmpty());
    EXPECT_EQ(flowRun().at(), 1) << "the new line";
    keep(u"3-line-added"_s);
    // The how menu of a line opens over the playing preview and leaves it
    // playing.
    flowRun().play(2);
    QQuickItem* how = onLine(2, u"howMenu"_s);
    ASSERT_TRUE(how);
    QObject* choices = how->findChild<QObject*>(u"choices"_s);
    ASSERT_TRUE(choices);
    click(how);
    ASSERT_TRUE(testsupport::runUntil([&] { return choices->property("opened").toBool(); })) << "no menu opened";
    EXPECT_TRUE(flowRun().playing()) << "opening the menu stopped the preview";
    keep(u"4-how-menu-open"_s);
}

// A tooltip comes up once the pointer rests on a control, in the window as
// drawn.
TEST_F(FlowEditorDesktopTest, ATooltipComesUpWhereThePointerRests) {
    openEditor({beatLine(0, u"Good morning, everyone"_s), beatLine(0, u"This is the plan"_s, {1, 0})});
    QQuickItem* add = onLine(0, u"addLine"_s);
    ASSERT_TRUE(add);
    QObject* tooltip = tooltipOf(add);
    ASSERT_TRUE(tooltip);
    auto* shown = tooltip->property("toolTip").value<QObject*>();
    ASSERT_TRUE(shown);
    const QPointF middle = add->mapToScene(QPointF(add->width() / 2, add->height() / 2));
    desktop.moveTo(scene->window()->mapToGlobal(middle.toPoint()));
    ASSERT_TRUE(testsupport::runUntil([&] { return shown->property("visible").toBool(); })) << "no tooltip came up";
    EXPECT_EQ(shown->property("text").toString(), u"A line after this one"_s);
    keep(u"5-tooltip"_s);
}
