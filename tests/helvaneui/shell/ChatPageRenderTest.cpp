// The Chat page drawn offscreen by whichever renderer the run uses, dark
// and light, live and still, without a warning: a conversation whose last
// question has two visuals under its answer (one opened by a click, one
// closed), its chip and its chart's labels standing out from the window in
// either scheme, the live steps of a question in flight, and the empty page
// with its note. The pictures are kept.

#include "ChatScene.h"
#include "ColourContrast.h"
#include "OffscreenWindow.h"

#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneUI/shell/ChatLooks.h"
#include "HelvaneUI/shell/ChatRows.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

struct ChatLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

void PrintTo(const ChatLook& look, std::ostream* out) {
    *out << look.name;
}

// Whether every shown item under the item has come in all the way.
bool settled(QQuickItem* item) {
    if (item->isVisible() && item->opacity() < 1) {
        return false;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::ranges::all_of(children, [](QQuickItem* child) { return !child->isVisible() || settled(child); });
}

using colourcontrast::contrast;
using colourcontrast::luminance;

// The contrast to `background` of the pixel that stands out most within
// the item's place in the picture.
double strongestContrast(const QImage& image, const QQuickItem* item, const QColor& background) {
    const qreal ratio = image.devicePixelRatio();
    const QRect place =
        QRectF(item->mapToScene(QPointF(0, 0)) * ratio, item->size() * ratio).toAlignedRect() & image.rect();
    double strongest = 1;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
        }
    }
    return strongest;
}

// The first drawn text under the item that reads `text`.
QQuickItem* textReading(QQuickItem* under, const QString& text) {
    for (QQuickItem* child : under->childItems()) {
        if (child->isVisible() && child->inherits("QQuickText") && child->property("text") == text) {
            return child;
        }
        if (QQuickItem* found = textReading(child, text)) {
            return found;
        }
    }
    return nullptr;
}

CanvasView visual(const QByteArray& json) {
    const std::optional<CanvasView> view = CanvasView::decode(json);
    EXPECT_TRUE(view);
    return *view;
}

class ChatPageRender : public ::testing::TestWithParam<ChatLook> {
protected:
    QString name(const QString& what) const {
        return u"chat-%1-%2-%3"_s.arg(what, QString::fromLatin1(GetParam().name), OffscreenWindow::rendererName());
    }
    OffscreenWindow::Look look() const { return {true, GetParam().scheme, GetParam().isStatic, false}; }

    HomeScene home;
};

}  // namespace

TEST_P(ChatPageRender, AConversationWithItsVisualsAndLiveSteps) {
    chatscene::talk(home, 2);
    const QString asked = home.say(u"Show me the week's numbers"_s);
    home.deliver(asked, MessageDelivery::completed);
    const QString answer = home.answer(u"Here is the week: sign-ups are up, costs are flat."_s, asked);
    VisualShelf shelf;
    shelf.add(
        visual(
            R"({"id":"v1","key":"week","blocks":[{"kind":"chart","title":"Sign-ups","points":[{"label":"Mon","value":40},{"label":"Tue","value":62},{"label":"Wed","value":55},{"label":"Thu","value":81},{"label":"Fri","value":97}]},{"kind":"text","text":"Sign-ups rose by a fifth."}]})"),
        asked);
    shelf.add(
        visual(
            R"({"id":"v2","key":"plan","title":"  Next week's plan ","blocks":[{"kind":"text","text":"Ship the beta on Tuesday."}]})"),
        asked);
    home.change([&](ShellActions& actions) { actions.visualShelf = shelf; });
    home.pass(30);
    const QString pending = home.say(u"And what should I tell the team?"_s);
    home.store().addStep(u"Reading the thread"_s, pending);
    home.store().addStep(u"Drafting the note"_s, pending);
    home.store().setLiveStatus(u"Drafting the note"_s);

    // A still picture is the whole column, taller than the page.
    OffscreenWindow window(chatscene::page, 560, GetParam().isStatic ? 1240 : 412, look());
    QObject* root = window.window()->contentItem();
    window.find("chat")->parent()->setProperty("shell", QVariant::fromValue(&home.shell()));
    auto* page = qobject_cast<QQuickItem*>(window.find("chat"));
    ASSERT_TRUE(page);
    auto* rows = page->property("rows").value<ChatRows*>();
    ASSERT_TRUE(rows);

    QQuickItem* chip = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        const QList<QQuickItem*> chips = drawnItemsNamed(root, u"chatVisualChip"_s);
        chip = chips.value(0);
        return chips.size() == 2 && chip->isVisible() && chip->width() > 0;
    }));
    EXPECT_EQ(drawnItemsNamed(root, u"chatVisualChip"_s).value(0)->property("title"), u"Visual · Chart"_s);
    EXPECT_EQ(drawnItemsNamed(root, u"chatVisualChip"_s).value(1)->property("title"), u"Next week's plan"_s);
    // The visuals stand under the answer, not the question.
    QQuickItem* answerRow = drawnItemsNamed(root, u"chatRow:"_s + answer).value(0);
    ASSERT_TRUE(answerRow);
    EXPECT_EQ(drawnItemsNamed(answerRow, u"chatVisualChip"_s).size(), 2);
    EXPECT_TRUE(drawnItemsNamed(drawnItemsNamed(root, u"chatRow:"_s + asked).value(0), u"chatVisualChip"_s).isEmpty());

    if (!GetParam().isStatic) {
        // The list shows its end; bring the chip into view before clicking.
        QQuickItem* list = drawnItemsNamed(page, u"chatList"_s).value(0);
        ASSERT_TRUE(list);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, rows->indexOf(answer)),
                                  Q_ARG(int, 0 /* ListView.Beginning */));
        testsupport::drainEvents();
        chip = drawnItemsNamed(root, u"chatVisualChip"_s).value(0);
        ASSERT_TRUE(chip);
    }
    QTest::mouseClick(window.window(), Qt::LeftButton, {},
                      chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());
    QList<QQuickItem*> canvases;
    // The canvas reveals its blocks on the scene's manual clock.
    ASSERT_TRUE(testsupport::runUntil([&] {
        home.clock().advance(platform::Milliseconds(100));
        canvases = drawnItemsNamed(root, u"chatVisualCanvas"_s);
        return canvases.size() == 2 && canvases[0]->isVisible() && canvases[0]->height() > 0;
    }));
    EXPECT_FALSE(canvases[1]->isVisible()) << "one opened, the other closed";
    EXPECT_EQ(chip->property("trailingSymbol"), u"chevron.up"_s);
    EXPECT_EQ(drawnItemsNamed(root, u"chatVisualChip"_s).value(1)->property("trailingSymbol"), u"chevron.down"_s);
    // The question in flight shows its steps.
    ASSERT_TRUE(testsupport::runUntil([&] { return !drawnItemsNamed(root, u"chatSteps"_s).isEmpty(); }));
    // The canvas's blocks come in one after another.
    auto* opened = canvases[0]->property("item").value<QQuickItem*>();
    ASSERT_TRUE(opened);
    auto* column = opened->property("model").value<QObject*>();
    ASSERT_TRUE(column);
    ASSERT_TRUE(testsupport::runUntil([&] {
        home.clock().advance(platform::Milliseconds(50));
        return column->property("entered").toBool() && settled(opened);
    }));
    if (!GetParam().isStatic) {
        QQuickItem* list = drawnItemsNamed(page, u"chatList"_s).value(0);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, rows->indexOf(answer)),
                                  Q_ARG(int, 0 /* ListView.Beginning */));
    }
    testsupport::drainEvents();
    const QImage picture = window.grab();
    EXPECT_TRUE(picture.save(testsupport::artefactPath(u"helvaneui-shell"_s, name(u"conversation"_s))));

    // The chip's capsule and the chart's axis labels stand out from the
    // window in either scheme: a faint capsule beside its title, labels
    // as readable as muted text.
    const QColor background = picture.pixelColor(2, 2);
    chip = drawnItemsNamed(root, u"chatVisualChip"_s).value(0);
    ASSERT_TRUE(chip);
    // Inside the capsule's round end, before its symbol.
    const QColor capsule =
        picture.pixelColor((chip->mapToScene(QPointF(4, chip->height() / 2)) * picture.devicePixelRatio()).toPoint());
    EXPECT_GE(contrast(capsule, background), 1.08)
        << qPrintable(capsule.name()) << " on " << qPrintable(background.name());
    for (const QString& label : {u"Mon"_s, u"Fri"_s}) {
        QQuickItem* text = textReading(opened, label);
        ASSERT_TRUE(text) << qPrintable(label);
        EXPECT_GE(strongestContrast(picture, text, background), 4.5) << qPrintable(label);
    }
}

TEST_P(ChatPageRender, TheEmptyPageSaysWhereMessagesGo) {
    OffscreenWindow window(chatscene::page, 560, 412, look());
    window.find("chat")->parent()->setProperty("shell", QVariant::fromValue(&home.shell()));
    QObject* root = window.window()->contentItem();
    QQuickItem* note = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] { return (note = drawnItemsNamed(root, u"chatEmptyNote"_s).value(0)); }));
    testsupport::drainEvents();
    EXPECT_TRUE(window.grab().save(testsupport::artefactPath(u"helvaneui-shell"_s, name(u"empty"_s))));
}

TEST_P(ChatPageRender, TheUnseenPillReadsOnItsOwnFill) {
    OffscreenWindow window(chatscene::page, 560, 412, look());
    window.find("chat")->parent()->setProperty("shell", QVariant::fromValue(&home.shell()));
    QQuickItem* root = window.window()->contentItem();
    QQuickItem* pill = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] { return (pill = drawnItemsNamed(root, u"chatUnseenPill"_s).value(0)); }));
    // Shown as when messages arrive while the list is scrolled up.
    pill->setProperty("opacity", 1);
    pill->setProperty("title", u"2 new messages"_s);
    QImage image;
    QQuickItem* title = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        image = window.grab();
        return pill->opacity() == 1 && (title = textReading(pill, u"2 new messages"_s));
    }));
    image = window.grab();
    EXPECT_TRUE(image.save(testsupport::artefactPath(u"helvaneui-shell"_s, name(u"pill"_s))));
    EXPECT_GE(strongestContrast(image, title, ChatLooks::pillFill()), 4.5) << "the title on the pill's fill";
}

INSTANTIATE_TEST_SUITE_P(Looks, ChatPageRender,
                         ::testing::Values(ChatLook{"DarkLive", Scheme::dark, false},
                                           ChatLook{"DarkStill", Scheme::dark, true},
                                           ChatLook{"LightLive", Scheme::light, false},
                                           ChatLook{"LightStill", Scheme::light, true}),
                         [](const ::testing::TestParamInfo<ChatLook>& info) { return std::string(info.param.name); });
