// The update notch's pages, the notes page and the window of all notes,
// drawn offscreen over real models with no QML warning (any warning fails
// the test): what each page says and where, a first note that wraps and
// grows the outline, the notes page's list whole or scrolling under its
// fade, and the window with and without notes. The pictures are kept as
// artefacts.

#include "Cuewell/updater/views/UpdateNotchLook.h"
#include "Cuewell/updater/views/UpdateNotchModel.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Page = UpdateNotchModel::Page;

// A view of the Cuewell module in an offscreen window, over `subject`.
class Drawn {
public:
    Drawn(const QByteArray& view, QObject* subject, QSize size) : engine_(testsupport::makeQmlEngine()) {
        EXPECT_TRUE(Fonts::loadBundledFamily().ok());
        engine_->rootContext()->setContextProperty("subject", subject);
        window_.resize(size);
        window_.setColor(QColor(40, 60, 90));
        auto loaded = testsupport::loadQmlText(
            *engine_, "import QtQuick\nimport Cuewell\nItem {\n anchors.fill: parent\n" + view + "\n}\n");
        EXPECT_TRUE(loaded.object) << qPrintable(loaded.errors);
        root_ = qobject_cast<QQuickItem*>(loaded.object.release());
        if (root_) {
            root_->setParent(window_.contentItem());
            root_->setParentItem(window_.contentItem());
        }
        window_.contentItem()->setSize(size);
        window_.show();
        testsupport::drainEvents();
    }

    // Through the items' tree, where a repeater's items are too.
    QQuickItem* find(const char* name) const { return findUnder(window_.contentItem(), QString::fromLatin1(name)); }
    QImage keep(const QString& name) {
        testsupport::drainEvents();
        QImage picture = window_.grabWindow();
        picture.save(testsupport::artefactPath("updatenotch", name));
        return picture;
    }

private:
    static QQuickItem* findUnder(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findUnder(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    std::unique_ptr<QQmlEngine> engine_;
    QQuickWindow window_;
    QQuickItem* root_ = nullptr;
};

bool nearlyEqual(double a, double b) {
    return std::abs(a - b) < 0.01;
}

QList<ReleaseNotes> notesOf(int count, int lines) {
    QList<ReleaseNotes> made;
    for (int i = 0; i < count; ++i) {
        ReleaseNotes release{QStringLiteral("1.%1").arg(9 - i), {}};
        for (int j = 0; j < lines; ++j) {
            release.lines.append(
                QStringLiteral("Line %1 of %2: the prompter follows the script").arg(j + 1).arg(9 - i));
        }
        made.append(release);
    }
    return made;
}

constexpr char notchViewSource[] = "UpdateNotchView { anchors.top: parent.top; anchors.horizontalCenter: "
                                   "parent.horizontalCenter; width: 560; height: 560; model: subject }";

// Shows the page and waits until the outline has moved to the size the
// model settled on.
void settlePage(Drawn& drawn, UpdateNotchModel& model, const Page& page) {
    model.go(page);
    QQuickItem* body = drawn.find("body");
    ASSERT_TRUE(body);
    ASSERT_TRUE(testsupport::runUntil([&] {
        testsupport::drainEvents();
        return nearlyEqual(body->width(), model.shape().width()) && nearlyEqual(body->height(), model.shape().height());
    }));
    const char* names[] = {"readyPage", "installingPage", "backPage", "notesPage"};
    QQuickItem* shown = drawn.find(names[page.number()]);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(testsupport::runUntil([&] { return nearlyEqual(shown->opacity(), 1); }));
}

}  // namespace

TEST(NotchViews, EveryPageOnTheNotchAndTheIsland) {
    for (const bool island : {false, true}) {
        UpdateNotchModel model({32, 190, island});
        Drawn drawn(notchViewSource, &model, {620, 560});
        const QString where = island ? "island" : "notch";

        settlePage(drawn, model, Page::ready({"1.4", {}, {}, std::nullopt, {}}));
        EXPECT_EQ(drawn.find("readyTitle")->property("text").toString(), "Tavro 1.4 is ready");
        EXPECT_EQ(drawn.find("readySubtitle")->property("text").toString(), "It takes a few seconds.");
        EXPECT_TRUE(model.heights().contains(0)) << "the ready page was measured";
        const double shortReady = model.shape().height();
        drawn.keep(where + "-ready");

        // A long first note wraps onto two lines and the outline grows.
        settlePage(drawn, model,
                   Page::ready({"1.5",
                                {},
                                {},
                                QStringList{"The prompter now follows your script as you speak, even "
                                            "when you skip a paragraph or go back to an earlier one"},
                                {}}));
        EXPECT_EQ(drawn.find("readySubtitle")->property("lineCount").toInt(), 2);
        // The outline fits the page's measured height, which holds the
        // two lines under the title.
        QQuickItem* readyPage = drawn.find("readyPage");
        EXPECT_GE(model.heights().value(0), drawn.find("readySubtitle")->height() + 17);
        EXPECT_EQ(model.shape().height(), (island ? 16 : 40) + readyPage->height() + 16);
        EXPECT_GE(model.shape().height(), shortReady);
        drawn.keep(where + "-ready-long-note");

        settlePage(drawn, model, Page::installing("1.5"));
        EXPECT_EQ(drawn.find("installingText")->property("text").toString(), "Updating to 1.5");
        EXPECT_FALSE(drawn.find("readyPage")->isVisible());
        drawn.keep(where + "-installing");

        settlePage(drawn, model, Page::back());
        EXPECT_EQ(drawn.find("backText")->property("text").toString(), "I'm back");
        // On the notch the back page is exactly as high as the housing.
        EXPECT_EQ(model.shape().height(), island ? 36 : 32);
        drawn.keep(where + "-back");

        settlePage(drawn, model, Page::whatsNew(notesOf(1, 2)));
        EXPECT_EQ(drawn.find("title")->property("text").toString(), "What's new in 1.9");
        drawn.keep(where + "-notes");

        model.leave();
        QQuickItem* notes = drawn.find("notesPage");
        ASSERT_TRUE(testsupport::runUntil([&] { return !notes->isVisible(); }));
        EXPECT_EQ(model.page()->kind, Page::Kind::notes) << "the content fades, the page stays";
    }
}

// The outline is the prompter panel's black; on the island it has the
// prompter island's faint white rim, at the top edge none.
TEST(NotchViews, TheOutlineIsThePanelsBlackWithTheIslandsFaintRim) {
    EXPECT_EQ(UpdateNotchLook::face(), QColor(Qt::black));
    const QColor rim = UpdateNotchLook::rim(true);
    EXPECT_EQ(rim.rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(rim.alphaF(), 0.12, 0.005);
    EXPECT_EQ(UpdateNotchLook::rim(false).alpha(), 0);
}

TEST(NotchViews, TheNotesPageShowsAShortListWholeAndScrollsATallOneUnderItsFade) {
    struct Case {
        int releases;
        int lines;
        bool fades;
        QString title;
        QString name;
    };
    const Case cases[] = {
        {1, 3, false, "What's new in 1.9", "notes-one"},
        {2, 2, false, "What's new", "notes-two"},
        {5, 4, true, "What's new", "notes-tall"},
    };
    for (const Case& c : cases) {
        UpdateNotchModel model({32, 190, false});
        Drawn drawn(notchViewSource, &model, {620, 560});
        settlePage(drawn, model, Page::whatsNew(notesOf(c.releases, c.lines)));
        EXPECT_EQ(drawn.find("title")->property("text").toString(), c.title);
        QQuickItem* list = drawn.find("list");
        QQuickItem* scroll = drawn.find("scroll");
        ASSERT_TRUE(list && scroll);
        EXPECT_EQ(drawn.find("fade")->isVisible(), c.fades) << c.name.toStdString();
        EXPECT_EQ(list->height() > 340, c.fades);
        EXPECT_DOUBLE_EQ(scroll->height(), std::min(list->height(), 340.0));
        // Headings only where there are several releases.
        EXPECT_EQ(drawn.find("heading")->isVisible(), c.releases > 1);
        // The outline's content is capped at 420 points.
        EXPECT_LE(model.shape().height(), 40 + 420 + 18);
        drawn.keep(c.name);
    }
}

TEST(NotchViews, TheWindowOfAllNotesWithAndWithoutNotes) {
    QObject none;
    Drawn empty("AllNotesView { anchors.fill: parent; notes: [] }", &none, {520, 560});
    EXPECT_EQ(empty.find("title")->property("text").toString(), "What's new");
    EXPECT_EQ(empty.find("list")->height(), 0);
    empty.keep("all-notes-empty");

    // The notes built into the program, each under its version.
    ASSERT_FALSE(UpdateNotchLook::allNotes().isEmpty());
    Drawn all("AllNotesView { anchors.fill: parent }", &none, {520, 560});
    EXPECT_GT(all.find("list")->height(), 0);
    EXPECT_TRUE(all.find("heading")->isVisible());
    all.keep("all-notes");

    // A list longer than the window scrolls under the wheel.
    QByteArray many;
    for (const ReleaseNotes& release : notesOf(8, 4)) {
        many += "{version: \"" + release.version.toUtf8() + "\", lines: [\"" +
                release.lines.join(QStringLiteral("\", \"")).toUtf8() + "\"]},";
    }
    Drawn long_("AllNotesView { anchors.fill: parent; notes: [" + many + "] }", &none, {520, 560});
    QQuickItem* scroll = long_.find("scroll");
    ASSERT_TRUE(scroll);
    EXPECT_GT(long_.find("list")->height(), scroll->height());
    QQuickWindow* window = scroll->window();
    QWheelEvent wheel(QPointF(260, 300), window->mapToGlobal(QPointF(260, 300)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    EXPECT_TRUE(testsupport::runUntil([&] { return scroll->property("contentY").toDouble() > 0; }));
    long_.keep("all-notes-scrolled");
}
