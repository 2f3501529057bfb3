// Drops on the project picture in a real window, brought over X drag and
// drop from a file window: of three files only the first reaches the host,
// once; a web address is refused and never lights the ring; an avatar
// without a drop action is no target.

#include "DropWindow.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own window with two avatars, one that takes drops and one that does not. The
// QML handlers write what happened into root properties, and the tests read those back after the
// drag.
class ProjectAvatarWindow : public ::testing::Test {
protected:
    QStringList dropped() const { return scene.rootProperty("dropped").toStringList(); }

    // The two "ever" flags are only ever set to true here, so a ring that lit and went out during
    // the drag can still be seen afterwards. Every accepted drop appends to the list, so a second
    // call to the host would show as a second entry.
    DropWindow scene{"property var dropped: []\n"
                     "property bool everTargeted: false\n"
                     "property bool plainEverTargeted: false\n"
                     "Row { x: 20; y: 20; spacing: 40\n"
                     "  ProjectAvatar { objectName: \"target\"; projectId: \"p\"; name: \"Drop here\"; size: 120\n"
                     "    takesDrops: true; onDrop: file => root.dropped = root.dropped.concat([file.toString()])\n"
                     "    onTargetedChanged: if (targeted) root.everTargeted = true }\n"
                     "  ProjectAvatar { objectName: \"plain\"; projectId: \"q\"; name: \"No drops\"; size: 120\n"
                     "    onTargetedChanged: if (targeted) root.plainEverTargeted = true }\n"
                     "}\n",
                     QSize(360, 180)};
};

}  // namespace

TEST_F(ProjectAvatarWindow, OfThreeDroppedFilesOnlyTheFirstReachesTheHost) {
    const QStringList paths{scene.file(u"first picture.png"_s), scene.file(u"second.png"_s),
                            scene.file(u"third.png"_s)};
    EXPECT_EQ(scene.dragOnto(scene.item("target"), paths), u"copy") << "the drop is taken";
    // The wait ends with the first drop. Draining the events after it gives a late call for the
    // second or third file time to arrive and fail the comparison below.
    ASSERT_TRUE(testsupport::runUntil([&] { return !dropped().isEmpty(); }));
    testsupport::drainEvents();
    // The host is handed a file URL, not a bare path, so the expected text is built from the path
    // in the same way.
    EXPECT_EQ(dropped(), QStringList{QUrl::fromLocalFile(paths.first()).toString()});
    EXPECT_TRUE(scene.rootProperty("everTargeted").toBool()) << "the ring showed while the files were over it";
    EXPECT_FALSE(scene.item("target")->property("targeted").toBool()) << "and went with the drop";
    EXPECT_TRUE(realwindow::desktop().picture().save(
        testsupport::artefactPath(u"helvaneui-projects"_s, u"avatar-drop-window"_s)));
}

TEST_F(ProjectAvatarWindow, AWebAddressIsRefusedAndNeverLightsTheRing) {
    EXPECT_EQ(scene.dragOnto(scene.item("target"), {u"https://example.org/logo.png"_s}), u"ignore");
    testsupport::drainEvents();
    EXPECT_TRUE(dropped().isEmpty());
    EXPECT_FALSE(scene.rootProperty("everTargeted").toBool());
}

TEST_F(ProjectAvatarWindow, WithoutADropActionItIsNoTarget) {
    // The first test shows a local picture being taken, so the refusal here comes from the avatar
    // and not from what is dragged.
    EXPECT_EQ(scene.dragOnto(scene.item("plain"), {scene.file(u"logo.png"_s)}), u"ignore");
    EXPECT_FALSE(scene.rootProperty("plainEverTargeted").toBool());
}
