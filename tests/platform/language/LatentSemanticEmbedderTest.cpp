/*
 * Fits small models on generated two-topic passages and checks the vectors they give to words. The
 * corpus is the same on every run, so the tests can compare similarities and even whole fits. A
 * fit may yield null, so each test asserts the model before using it.
 */
#include "Platform/language/LatentSemanticEmbedder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using platform::LatentSemanticEmbedder;

// Passages of two topics, eight words each drawn from the topic's words:
// words of one topic share passages, words of different topics never do.
QStringList corpus(int size) {
    const QStringList topics[] = {
        {"engine", "fuel", "motor", "piston", "gear", "torque", "exhaust", "valve", "cylinder", "throttle"},
        {"flour", "oven", "bread", "butter", "sugar", "dough", "yeast", "recipe", "whisk", "cream"},
    };
    // The fixed seed and the plain modulo give the same passages with every standard library; a
    // distribution object would not promise that. Topics alternate, so corpus(40) holds 20
    // passages of each.
    std::mt19937 generator(7);
    QStringList texts;
    for (int i = 0; i < size; ++i) {
        QStringList words;
        for (int j = 0; j < 8; ++j) {
            words.append(topics[i % 2][int(generator() % 10)]);
        }
        texts.append(words.join(u' '));
    }
    return texts;
}

// Expects each text to give exactly one vector. Otherwise it returns NaN, which compares false
// with everything, so an EXPECT_GT on it fails instead of passing by accident.
double cosine(const LatentSemanticEmbedder& model, const QString& a, const QString& b) {
    const auto left = model.tokenVectors(a);
    const auto right = model.tokenVectors(b);
    if (left.size() != 1 || right.size() != 1) {
        return std::nan("");
    }
    double dot = 0, leftSquares = 0, rightSquares = 0;
    for (int i = 0; i < left[0].size(); ++i) {
        dot += double(left[0][i]) * right[0][i];
        leftSquares += double(left[0][i]) * left[0][i];
        rightSquares += double(right[0][i]) * right[0][i];
    }
    return dot / std::sqrt(leftSquares * rightSquares);
}

TEST(LatentSemanticEmbedder, NeedsAMinimumCorpus) {
    EXPECT_EQ(LatentSemanticEmbedder::fit(corpus(LatentSemanticEmbedder::minimumPassages - 1)), nullptr);
    // Forty passages are enough when they hold words, as a later test shows; here the missing
    // words make the fit fail.
    EXPECT_EQ(LatentSemanticEmbedder::fit(QStringList(40, QString())), nullptr);
    const auto model = LatentSemanticEmbedder::fit(corpus(LatentSemanticEmbedder::minimumPassages));
    ASSERT_NE(model, nullptr);
    EXPECT_GE(model->dimension(), 2);
    EXPECT_LE(model->dimension(), LatentSemanticEmbedder::maximumDimension);
}

TEST(LatentSemanticEmbedder, FoldsWords) {
    // The lone letter "a" is dropped but single digits stay, so "2.5" becomes "2" and "5".
    EXPECT_EQ(LatentSemanticEmbedder::words(QString::fromUtf16(u"Caf\u00E9 MOTOR, a 2.5 \u015Eirket")),
              (QStringList{"cafe", "motor", "2", "5", "sirket"}));
    EXPECT_EQ(LatentSemanticEmbedder::words("..."), QStringList{});
}

TEST(LatentSemanticEmbedder, WordsOfOneTopicLieTogether) {
    const auto model = LatentSemanticEmbedder::fit(corpus(40));
    ASSERT_NE(model, nullptr);
    EXPECT_GT(cosine(*model, "motor", "engine"), cosine(*model, "motor", "flour") + 0.5);
    EXPECT_GT(cosine(*model, "oven", "butter"), cosine(*model, "oven", "fuel") + 0.5);
    // a word the corpus never had has no vector; case and accents fold
    EXPECT_TRUE(model->tokenVectors("zeppelin").isEmpty());
    EXPECT_EQ(model->tokenVectors("MOTOR"), model->tokenVectors("motor"));
    // Three words give two vectors: unknown words are skipped, so positions in the result need not
    // match positions in the text.
    EXPECT_EQ(model->tokenVectors("motor oven unknown").size(), 2);
}

TEST(LatentSemanticEmbedder, FittingIsDeterministic) {
    const auto first = LatentSemanticEmbedder::fit(corpus(30));
    const auto second = LatentSemanticEmbedder::fit(corpus(30));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Compared without tolerance: any randomness inside the fit has to start from the same state
    // each time.
    EXPECT_EQ(first->tokenVectors("engine oven"), second->tokenVectors("engine oven"));
}

}  // namespace
