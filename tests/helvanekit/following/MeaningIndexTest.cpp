/*
 * Drives MeaningIndex with a fake embedder whose vectors can be worked out by hand, so ids, counts
 * and rankings can be checked exactly. A typical test creates the index, queues an add, waits for
 * its future and then reads back through the blocking helpers searched and counted. The embedder
 * hook lets a test act while the worker is in the middle of an add, which is how the tests on
 * turn-taking and cancelling get a fixed order of events. The last test has no fake embedder and
 * lets the index fit a model on the passages themselves.
 */
#include "HelvaneKit/following/MeaningIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <mutex>

namespace {

using Passage = CallLibrary::Passage;

// Three known words, one axis each; every other word has no vector. It logs
// what it embeds and can run a hook on the worker thread while embedding.
class AxisEmbedder final : public platform::Embedder {
public:
    // Read without the lock, so a test assigns it before queueing the add that should trigger it.
    std::function<void(const QString&)> onEmbed;

    int dimension() const override { return 3; }

    QList<Vector> tokenVectors(const QString& text) const override {
        {
            std::lock_guard lock(mutex_);
            log_.append(text);
        }
        // The lock is already released here, so a hook may block or call log() without deadlocking
        // on the mutex.
        if (onEmbed) {
            onEmbed(text);
        }
        // A repeated word gives a repeated vector: "x x y" yields two x vectors and one y. A text
        // with no known word yields an empty list.
        QList<Vector> vectors;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            if (word == "x") {
                vectors.append({1, 0, 0});
            } else if (word == "y") {
                vectors.append({0, 1, 0});
            } else if (word == "z") {
                vectors.append({0, 0, 1});
            }
        }
        return vectors;
    }

    // Returns a copy taken under the lock, because the worker may be appending at the same time.
    QStringList log() const {
        std::lock_guard lock(mutex_);
        return log_;
    }

private:
    mutable std::mutex mutex_;
    mutable QStringList log_;
};

QList<Passage> passages(const QStringList& texts) {
    QList<Passage> result;
    for (int i = 0; i < texts.size(); ++i) {
        // The id is the position in the list, so an expected result such as {0, 3} can be read as
        // positions in the texts passed in.
        result.append(Passage{i, "notes.txt", std::nullopt, texts[i]});
    }
    return result;
}

// Blocks until the search is done. Don't call it from onEmbed: the hook occupies the worker that
// has to run the search.
QList<int> searched(const MeaningIndex& index, const QString& text, int limit, const QSet<int>& excluding = {}) {
    QFuture<QList<int>> future = index.search(text, limit, excluding);
    future.waitForFinished();
    return future.result();
}

int counted(const MeaningIndex& index) {
    QFuture<int> future = index.count();
    future.waitForFinished();
    return future.result();
}

TEST(MeaningIndex, NoEmbedderNoIndex) {
    EXPECT_EQ(MeaningIndex::create(nullptr), nullptr);
}

TEST(MeaningIndex, NothingIsFoundBeforeAnAddFinished) {
    auto embedder = std::make_shared<AxisEmbedder>();
    const auto index = MeaningIndex::create(embedder);
    EXPECT_EQ(searched(*index, "x", 5), QList<int>{});
    index->add({}).waitForFinished();
    EXPECT_EQ(searched(*index, "x", 5), QList<int>{});
    EXPECT_EQ(counted(*index), 0);
}

TEST(MeaningIndex, RanksByCentredDotProducts) {
    auto embedder = std::make_shared<AxisEmbedder>();
    const auto index = MeaningIndex::create(embedder);
    // passage 4 has no known word, so no vector
    index->add(passages({"x", "y", "z", "x x y", "nothing known", ""})).waitForFinished();
    // Six passages go in and four count, since the empty text at position 5 has no vector either.
    EXPECT_EQ(counted(*index), 4);
    // Centring is what puts z (2) above y (1): uncentred, both would score 0 against x and keep
    // indexing order. Passage 3 also contains y, so with plain token averages the mean is about
    // (0.42, 0.33, 0.25), and y loses more than z.
    EXPECT_EQ(searched(*index, "x", 10), (QList<int>{0, 3, 2, 1}));
    EXPECT_EQ(searched(*index, "x", 2), (QList<int>{0, 3}));
    EXPECT_EQ(searched(*index, "x", 10, {0, 2}), (QList<int>{3, 1}));
    EXPECT_EQ(searched(*index, "x", 0), QList<int>{});
    EXPECT_EQ(searched(*index, "x", 10, {0, 1, 2, 3}), QList<int>{});
    EXPECT_EQ(searched(*index, "unknown words", 10), QList<int>{});
}

TEST(MeaningIndex, TiesKeepTheOrderOfIndexing) {
    auto embedder = std::make_shared<AxisEmbedder>();
    const auto index = MeaningIndex::create(embedder);
    index->add(passages({"z", "x y", "y", "x y"})).waitForFinished();
    // Passages 1 and 3 have the same text and so the same score; they must come out next to each
    // other, the earlier one first.
    const QList<int> found = searched(*index, "x", 4);
    EXPECT_LT(found.indexOf(1), found.indexOf(3));
    EXPECT_EQ(found.indexOf(3), found.indexOf(1) + 1);
}

TEST(MeaningIndex, ASinglePassageIsStillReturned) {
    auto embedder = std::make_shared<AxisEmbedder>();
    const auto index = MeaningIndex::create(embedder);
    index->add(passages({"y"})).waitForFinished();
    // With one passage the mean equals its vector, so the centred score is 0. It is still
    // returned: a low score does not filter a passage out.
    EXPECT_EQ(searched(*index, "x", 3), QList<int>{0});
}

TEST(MeaningIndex, EmbedsTheFirstThousandCharacters) {
    auto embedder = std::make_shared<AxisEmbedder>();
    const auto index = MeaningIndex::create(embedder);
    index->add(passages({"x", "y"})).waitForFinished();
    // The query is 1001 characters long and its x is the last one, so the cut leaves only y and
    // passage 1 wins. With the x kept, both passages would tie and passage 0 would come first.
    const QString query = "y" + QString(999, u' ') + "x";
    EXPECT_EQ(searched(*index, query, 1), QList<int>{1});
    EXPECT_EQ(embedder->log().last().size(), 1000);
}

TEST(MeaningIndex, SearchesRunBetweenEveryEightPassages) {
    auto embedder = std::make_shared<AxisEmbedder>();
    const auto index = MeaningIndex::create(embedder);
    QFuture<QList<int>> during;
    // Both flags start at the opposite of the expected value, so the test fails if the hook never
    // reaches those passages.
    bool doneBeforeEighth = true;
    bool doneBeforeNinth = false;
    embedder->onEmbed = [&](const QString& text) {
        if (text == "x third") {
            // Only queued here, not waited for, since this runs on the worker itself.
            during = index->search("x", 5);
        } else if (text == "y 7") {
            // Texts are numbered from 0, so "y 7" is the eighth passage and "y 8" the ninth.
            doneBeforeEighth = during.isFinished();
        } else if (text == "y 8") {
            doneBeforeNinth = during.isFinished();
        }
    };
    QStringList texts;
    for (int i = 0; i < 20; ++i) {
        texts.append(i == 2 ? QStringLiteral("x third") : QStringLiteral("y %1").arg(i));
    }
    index->add(passages(texts)).waitForFinished();
    during.waitForFinished();
    // the search ran at the first turn, after the eighth passage, and saw
    // no finished add
    EXPECT_FALSE(doneBeforeEighth);
    EXPECT_TRUE(doneBeforeNinth);
    EXPECT_EQ(during.result(), QList<int>{});
    EXPECT_EQ(searched(*index, "x", 1), QList<int>{2});
}

TEST(MeaningIndex, ACancelledAddStopsBeforeTheNextPassage) {
    auto embedder = std::make_shared<AxisEmbedder>();
    const auto index = MeaningIndex::create(embedder);
    // The two promises fix the order: the worker reports that it is inside "z", the test cancels,
    // and only then is the worker released. The passages may hold "z" just once, as a second
    // set_value would throw.
    std::promise<void> reached;
    std::promise<void> go;
    std::shared_future<void> goSignal = go.get_future().share();
    embedder->onEmbed = [&](const QString& text) {
        if (text == "z") {
            reached.set_value();
            goSignal.wait();
        }
    };
    QFuture<void> adding = index->add(passages({"x", "y", "z", "x", "y"}));
    reached.get_future().wait();
    adding.cancel();
    go.set_value();
    adding.waitForFinished();
    // The passage being embedded when the cancel arrived is still kept, hence 3 and not 2.
    EXPECT_EQ(counted(*index), 3);
    // the cancelled add left the mean as it was: nothing to search yet
    EXPECT_EQ(searched(*index, "x", 5), QList<int>{});
}

TEST(MeaningIndex, FittedOnTheCallsOwnPassages) {
    // Too few passages for a model: an index that keeps and finds nothing.
    const auto tooFew = MeaningIndex::fitting(passages({"engine fuel", "oven flour"}));
    tooFew->add(passages({"engine fuel", "oven flour"})).waitForFinished();
    EXPECT_FALSE(tooFew->hasModel().result());
    EXPECT_EQ(counted(*tooFew), 0);
    EXPECT_EQ(searched(*tooFew, "engine", 5), QList<int>{});

    // Two topics; only some engine passages hold the word "motor".
    const QStringList engine = {"engine", "fuel", "piston", "gear", "torque", "exhaust", "valve", "cylinder"};
    const QStringList kitchen = {"flour", "oven", "bread", "butter", "sugar", "dough", "yeast", "recipe"};
    QStringList texts;
    for (int i = 0; i < 40; ++i) {
        const QStringList& topic = i % 2 == 0 ? engine : kitchen;
        QStringList words;
        for (int j = 0; j < 6; ++j) {
            // Steps of 5 through 8 words never repeat within six picks: i = 0 takes positions 0,
            // 5, 2, 7, 4 and 1.
            words.append(topic[(i * 3 + j * 5) % topic.size()]);
        }
        // Multiples of 8 are even, so "motor" lands only in engine passages: 0, 8, 16, 24 and 32.
        if (i % 8 == 0) {
            words.append("motor");
        }
        texts.append(words.join(u' '));
    }
    const QList<Passage> all = passages(texts);
    // The fit runs on the index's worker, and the add queued behind it
    // finds the model in place.
    const auto index = MeaningIndex::fitting(all);
    index->add(all).waitForFinished();
    EXPECT_TRUE(index->hasModel().result());
    // "motor" occurs in few passages; the other engine passages share its
    // meaning and rank above every baking passage.
    const QList<int> found = searched(*index, "motor", 20);
    ASSERT_EQ(found.size(), 20);
    // Engine passages have even ids and there are exactly 20 of them, so a single odd id means a
    // kitchen passage outranked one.
    for (int id : found) {
        EXPECT_EQ(id % 2, 0) << id;
    }
}

}  // namespace
