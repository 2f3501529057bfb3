// The list behind the panel's repeated items changes row by row, so the
// items of rows that stay live on (their colours animate) and the rows
// that come and go play their transitions.

#include "Cuewell/prompter/views/KeyedRows.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QVariantMap row(const QString& id, int said) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("said"), said}};
}

QStringList idsOf(const KeyedRows& rows) {
    QStringList ids;
    for (int i = 0; i < rows.rowCount(); ++i) {
        ids.append(rows.data(rows.index(i), KeyedRows::valueRole).toMap().value(QStringLiteral("id")).toString());
    }
    return ids;
}

struct Spies {
    explicit Spies(KeyedRows& rows)
        : inserted(&rows, &KeyedRows::rowsInserted),
          removed(&rows, &KeyedRows::rowsRemoved),
          moved(&rows, &KeyedRows::rowsMoved),
          changed(&rows, &KeyedRows::dataChanged),
          reset(&rows, &KeyedRows::modelReset) {}
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy moved;
    QSignalSpy changed;
    QSignalSpy reset;
};

}  // namespace

TEST(KeyedRows, RowsStayComeGoAndMoveByTheirKey) {
    KeyedRows rows;
    rows.setKey(QStringLiteral("id"));
    rows.setValues({row("a0", 0), row("a1", 0), row("b0", 0)});
    Spies spies(rows);

    // Reading on: the first row's count changes in place.
    rows.setValues({row("a0", 2), row("a1", 0), row("b0", 0)});
    EXPECT_EQ(spies.changed.size(), 1);
    EXPECT_EQ(spies.changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(spies.inserted.size() + spies.removed.size() + spies.moved.size(), 0);

    // The first row leaves over the top, a new one comes in at the end.
    rows.setValues({row("a1", 0), row("b0", 0), row("b1", 0)});
    EXPECT_EQ(idsOf(rows), (QStringList{"a1", "b0", "b1"}));
    ASSERT_EQ(spies.removed.size(), 1);
    EXPECT_EQ(spies.removed.at(0).at(1).toInt(), 0);
    ASSERT_EQ(spies.inserted.size(), 1);
    EXPECT_EQ(spies.inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(spies.changed.size(), 1);

    // A reorder moves rows rather than making them anew; the same list
    // again changes nothing.
    rows.setValues({row("b1", 0), row("a1", 0), row("b0", 0)});
    EXPECT_EQ(idsOf(rows), (QStringList{"b1", "a1", "b0"}));
    EXPECT_EQ(spies.moved.size(), 1);
    EXPECT_EQ(spies.inserted.size(), 1);
    rows.setValues({row("b1", 0), row("a1", 0), row("b0", 0)});
    EXPECT_EQ(spies.moved.size(), 1);
    EXPECT_EQ(spies.changed.size(), 1);
    EXPECT_EQ(spies.reset.size(), 0);
}

TEST(KeyedRows, WithoutAKeyRowsAreTheirPlaces) {
    KeyedRows words;
    words.setValues({QStringLiteral("We"), QStringLiteral("can")});
    Spies spies(words);
    // A line streaming in: the words so far stay, the new one comes at the
    // end; a word lit in place changes only its row.
    words.setValues({QStringLiteral("We"), QStringLiteral("can"), QStringLiteral("start")});
    EXPECT_EQ(spies.inserted.size(), 1);
    EXPECT_EQ(spies.changed.size(), 0);
    words.setValues({QStringLiteral("We"), QStringLiteral("could"), QStringLiteral("start")});
    ASSERT_EQ(spies.changed.size(), 1);
    EXPECT_EQ(spies.changed.at(0).at(0).toModelIndex().row(), 1);
    words.setValues({QStringLiteral("We")});
    EXPECT_EQ(words.rowCount(), 1);
    EXPECT_EQ(spies.removed.size(), 2);
    EXPECT_EQ(words.data(words.index(0), KeyedRows::valueRole).toString(), u"We");
}
