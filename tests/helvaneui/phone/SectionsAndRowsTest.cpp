// Phone sections and rows drawn offscreen: their heights, paddings and
// hairlines, the icon tiles, one-line texts that keep the trailing view in
// place, and the card's rounded clip.

#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::item;
using phonescene::placed;
using phonescene::within;

// Stacks a section without header and footer above one with both, so that the spacing between
// neighbours is measured along with the spacing inside.
TEST(PhoneSection, WithoutHeaderOrFooterItIsOnlyTheCard) {
    OffscreenWindow scene(R"(
        Column {
            width: 300
            Rectangle { objectName: "above"; width: 300; height: 30; color: "gray" }
            PhoneSection { objectName: "bare"; width: 300; PhoneRow { title: "Only" } }
            PhoneSection {
                objectName: "full"; width: 300; header: "Agents"; footer: "Two run on this computer."
                PhoneRow { title: "First"; separator: true }
                PhoneRow { title: "Second" }
            }
        }
    )",
                          320, 400, {});
    QQuickItem* bare = item(scene, "bare");
    EXPECT_FALSE(within(bare, "phoneSectionHeader")->isVisible());
    EXPECT_FALSE(within(bare, "phoneSectionFooter")->isVisible());
    // The 24 above a section stays when the header is hidden, and then lies directly over the
    // card. With a header, as in `full` below, the 24 comes before the header and 7 separates it
    // from the card.
    EXPECT_EQ(placed(within(bare, "phoneSectionCard")).top(), placed(item(scene, "above")).bottom() + 24);
    EXPECT_EQ(placed(bare).bottom(), placed(within(bare, "phoneSectionCard")).bottom()) << "nothing below the card";

    QQuickItem* full = item(scene, "full");
    const QRectF header = placed(within(full, "phoneSectionHeader"));
    const QRectF card = placed(within(full, "phoneSectionCard"));
    const QRectF footer = placed(within(full, "phoneSectionFooter"));
    EXPECT_EQ(header.top(), placed(bare).bottom() + 24);
    EXPECT_EQ(card.top(), header.bottom() + 7);
    EXPECT_EQ(footer.top(), card.bottom() + 7);
    // Two rows at the least height of 52 give 104. The first row has a separator, so this also
    // shows that the hairline adds no height.
    EXPECT_EQ(card.height(), 2 * 52) << "the rows touch";
    EXPECT_EQ(within(full, "phoneSectionHeader")->property("text").toString(), QStringLiteral("Agents"))
        << "the caller's text unchanged";
}

// Sizes that depend on the font are checked with a lower bound or a tolerance; those fixed by the
// row's own measures are checked exactly.
TEST(PhoneRow, HeightsPaddingsAndSeparators) {
    OffscreenWindow scene(R"(
        Column {
            width: 360
            PhoneRow { objectName: "plain"; title: "Plain" }
            PhoneRow { objectName: "iconed"; title: "With icon"; icon: RowIcons.symbol("wifi"); separator: true }
            PhoneRow { objectName: "twoLines"; title: "Two lines"; subtitle: "Below"; separator: true }
            PhoneRow { objectName: "unseparated"; title: "No line"; separator: false }
        }
    )",
                          360, 300, {});
    QQuickItem* plain = item(scene, "plain");
    // One line of text with 13 of padding above and below comes to no more than 52, so the minimum
    // applies.
    EXPECT_EQ(plain->height(), 52) << "the least height decides";
    // The icon tile is taller than the line of text: 32 plus 2 × 13 of padding is 58, which
    // exceeds the minimum of 52.
    EXPECT_GE(item(scene, "iconed")->height(), 58);
    QQuickItem* twoLines = item(scene, "twoLines");
    EXPECT_GE(twoLines->height(), 52);
    const QRectF title = placed(within(twoLines, "phoneRowTitle"));
    const QRectF subtitle = placed(within(twoLines, "phoneRowSubtitle"));
    EXPECT_NEAR(title.top() - placed(twoLines).top(), 10, 0.5) << "10 above a row of two lines";
    EXPECT_NEAR(placed(twoLines).bottom() - subtitle.bottom(), 10, 0.5);
    EXPECT_NEAR(subtitle.top() - title.bottom(), 2, 0.01);
    EXPECT_EQ(title.left(), 16);

    const QRectF iconLine = placed(within(item(scene, "iconed"), "phoneRowSeparator"));
    // The line starts where the title does, past the icon, but runs to the row's right edge with
    // no inset there.
    EXPECT_EQ(iconLine.left(), 61) << "under the title";
    EXPECT_EQ(iconLine.right(), 360);
    EXPECT_EQ(iconLine.height(), 0.5);
    // The line's bottom is the row's bottom, so it is drawn over the row's last half point and not
    // below it.
    EXPECT_EQ(iconLine.bottom(), placed(item(scene, "iconed")).bottom()) << "over the row's bottom edge";
    EXPECT_EQ(placed(within(twoLines, "phoneRowSeparator")).left(), 16);
    EXPECT_EQ(placed(within(item(scene, "iconed"), "phoneRowTitle")).left(), 61);

    EXPECT_FALSE(within(item(scene, "unseparated"), "phoneRowSeparator")->isVisible());
    EXPECT_EQ(item(scene, "unseparated")->height(), plain->height()) << "a line takes no height either way";
}

TEST(PhoneRow, LongTextsStayOnOneLineAndTheTrailingViewKeepsItsPlace) {
    OffscreenWindow scene(R"(
        PhoneRow {
            objectName: "long"; width: 240
            title: "A project title far too long for one row of the phone"
            subtitle: "And a subtitle that is also much too long to fit"
            trailing: Component { Rectangle { objectName: "mark"; width: 30; height: 20; color: "red" } }
        }
    )",
                          240, 80, {});
    QQuickItem* row = item(scene, "long");
    auto* title = within(row, "phoneRowTitle");
    auto* subtitle = within(row, "phoneRowSubtitle");
    EXPECT_TRUE(title->property("truncated").toBool());
    EXPECT_TRUE(subtitle->property("truncated").toBool());
    // Being truncated does not prove a single line, since a wrapped text can also be cut after its
    // last permitted line; hence the separate count.
    EXPECT_EQ(title->property("lineCount").toInt(), 1);
    const QRectF mark = placed(item(scene, "mark"));
    EXPECT_EQ(mark.right(), 240 - 16);
    // The mark ends at 240 - 16 = 224 and is 30 wide, so it starts at 194 and the title has to end
    // at 188 or before. The title gives way, not the trailing view.
    EXPECT_GE(mark.left() - placed(title).right(), 6) << "the gap never closes";
}

// Leaving `trailing` out and setting it to null are different: the first gives the chevron, the
// second an empty place.
TEST(PhoneRow, DefaultTrailingIsTheChevron) {
    OffscreenWindow scene(R"(
        Column {
            width: 300
            PhoneRow { objectName: "leads"; title: "Leads somewhere" }
            PhoneRow { objectName: "stays"; title: "Stays"; trailing: null }
        }
    )",
                          300, 120, {});
    auto* leads = qobject_cast<QQuickItem*>(within(item(scene, "leads"), "phoneRowTrailing"));
    // Stops the test here if nothing was created, as the next lines dereference the item.
    ASSERT_TRUE(leads->property("item").value<QObject*>());
    EXPECT_EQ(leads->property("item").value<QObject*>()->property("name").toString(), QStringLiteral("chevron.right"));
    EXPECT_EQ(leads->property("item").value<QObject*>()->property("size").toDouble(), 13);
    EXPECT_FALSE(within(item(scene, "stays"), "phoneRowTrailing")->property("item").value<QObject*>());
}

TEST(RowIcon, TilesOfEveryKind) {
    OffscreenWindow scene(R"(
        Column {
            width: 300
            PhoneRow { objectName: "provider"; title: "Claude"; icon: RowIcons.provider("claude") }
            PhoneRow { objectName: "brand"; title: "Unknown"; icon: RowIcons.brand("no-such-service") }
            PhoneRow { objectName: "symbol"; title: "Wi-Fi"; icon: RowIcons.symbol("wifi") }
            PhoneRow { objectName: "glyph"; title: "Glyph"; icon: RowIcons.glyph("§") }
            PhoneRow { objectName: "initial"; title: "Initial"; icon: RowIcons.initial("  42ödön") }
            PhoneRow { objectName: "none"; title: "None" }
        }
    )",
                          300, 400, {});
    // One picture serves all the colour checks. Item positions are used directly as pixel indexes,
    // which holds where one point is one pixel.
    const QImage image = scene.grab();
    const auto tileCentre = [&](const char* row) {
        // The tile starts after the row's side padding of 16, and half of its 32 is another 16, so
        // its centre is at x = 32. Rows centre their tile, so the row's middle gives y.
        return QPoint(16 + 16, int(placed(item(scene, row)).center().y()));
    };
    // The brand tile shows the custom mark's glyph on the dark 9-radius tile.
    QQuickItem* brandLogo = nullptr;
    // More than one item may carry this name, so the search keeps a visible one; if none is
    // visible the pointer stays null and the assertion below ends the test.
    for (auto* glyph : item(scene, "brand")->findChildren<QQuickItem*>(QStringLiteral("brandMarkGlyph"))) {
        brandLogo = glyph->isVisible() ? glyph : brandLogo;
    }
    ASSERT_TRUE(brandLogo) << "the mark is drawn";
    EXPECT_EQ(brandLogo->property("text").toString(), QString(QChar(0x25C7)));
    const QRectF brandTile = placed(within(item(scene, "brand"), "phoneRowTileFill"));
    EXPECT_EQ(brandTile.size(), QSizeF(32, 32));
    // Three in from the left edge at mid-height is past the edge's smoothing but still left of the
    // glyph, so the pixel shows the bare tile colour.
    EXPECT_TRUE(
        nearColour(image.pixelColor(int(brandTile.left()) + 3, int(brandTile.center().y())), QColor(44, 44, 46)));
    // With a radius of 9 the corner's arc is centred 9 in from both edges. The middle of this
    // pixel is 7.5 short of that centre each way, about 10.6 away, so it lies outside the tile.
    EXPECT_FALSE(nearColour(image.pixelColor(int(brandTile.left()) + 1, int(brandTile.top()) + 1), QColor(44, 44, 46)))
        << "rounded corners";

    EXPECT_EQ(within(item(scene, "initial"), "phoneRowTileText")->property("text").toString(), QStringLiteral("Ö"));
    const QRectF initialTile = placed(within(item(scene, "initial"), "phoneRowTileFill"));
    EXPECT_TRUE(
        nearColour(image.pixelColor(int(initialTile.left()) + 3, int(initialTile.center().y())), QColor(58, 58, 60)));
    // This pixel tells a circle from a tile of radius 9. The circle's centre is 16 in, so the
    // pixel reaches from 17.0 to 15.6 away from it and the edge runs through it, leaving it partly
    // filled. With radius 9 it would lie wholly inside and show the full tile colour.
    EXPECT_FALSE(
        nearColour(image.pixelColor(int(initialTile.left()) + 4, int(initialTile.top()) + 4), QColor(58, 58, 60)))
        << "a circle";
    EXPECT_EQ(within(item(scene, "glyph"), "phoneRowTileText")->property("text").toString(), QStringLiteral("§"));
    EXPECT_FALSE(within(item(scene, "provider"), "phoneRowTileFill")->isVisible()) << "the provider tile is its own";
    EXPECT_FALSE(within(item(scene, "none"), "phoneRowTileFill")->isVisible());
    EXPECT_EQ(placed(within(item(scene, "none"), "phoneRowTitle")).left(), 16) << "no room kept for a tile";
    // x is 32 - 12 = 20, which is 4 inside the tile's left edge at 16 and clear of the symbol in
    // the middle.
    EXPECT_TRUE(
        nearColour(image.pixelColor(tileCentre("symbol").x() - 12, tileCentre("symbol").y()), QColor(44, 44, 46)));
}

// The red rectangle is as wide as the card and has square corners, so it would show at the card's
// corners if nothing cut it. The white backdrop makes a cut pixel easy to tell from red.
TEST(PhoneSection, ItsCardCutsWhatARowDrawsAtTheRoundedCorners) {
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: "white" }
        PhoneSection {
            x: 10; width: 200
            Rectangle { objectName: "highlight"; width: 200; height: 60; color: "red" }
            PhoneRow { title: "Row" }
        }
    )",
                          220, 180, {});
    const QImage image = scene.grab();
    // The section has no header, so its card starts right after the 24 of space above it.
    const int top = 24;
    EXPECT_EQ(image.pixelColor(110, top + 30), QColor(Qt::red)) << "the highlight inside the card";
    // The two renderers clip differently, so each has its own expected corner pixels.
    if (OffscreenWindow::drawsWithOpenGL()) {
        // The hardware renderer masks the card at its 24-point corners.
        EXPECT_TRUE(nearColour(image.pixelColor(11, top + 1), Qt::white, 8)) << "the top-left corner is cut";
        // The card spans x from 10 to 210, so 208 is one pixel in from the right edge, as 11 is
        // from the left.
        EXPECT_TRUE(nearColour(image.pixelColor(208, top + 1), Qt::white, 8)) << "the top-right corner is cut";
        EXPECT_TRUE(nearColour(image.pixelColor(110, top + 1), Qt::red, 8)) << "the straight edge is not";
        // The red rectangle's 60 and the row's 52 below the top give 24 + 60 + 52 = 136. The
        // card's last pixel row is 135, so `bottom - 2` is one row in, like `top + 1` above.
        const int bottom = top + 60 + 52;
        EXPECT_TRUE(nearColour(image.pixelColor(11, bottom - 2), Qt::white, 8));
    } else {
        // The software renderer runs no shaders and cuts at the rectangle.
        EXPECT_TRUE(nearColour(image.pixelColor(9, top + 30), Qt::white, 1));
        // Where the hardware renderer shows white, the square clip leaves the red corner.
        EXPECT_EQ(image.pixelColor(11, top + 1), QColor(Qt::red));
    }
}
