// The project picture: the tint of an identity, the initials and their
// size, the badge, the forms drawn with a picture that fills, one on a
// near-white tile, one on the faint tile and the initials, dark and light,
// and no drop target in a still picture.

#include "OffscreenWindow.h"

#include "HelvaneUI/projects/ProjectAvatarModel.h"
#include "HelvaneUI/projects/ProjectImageCache.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// An identity with its expected hash, its place among the seven tints and the colour there. An
// empty colour means that the colour is not checked for that case.
struct TintCase {
    QString id;
    std::int64_t hash;
    int index;
    QString colour;
};

}  // namespace

// The hash starts at 5381 and for each scalar multiplies by 33 and adds it. "abc" gives 177670,
// 5863208 and then 193485963, which leaves 6 modulo 7. The empty identity keeps 5381, which leaves
// 5.
TEST(ProjectAvatar, TheTintIsDjb2OverScalars) {
    // Both strings show the same letter, one as a single scalar and one as a letter with a
    // combining accent. They are hashed as they stand, without being normalised: 177806 against
    // 5864011. Both happen to leave 6 modulo 7, so only the hash check tells them apart.
    const QString composed = u"\u00e9"_s;
    const QString decomposed = u"e\u0301"_s;
    const QList<TintCase> cases{
        {u"abc"_s, 193485963, 6, u"#ff8a65"_s},
        {QString(), 5381, 5, u"#5eead4"_s},
        {composed, 5381 * 33 + 233, 6, u"#ff8a65"_s},
        {decomposed, (5381 * 33 + 101) * 33 + 769, 6, u"#ff8a65"_s},
        // A scalar beyond the basic plane is one step, not two surrogates.
        {u"\U0001F600"_s, 5381 * 33 + 0x1F600, (5381 * 33 + 0x1F600) % 7, {}},
    };
    for (const TintCase& c : cases) {
        EXPECT_EQ(ProjectAvatarModel::identityHash(c.id), c.hash) << c.id.toStdString();
        EXPECT_EQ(ProjectAvatarModel::tintIndex(c.hash), c.index) << c.id.toStdString();
        if (!c.colour.isEmpty()) {
            EXPECT_EQ(ProjectAvatarModel::tintOf(c.id).name(), c.colour) << c.id.toStdString();
        }
    }
    // 2^63 is 1 modulo 7: the minimum has an index and does not fail.
    EXPECT_EQ(ProjectAvatarModel::tintIndex(std::numeric_limits<std::int64_t>::min()), 1);
    // The size of the number counts and not its sign: 15 leaves 1 modulo 7. In C++ -15 % 7 is -1,
    // no valid index, and moving that up by 7 would give 6.
    EXPECT_EQ(ProjectAvatarModel::tintIndex(-15), 1);
    // A long identity wraps around without fault.
    const int wrapped = ProjectAvatarModel::tintIndex(ProjectAvatarModel::identityHash(QString(500, u'z')));
    // Only the range is checked, since what matters after so many steps is that the index still
    // points into the seven tints.
    EXPECT_GE(wrapped, 0);
    EXPECT_LT(wrapped, 7);
}

// Both models share one identity and differ in name. The initials are the first letters of the
// words in upper case, so a single word gives one letter, and they follow a rename while the tint
// stays.
TEST(ProjectAvatar, TheIdentityAloneDecidesTheColourAndTheNameTheInitials) {
    ProjectAvatarModel first;
    first.setProjectId(u"p-1"_s);
    first.setName(u"Tavro Notes"_s);
    ProjectAvatarModel second;
    second.setProjectId(u"p-1"_s);
    second.setName(u"garden"_s);
    EXPECT_EQ(first.tint(), second.tint());
    EXPECT_EQ(first.initials(), u"TN");
    EXPECT_EQ(second.initials(), u"G");
    second.setName(u"Big Plans"_s);
    EXPECT_EQ(second.initials(), u"BP");
    EXPECT_EQ(second.tint(), first.tint()) << "renaming never changes the colour";
    EXPECT_EQ(first.accessibleName(), u"Tavro Notes picture");
}

TEST(ProjectAvatar, InitialsAreLargerForOneCharacter) {
    struct Case {
        QString name;
        QString initials;
        double size;
    };
    // One character is drawn at 0.44 of the side and two at 0.36. A name without a letter, or no
    // name, gives a middle dot, which counts as one character. The letter from beyond the basic
    // plane would get the smaller size if its two units were counted.
    const QList<Case> cases{
        {u"garden"_s, u"G"_s, 0.44 * 40},
        {u"Big Plans"_s, u"BP"_s, 0.36 * 40},
        {u"!!! ???"_s, u"·"_s, 0.44 * 40},
        {QString(), u"·"_s, 0.44 * 40},
        // A letter beyond the basic plane is one character of two units.
        {u"\U0001D49Cstral"_s, u"\U0001D49C"_s, 0.44 * 40},
        {u"\u00e9cole"_s, u"\u00c9"_s, 0.44 * 40},
    };
    for (const Case& c : cases) {
        ProjectAvatarModel model;
        model.setName(c.name);
        model.setSize(40);
        EXPECT_EQ(model.initials(), c.initials) << c.name.toStdString();
        EXPECT_DOUBLE_EQ(ProjectAvatarModel::initialsSize(c.name, 40), c.size) << c.name.toStdString();
        // The font takes whole pixels: at a side of 40 the 17.6 of one character becomes 18 and
        // the 14.4 of two becomes 14.
        EXPECT_EQ(model.initialsFont().pixelSize(), qRound(c.size)) << c.name.toStdString();
    }
}

TEST(ProjectAvatar, TheBadgeShowsOnlyWhenEditable) {
    struct Case {
        bool editable;
        bool hover;
        bool showEdit;
        bool shown;
    };
    // All eight combinations are listed. The badge needs editable and, besides that, either the
    // pointer over the picture or showEdit.
    const QList<Case> cases{
        {false, false, false, false}, {false, true, false, false}, {false, false, true, false},
        {false, true, true, false},   {true, false, false, false}, {true, true, false, true},
        {true, false, true, true},    {true, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectAvatarModel::badgeShownFor(c.editable, c.hover, c.showEdit), c.shown)
            << c.editable << c.hover << c.showEdit;
    }
    ProjectAvatarModel model;
    // At 100 the badge's side is 40; the same share of 20 would be only 8, so the lower limit of
    // 14 takes over here.
    model.setSize(20);
    EXPECT_DOUBLE_EQ(model.badgeSide(), 14) << "never below 14";
    EXPECT_DOUBLE_EQ(model.badgeSymbolSize(), 8) << "never below 8";
    model.setSize(100);
    EXPECT_DOUBLE_EQ(model.badgeSide(), 40);
    EXPECT_DOUBLE_EQ(model.badgeSymbolSize(), 20);
    EXPECT_DOUBLE_EQ(model.badgeOffset(), 12);
    EXPECT_DOUBLE_EQ(model.cornerRadius(), 28);
}

// One file serves all four cases, so the different tiles can come only from the flags in the icon
// and not from the picture's pixels.
TEST(ProjectAvatar, ThePictureFormsTakeTheirTiles) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"mark.png"_s);
    QImage mark(32, 32, QImage::Format_ARGB32);
    mark.fill(Qt::darkBlue);
    ASSERT_TRUE(mark.save(path));

    struct Case {
        bool fill;
        bool darkInk;
        QColor face;
        QColor border;
        double inset;
    };
    // Fill decides first: with it the face is transparent, there is no inset and darkInk changes
    // nothing. Without it darkInk chooses between the near-white tile, whose border is fully
    // transparent, and the faint one. Both of these set the picture 3 in from the edge at a side
    // of 50.
    const QList<Case> cases{
        {true, false, Qt::transparent, QColor::fromRgbF(1, 1, 1, 0.12F), 0},
        {true, true, Qt::transparent, QColor::fromRgbF(1, 1, 1, 0.12F), 0},
        {false, true, QColor::fromRgbF(0.96F, 0.96F, 0.96F, 1), QColor::fromRgbF(1, 1, 1, 0), 3},
        {false, false, QColor::fromRgbF(1, 1, 1, 0.08F), QColor::fromRgbF(1, 1, 1, 0.1F), 3},
    };
    for (const Case& c : cases) {
        ProjectAvatarModel model;
        model.setProjectId(u"p"_s);
        model.setSize(50);
        model.setIcon(QVariantMap{{u"path"_s, path}, {u"fill"_s, c.fill}, {u"darkInk"_s, c.darkInk}});
        // The picture may come in after the icon is set. Until it has, the model takes the face it
        // has without a picture, so the colours are compared only once it is there.
        ASSERT_TRUE(testsupport::runUntil([&] { return model.hasPicture(); }));
        EXPECT_EQ(model.faceFill(), c.face) << c.fill << c.darkInk;
        EXPECT_EQ(model.faceBorder(), c.border) << c.fill << c.darkInk;
        EXPECT_DOUBLE_EQ(model.pictureInset(), c.inset) << c.fill << c.darkInk;
        EXPECT_EQ(model.pictureFills(), c.fill);
    }

    ProjectAvatarModel missing;
    missing.setProjectId(u"abc"_s);
    // The icon asks to fill, but its file does not exist. The face must then not turn transparent
    // as for a filling picture; it stays the identity's tint at an opacity of 0.16.
    missing.setIcon(QVariantMap{{u"path"_s, folder.filePath(u"gone.png"_s)}, {u"fill"_s, true}});
    EXPECT_FALSE(missing.hasPicture());
    QColor face = ProjectAvatarModel::tintOf(u"abc"_s);
    face.setAlphaF(0.16F);
    EXPECT_EQ(missing.faceFill(), face) << "the initials on the tint";
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One way to draw the row of avatars; the name must be unique and fit for a test name, as it also
// names the saved picture.
struct AvatarLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryAvatar : public ::testing::TestWithParam<AvatarLook> {};

}  // namespace

TEST_P(EveryAvatar, DrawsItsForms) {
    QTemporaryDir folder;
    const QString photo = folder.filePath(u"photo.png"_s);
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(QColor(0xd9, 0x5f, 0x3a));
    // The top 20 of the 80 rows are blue and the rest stays orange, so the centre of the photo is
    // orange.
    for (int x = 0; x < 120; ++x) {
        for (int y = 0; y < 20; ++y) {
            picture.setPixelColor(x, y, QColor(0x3a, 0x8f, 0xd9));
        }
    }
    ASSERT_TRUE(picture.save(photo));
    const QString mark = folder.filePath(u"mark.png"_s);
    // A dark square from 10 to 29 in a transparent picture of 40. The clear edge lets the tile
    // behind it show, which the check of the tile's colour relies on.
    QImage ink(40, 40, QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    for (int x = 10; x < 30; ++x) {
        for (int y = 10; y < 30; ++y) {
            ink.setPixelColor(x, y, QColor(0x20, 0x20, 0x20));
        }
    }
    ASSERT_TRUE(ink.save(mark));

    // The two paths are filled in by one call, which replaces both markers in a single pass, so a
    // percent sign in the first path cannot be taken for a marker. The mark's path is used twice,
    // with darkInk on and off.
    const QByteArray items =
        QStringLiteral(
            "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
            "Row { x: 16; y: 16; spacing: 24\n"
            "  ProjectAvatar { objectName: \"initials\"; projectId: \"abc\"; name: \"Tavro Notes\"; size: 56 }\n"
            "  ProjectAvatar { objectName: \"one\"; projectId: \"\"; name: \"garden\"; size: 56 }\n"
            "  ProjectAvatar { objectName: \"filled\"; projectId: \"p\"; name: \"Photo\"; size: 56;"
            " icon: ({path: \"%1\", fill: true, darkInk: false}) }\n"
            "  ProjectAvatar { objectName: \"dark\"; projectId: \"p\"; name: \"Mark\"; size: 56;"
            " icon: ({path: \"%2\", fill: false, darkInk: true}) }\n"
            "  ProjectAvatar { objectName: \"faint\"; projectId: \"p\"; name: \"Mark\"; size: 56;"
            " icon: ({path: \"%2\", fill: false, darkInk: false}) }\n"
            "  ProjectAvatar { objectName: \"editable\"; projectId: \"q\"; name: \"Edit me\"; size: 56;"
            " showEdit: true; editable: true; takesDrops: true }\n"
            "}\n")
            .arg(photo, mark)
            .toUtf8();
    OffscreenWindow scene(items, 520, 100, {true, GetParam().scheme, GetParam().isStatic, false});
    // Only the three avatars with an icon are waited for. Unlike the thumbnails of the file strip,
    // their pictures must also appear in the still looks, as this loop runs for all four.
    for (const char* name : {"filled", "dark", "faint"}) {
        QObject* avatar = scene.find(name);
        ASSERT_TRUE(avatar);
        ASSERT_TRUE(testsupport::runUntil([&] {
            // A frame is drawn in each round before the picture's visibility is read.
            scene.grab();
            return drawnItemsNamed(avatar, u"avatarPicture"_s).value(0)->isVisible();
        })) << name;
    }
    const QImage drawn = scene.grab();
    // Avatars of 56 with gaps of 24 start every 80 from x 16, so the third one's centre is at 204,
    // 44. Scaled to fill the square the photo is 84 by 56, its blue band covers only the top 14,
    // and the centre is orange.
    const QPoint filledCentre(16 + 2 * 80 + 28, 16 + 28);
    EXPECT_TRUE(nearColour(drawn.pixelColor(filledCentre), QColor(0xd9, 0x5f, 0x3a), 12))
        << "the photo fills the square, cut at the sides";
    // This is 6 in from the left edge of the fourth avatar, at half its height. The mark's ink
    // begins a quarter of the way into the picture, so the tile itself is seen here.
    const QPoint darkCorner(16 + 3 * 80 + 6, 16 + 28);
    EXPECT_TRUE(nearColour(drawn.pixelColor(darkCorner), QColor::fromRgbF(0.96F, 0.96F, 0.96F), 6))
        << "a dark mark stands on the near-white tile";
    EXPECT_FALSE(drawnItemsNamed(scene.find("initials"), u"avatarPicture"_s).value(0)->isVisible());
    EXPECT_EQ(drawnItemsNamed(scene.find("initials"), u"avatarInitials"_s).value(0)->property("text").toString(),
              u"TN");
    EXPECT_TRUE(drawnItemsNamed(scene.find("editable"), u"avatarBadge"_s).value(0)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(scene.find("initials"), u"avatarBadge"_s).value(0)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(scene.find("initials"), u"avatarButton"_s).value(0)->isVisible())
        << "no button without an edit action";
    // This avatar asks to take drops in every look, so the still look alone is what turns its drop
    // area off. The one checked after it never asks and stays off in all of them.
    EXPECT_EQ(drawnItemsNamed(scene.find("editable"), u"avatarDrop"_s).value(0)->isEnabled(), !GetParam().isStatic)
        << "a still picture is never a drop target";
    EXPECT_FALSE(drawnItemsNamed(scene.find("initials"), u"avatarDrop"_s).value(0)->isEnabled());

    // As the scheme, the still or live drawing and the renderer all go into the name, each run
    // keeps its own picture.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        u"helvaneui-projects"_s, u"avatars-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryAvatar,
                         ::testing::Values(AvatarLook{"darkLive", Scheme::dark, false},
                                           AvatarLook{"darkStatic", Scheme::dark, true},
                                           AvatarLook{"lightLive", Scheme::light, false},
                                           AvatarLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
