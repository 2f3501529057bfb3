// Files dropped on the expanded shell's home in a real window on the
// test's own X server under openbox, drawn by OpenGL, as the drag and drop
// events Qt hands the window, into the real conversation store: a file
// carried twice in one drop or dropped twice is attached once, a pasted
// text equal to its path does not stand in for it, three files keep their
// order, the hover is told to the store under "home" and let go after the
// drop, and a drag of web links alone is refused.

#include "HomeScene.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "support/EventLoop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class HomeDropWindow {
public:
    explicit HomeDropWindow(HomeScene& scene)
        : view_("ShellHome { objectName: \"home\"; anchors.fill: parent }", QSize(560, 360), u"Home drop"_s,
                [&](QQuickItem& root) {
                    root.findChild<QObject*>(u"home"_s)->setProperty("model", QVariant::fromValue(&scene.shell()));
                }) {
        testsupport::runUntil([&] { return !view_.frames().isEmpty(); });
    }

    // A drag carrying `urls` over the middle of the home; whether the home
    // took the drag, and then the drop.
    struct Outcome {
        bool entered = false;
        bool dropped = false;
    };
    Outcome drop(const QList<QUrl>& urls) {
        QMimeData mime;
        mime.setUrls(urls);
        const QPoint middle(view_.view()->width() / 2, view_.view()->height() / 2);
        Outcome outcome;
        QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view_.view(), &enter);
        outcome.entered = enter.isAccepted();
        if (!outcome.entered) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(view_.view(), &leave);
            return outcome;
        }
        QDragMoveEvent move(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view_.view(), &move);
        QDropEvent dropped(QPointF(middle), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view_.view(), &dropped);
        outcome.dropped = dropped.isAccepted();
        testsupport::drainEvents();
        return outcome;
    }

private:
    realwindow::RealView view_;
};

QStringList filePaths(const PresentationStore& store) {
    QStringList paths;
    for (const DraftAttachment& attachment : store.draftAttachments()) {
        if (attachment.kind == DraftAttachment::file) {
            paths << attachment.content;
        }
    }
    return paths;
}

}  // namespace

TEST(HomeAnswerWindow, AFileDroppedTwiceOnTheHomeJoinsTheDraftOnce) {
    HomeScene scene;
    QTemporaryDir folder;
    const QString brief = folder.filePath(u"brief.pdf"_s);
    QList<bool> hovers;
    QObject::connect(&scene.store(), &PresentationStore::dropHoverChanged,
                     [&] { hovers << scene.store().dropHover(); });
    HomeDropWindow home(scene);

    const auto once = home.drop({QUrl::fromLocalFile(brief), QUrl::fromLocalFile(brief)});
    EXPECT_TRUE(once.entered && once.dropped);
    EXPECT_EQ(filePaths(scene.store()), QStringList{brief}) << "one drop carrying it twice";
    EXPECT_EQ(hovers, (QList<bool>{true, false})) << "the hover is told, then let go";

    const auto again = home.drop({QUrl::fromLocalFile(brief)});
    EXPECT_TRUE(again.dropped) << "taken, though it adds nothing";
    EXPECT_EQ(filePaths(scene.store()), QStringList{brief}) << "a second drop of it";
    const QString id = scene.store().draftAttachments().constFirst().id;
    EXPECT_FALSE(QUuid::fromString(id).isNull()) << "a fresh id: " << id.toStdString();
}

TEST(HomeAnswerWindow, ThreeFilesKeepTheirOrderAndAPastedTextDoesNotStandInForOne) {
    HomeScene scene;
    QTemporaryDir folder;
    const QString notes = folder.filePath(u"notes.txt"_s);
    scene.store().setDraftAttachments({DraftAttachment::pastedText(u"t1"_s, notes)});
    HomeDropWindow home(scene);

    const QStringList files{notes, folder.filePath(u"plan.png"_s), folder.filePath(u"budget.ods"_s)};
    QList<QUrl> urls;
    for (const QString& file : files) {
        urls << QUrl::fromLocalFile(file);
    }
    urls.insert(1, QUrl(u"https://example.org/venue"_s));
    EXPECT_TRUE(home.drop(urls).dropped);
    EXPECT_EQ(filePaths(scene.store()), files) << "the link left out, the files in order";
    ASSERT_EQ(scene.store().draftAttachments().size(), 4);
    EXPECT_EQ(scene.store().draftAttachments().constFirst().kind, DraftAttachment::text) << "the pasted text stays";
}

TEST(HomeAnswerWindow, ADragOfWebLinksAloneIsRefused) {
    HomeScene scene;
    QList<bool> hovers;
    QObject::connect(&scene.store(), &PresentationStore::dropHoverChanged,
                     [&] { hovers << scene.store().dropHover(); });
    HomeDropWindow home(scene);
    const auto links = home.drop({QUrl(u"https://example.org/venue"_s)});
    EXPECT_FALSE(links.entered);
    EXPECT_TRUE(scene.store().draftAttachments().isEmpty());
    EXPECT_TRUE(hovers.isEmpty()) << "no hover without a file";
}
