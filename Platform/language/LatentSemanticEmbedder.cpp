/*
 * Turns a set of passages into one vector per known word and looks those vectors up again for
 * later texts. Fitting and lookup both split text through words() and its folding, so a query word
 * meets its vocabulary entry whatever its case or accents. fit() counts words per passage, weights
 * the counts, hands the sparse word-by-passage matrix to truncatedLeftFactors() and keeps the rows
 * it returns. A word's number in the vocabulary is also its row in that table, and this link must
 * hold from counting to lookup.
 */
#include "Platform/language/LatentSemanticEmbedder.h"

#include "Platform/language/TruncatedSvd.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Extra probe directions beyond the kept dimensions; they sharpen the randomized range and are cut
// away again by the rank.
constexpr int oversampling = 10;

// NFD so that accents become marks of their own, which are then dropped;
// case is folded scalar by scalar (locale-independent).
QString folded(const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* decomposing = unorm2_getNFDInstance(&status);
    QString decomposed = text;
    if (U_SUCCESS(status)) {
        QString buffer(text.size() * 3 + 8, Qt::Uninitialized);
        const int32_t length =
            unorm2_normalize(decomposing, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                             reinterpret_cast<UChar*>(buffer.data()), int32_t(buffer.size()), &status);
        // When normalising fails, the text goes on undecomposed: precomposed letters keep their
        // accents but are still case-folded.
        if (U_SUCCESS(status)) {
            buffer.resize(length);
            decomposed = buffer;
        }
    }
    QString result;
    result.reserve(decomposed.size());
    const auto* units = reinterpret_cast<const UChar*>(decomposed.utf16());
    const int32_t size = int32_t(decomposed.size());
    for (int32_t i = 0; i < size;) {
        UChar32 scalar;
        U16_NEXT(units, i, size, scalar);
        // "É" arrives here as E and a combining acute; the acute is skipped and "e" is kept.
        if (u_charType(scalar) == U_NON_SPACING_MARK) {
            continue;
        }
        const UChar32 lower = u_foldCase(scalar, U_FOLD_CASE_DEFAULT);
        result.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&lower), 1));
    }
    return result;
}

bool wordScalar(UChar32 scalar) {
    return u_hasBinaryProperty(scalar, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(scalar, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

}  // namespace

QStringList LatentSemanticEmbedder::words(const QString& text) {
    const QString plain = folded(text);
    QStringList result;
    QString current;
    bool numeric = true;
    // Ends the word being gathered. A lone Latin letter is dropped but a lone digit stays: "a 7
    // bc" gives "7" and "bc". The length counts UTF-16 units.
    auto flush = [&] {
        if (!current.isEmpty() && (numeric || current.size() >= 2)) {
            result.append(current);
        }
        current.clear();
        numeric = true;
    };
    const auto* units = reinterpret_cast<const UChar*>(plain.utf16());
    const int32_t size = int32_t(plain.size());
    for (int32_t i = 0; i < size;) {
        const int32_t start = i;
        UChar32 scalar;
        U16_NEXT(units, i, size, scalar);
        if (!wordScalar(scalar)) {
            flush();
            continue;
        }
        numeric = numeric && u_getIntPropertyValue(scalar, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
        current.append(QStringView(plain).mid(start, i - start));
    }
    // A word that runs to the end of the text has no separator after it to flush it.
    flush();
    return result;
}

LatentSemanticEmbedder::LatentSemanticEmbedder(QHash<QString, int> vocabulary, int dimension,
                                               std::vector<float> termVectors)
    : vocabulary_(std::move(vocabulary)), dimension_(dimension), termVectors_(std::move(termVectors)) {}

std::shared_ptr<const LatentSemanticEmbedder> LatentSemanticEmbedder::fit(const QStringList& texts) {
    const int documents = int(texts.size());
    if (documents < minimumPassages) {
        return nullptr;
    }

    QHash<QString, int> vocabulary;
    std::vector<QHash<int, int>> counts(static_cast<size_t>(documents));
    std::vector<int> documentFrequency;
    for (int d = 0; d < documents; ++d) {
        for (const QString& word : words(texts[d])) {
            auto found = vocabulary.constFind(word);
            if (found == vocabulary.constEnd()) {
                // The size is read before the insertion, so words are numbered 0, 1, 2 in order of
                // first appearance, in step with documentFrequency.
                found = vocabulary.insert(word, int(vocabulary.size()));
                documentFrequency.push_back(0);
            }
            // Only the first hit in a passage finds 0, so a word used five times there raises its
            // document frequency by one.
            if (counts[size_t(d)][found.value()]++ == 0) {
                ++documentFrequency[size_t(found.value())];
            }
        }
    }
    const int terms = int(vocabulary.size());
    // 16 passages give 2 dimensions and 800 give 100; 4,000 would give 500 but are held at 128.
    const int wanted = std::clamp(documents / passagesPerDimension, 2, maximumDimension);
    // 800 passages with 5,000 distinct words take 110 samples and keep 100. A small vocabulary
    // lowers both, and fewer than two distinct words leave no model.
    const int samples = std::min({terms, documents, wanted + oversampling});
    const int rank = std::min(samples, wanted);
    if (rank < 2) {
        return nullptr;
    }

    // TF-IDF with sublinear term frequency, each passage scaled to unit
    // length so long passages do not outweigh short ones.
    std::vector<SparseEntry> entries;
    for (int d = 0; d < documents; ++d) {
        // In word order, so the sums come out the same in every process
        // (a QHash's order changes with its per-process seed).
        std::vector<std::pair<int, int>> documentCounts(counts[size_t(d)].keyValueBegin(),
                                                        counts[size_t(d)].keyValueEnd());
        std::sort(documentCounts.begin(), documentCounts.end());
        const size_t first = entries.size();
        double norm = 0;
        for (const auto& [term, count] : documentCounts) {
            const double idf = std::log(double(documents) / double(documentFrequency[size_t(term)]));
            const double weight = (1.0 + std::log(double(count))) * idf;
            // A word found in every passage has an idf of log(1) = 0 and adds no entry, though it
            // keeps its number.
            if (weight <= 0) {
                continue;
            }
            entries.push_back({term, d, float(weight)});
            norm += weight * weight;
        }
        // The norm stays 0 for a passage without weighted words; the test avoids dividing by it.
        const float scale = norm > 0 ? float(1.0 / std::sqrt(norm)) : 0.0f;
        for (size_t i = first; i < entries.size(); ++i) {
            entries[i].value *= scale;
        }
    }
    std::vector<float> termVectors = truncatedLeftFactors(entries, terms, documents, samples, rank);

    return std::shared_ptr<const LatentSemanticEmbedder>(
        new LatentSemanticEmbedder(std::move(vocabulary), rank, std::move(termVectors)));
}

QList<Embedder::Vector> LatentSemanticEmbedder::tokenVectors(const QString& text) const {
    QList<Vector> result;
    for (const QString& word : words(text)) {
        const auto found = vocabulary_.constFind(word);
        if (found == vocabulary_.constEnd()) {
            continue;
        }
        // With 128 dimensions, word 3 starts at float 384. Widening before the product keeps large
        // tables from overflowing int.
        const float* row = termVectors_.data() + size_t(found.value()) * size_t(dimension_);
        result.append(Vector(row, row + dimension_));
    }
    return result;
}

}  // namespace platform
