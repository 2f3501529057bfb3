/*
 * Checks the built-in table of models: its size, sample rows, order and unmeasured rows.
 */
#include "Cuewell/ai/Bench.h"

#include <gtest/gtest.h>

TEST(Bench, TableIsOrderedByFirstWordsAndUnmeasuredRowsSaveNothing) {
    const QList<Bench>& all = Bench::all();
    ASSERT_EQ(all.size(), 11);
    EXPECT_EQ(all.first(), (Bench{"gpt-5.6-luna", "GPT-5.6 Luna", 0.82, 55.54, 24, 24, std::nullopt, 0}));
    EXPECT_EQ(all[6], (Bench{"haiku", "Claude Haiku", 1.22, 1.32, 24, 24, 10, 14}));
    EXPECT_EQ(all.last().model, "gpt-6-astra");
    for (qsizetype i = 1; i < all.size(); ++i) {
        // Equal values pass, so ties may stand in either order.
        EXPECT_LE(all[i - 1].first, all[i].first) << i;
    }
    for (const Bench& row : all) {
        if (!row.saved) {
            // A row without saved must not claim a total either.
            EXPECT_EQ(row.savedOf, 0) << row.model.toStdString();
        }
    }
}
