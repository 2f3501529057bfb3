#pragma once

#include "Platform/language/Embedder.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform {

// A latent semantic model fitted on a corpus of texts (the passages of a
// call's files): TF-IDF over folded words, reduced by a truncated
// (randomized) SVD. A word's vector is its row of U·Σ, so words that occur
// in the same passages lie close together even when a query shares no word
// with a passage. Words outside the corpus have no vector.
class LatentSemanticEmbedder final : public Embedder {
public:
    // Below this many passages there is no model. Latent dimensions come
    // from words shared across passages; with fewer than 16 passages (at
    // most about 14,000 characters, less than any budget that leaves files
    // to be searched) the reduction can only restate the words themselves,
    // and keyword search already does that.
    static constexpr int minimumPassages = 16;
    // Latent dimensions: one per 8 passages, at least 2 and at most 128.
    // Meaning comes from the reduction; a dimension close to the number of
    // passages would keep every passage's own words apart.
    static constexpr int passagesPerDimension = 8;
    static constexpr int maximumDimension = 128;

    // Fits a model on the texts; nothing when there are too few texts or
    // too few distinct words. Costly (about a second for 4,000 passages):
    // call it off the GUI thread.
    static std::shared_ptr<const LatentSemanticEmbedder> fit(const QStringList& texts);

    int dimension() const override { return dimension_; }
    QList<Vector> tokenVectors(const QString& text) const override;

    // The folded words the model indexes, in text order.
    static QStringList words(const QString& text);

private:
    LatentSemanticEmbedder(QHash<QString, int> vocabulary, int dimension, std::vector<float> termVectors);

    QHash<QString, int> vocabulary_;
    int dimension_ = 0;
    std::vector<float> termVectors_;  // one row of `dimension_` per word of the vocabulary
};

}  // namespace platform
