/*
 * Tests a bounded shelf that holds one canvas per key and files it under the turn that first
 * brought it. Adding a known key replaces the canvas where it stands unless the revision is lower;
 * a new key goes to the end and may push out the oldest item. Two shelves are equal only if their
 * items also come in the same order.
 */
#include "HelvaneKit/conversation/VisualShelf.h"

#include <gtest/gtest.h>

namespace {

// A fixed time keeps canvases built from the same arguments alike, which the equality checks need.
const QDateTime created = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);

CanvasView canvas(const QString& key, qint64 rev, const QString& title = {}) {
    // The key and revision form the first argument, such as "a-2" for key a at revision 2, and an
    // empty title becomes no title.
    return CanvasView(key + QStringLiteral("-%1").arg(rev), title.isEmpty() ? std::nullopt : std::optional(title), {},
                      created, std::nullopt, {}, key, rev);
}

QStringList titles(const QList<CanvasView>& views) {
    QStringList found;
    for (const CanvasView& view : views) {
        // Untitled canvases are listed by their key.
        found.append(view.title().value_or(view.key()));
    }
    return found;
}

TEST(VisualShelf, KeepsTheNewestRevisionInPlaceUnderItsFirstTurn) {
    VisualShelf shelf;
    shelf.add(canvas("a", 2, "a2"), QStringLiteral("t1"));
    // Filed without a turn on purpose: a later add that names t1 must not move it there.
    shelf.add(canvas("b", 1, "b1"), std::nullopt);
    shelf.add(canvas("a", 2, "a2 again"), QStringLiteral("t2"));
    EXPECT_EQ(titles(shelf.views("t1")), QStringList{"a2 again"}) << "an equal revision replaces, keeping the turn";
    EXPECT_TRUE(shelf.views("t2").isEmpty());

    const VisualShelf before = shelf;
    shelf.add(canvas("a", 1, "a1"), QStringLiteral("t1"));
    EXPECT_EQ(shelf, before) << "a lower revision is ignored";

    shelf.add(canvas("b", 5, "b5"), QStringLiteral("t1"));
    EXPECT_EQ(titles(shelf.views("t1")), QStringList{"a2 again"})
        << "a canvas first filed without a turn never gains one";
    ASSERT_EQ(shelf.items().size(), 2);
    // The view did advance to revision 5 in its old place; only its turn was left as it was.
    EXPECT_EQ(shelf.items().at(1).view.title(), "b5");
    EXPECT_EQ(shelf.items().at(1).id(), "b");
    EXPECT_TRUE(shelf.views("unknown").isEmpty());
    EXPECT_TRUE(shelf.views("").isEmpty()) << "items without a turn are never returned";
}

TEST(VisualShelf, DropsTheOldestItemsPastTheLimitHoweverOftenUpdated) {
    VisualShelf shelf;
    for (int key = 0; key < VisualShelf::limit; ++key) {
        shelf.add(canvas(QStringLiteral("k%1").arg(key), 1), QStringLiteral("t"));
    }
    // Updates k0 eight times, up to revision 9. It stays at the front, as an update does not make
    // an item younger.
    for (int rev = 2; rev < 10; ++rev) {
        shelf.add(canvas("k0", rev), QStringLiteral("t"));
    }
    ASSERT_EQ(shelf.items().size(), VisualShelf::limit) << "updates never drop anything";
    EXPECT_EQ(shelf.items().constFirst().view.rev(), 9);

    // One key too many, so k0 goes although it was updated last, and k1 becomes the first item.
    shelf.add(canvas("new", 1), QStringLiteral("t"));
    ASSERT_EQ(shelf.items().size(), VisualShelf::limit);
    EXPECT_EQ(shelf.items().constFirst().id(), "k1");
    EXPECT_EQ(shelf.items().constLast().id(), "new");
}

TEST(VisualShelf, OrderMattersForEquality) {
    VisualShelf ab;
    ab.add(canvas("a", 1), std::nullopt);
    ab.add(canvas("b", 1), std::nullopt);
    VisualShelf ba;
    ba.add(canvas("b", 1), std::nullopt);
    ba.add(canvas("a", 1), std::nullopt);
    EXPECT_NE(ab, ba);
    VisualShelf copy = ab;
    EXPECT_EQ(copy, ab);
    // The turn t is ignored because a was first filed without one, so the copy stays equal.
    copy.add(canvas("a", 1), QStringLiteral("t"));
    EXPECT_EQ(copy, ab) << "the same canvas again changes nothing";
}

}  // namespace
