/*
 * Turns passages into unit vectors and ranks them against a query, as tasks queued on a pool
 * limited to one thread. The querying and adding methods capture the shared State and return a
 * future; its plain fields need no lock because the tasks run one after another. An add embeds its
 * passages in short turns that requeue themselves, and its last turn computes the mean that search
 * depends on. Tasks keep State alive through a shared pointer, while the destructor keeps the pool
 * alive for them by waiting until its queue is empty.
 */
#include "HelvaneKit/following/MeaningIndex.h"

#include "HelvaneKit/text/Graphemes.h"
#include "Platform/language/LatentSemanticEmbedder.h"

#include <QPromise>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

// Touched only on the worker thread, except `closing`. Without an embedder
// (a fit that found too few passages) nothing is embedded.
struct MeaningIndex::State {
    std::shared_ptr<const platform::Embedder> embedder;
    // Runs parallel to vectors: ids[j] names the passage embedded in vectors[j], so both lists
    // must grow together.
    QList<int> ids;
    QList<std::vector<float>> vectors;
    // Empty until an add has run to its end, which search takes as the sign that there is nothing
    // to rank yet.
    std::vector<float> mean;
    std::atomic<bool> closing{false};

    std::optional<std::vector<float>> vector(const QString& text) const {
        if (!embedder) {
            return std::nullopt;
        }
        const int dimension = embedder->dimension();
        std::vector<float> sum(size_t(std::max(dimension, 0)), 0.0f);
        for (const platform::Embedder::Vector& token :
             embedder->tokenVectors(Graphemes::left(text, embeddedCharacters))) {
            // Adds only the elements both sides have, so a token vector of another length than
            // dimension() cannot index past either end.
            const qsizetype shared = std::min<qsizetype>(token.size(), qsizetype(sum.size()));
            for (qsizetype i = 0; i < shared; ++i) {
                sum[size_t(i)] += token[i];
            }
        }
        float squares = 0;
        for (float element : sum) {
            squares += element * element;
        }
        // A text without tokens, or whose vectors cancel out, sums to zero and cannot be scaled to
        // length 1. Written as a negation so that a NaN sum is rejected too.
        if (!(squares > 0)) {
            return std::nullopt;
        }
        const float length = std::sqrt(squares);
        for (float& element : sum) {
            element /= length;
        }
        return sum;
    }

    void center() {
        if (vectors.isEmpty()) {
            return;
        }
        // The mean covers all stored vectors, not just those of the latest add, so it is rebuilt
        // from scratch each time.
        const size_t dimension = vectors.first().size();
        std::vector<float> sum(dimension, 0.0f);
        for (const std::vector<float>& stored : std::as_const(vectors)) {
            for (size_t i = 0; i < dimension && i < stored.size(); ++i) {
                sum[i] += stored[i];
            }
        }
        const float n = float(vectors.size());
        for (float& element : sum) {
            element /= n;
        }
        mean = std::move(sum);
    }

    QList<int> search(const QString& text, int limit, const QSet<int>& excluding) const {
        if (mean.empty() || limit <= 0) {
            return {};
        }
        const std::optional<std::vector<float>> query = vector(text);
        if (!query) {
            return {};
        }
        const size_t shared = std::min(query->size(), mean.size());
        std::vector<float> centred(shared);
        for (size_t i = 0; i < shared; ++i) {
            // Centring removes what all passages share, so the differences decide. With stored
            // vectors (1, 0) and (0, 1) the mean is (0.5, 0.5); a query (1, 0) becomes (0.5, -0.5)
            // and scores 0.5 against the first and -0.5 against the second.
            centred[i] = (*query)[i] - mean[i];
        }

        struct Scored {
            float score;
            int id;
        };
        std::vector<Scored> scored;
        scored.reserve(size_t(ids.size()));
        for (qsizetype j = 0; j < ids.size(); ++j) {
            if (excluding.contains(ids[j])) {
                continue;
            }
            const std::vector<float>& stored = vectors[j];
            float score = 0;
            for (size_t i = 0; i < shared && i < stored.size(); ++i) {
                score += (stored[i] - mean[i]) * centred[i];
            }
            scored.push_back(Scored{score, ids[j]});
        }
        // Stable, so passages with equal scores keep the order in which they were added.
        std::stable_sort(scored.begin(), scored.end(),
                         [](const Scored& a, const Scored& b) { return a.score > b.score; });
        QList<int> result;
        for (size_t i = 0; i < scored.size() && qsizetype(i) < limit; ++i) {
            result.append(scored[i].id);
        }
        return result;
    }
};

MeaningIndex::MeaningIndex() : state_(std::make_shared<State>()) {
    // One worker thread makes the index's executor serial.
    worker_.setMaxThreadCount(1);
}

MeaningIndex::~MeaningIndex() {
    // Set before waiting, so that a long add stops at its next passage instead of embedding the
    // rest. The wait must end before worker_ is destroyed, because add turns requeue themselves
    // through a plain pointer to it.
    state_->closing = true;
    worker_.waitForDone();
}

std::unique_ptr<MeaningIndex> MeaningIndex::create(std::shared_ptr<const platform::Embedder> embedder) {
    if (!embedder) {
        return nullptr;
    }
    std::unique_ptr<MeaningIndex> index(new MeaningIndex);
    // Written on the caller's thread, which is fine because no task has been queued yet.
    index->state_->embedder = std::move(embedder);
    return index;
}

std::unique_ptr<MeaningIndex> MeaningIndex::fitting(const QList<CallLibrary::Passage>& passages) {
    std::unique_ptr<MeaningIndex> index(new MeaningIndex);
    QStringList texts;
    // The limit applies to the texts that shape the model. Nothing is indexed here; the passages
    // still have to be passed to add.
    for (qsizetype i = 0; i < passages.size() && i < maximumPassages; ++i) {
        texts.append(passages[i].text);
    }
    // Queued first on the serial worker, so every later operation finds the
    // model in place. The texts are cut on the worker too.
    index->worker_.start([state = index->state_, texts] {
        QStringList cut;
        cut.reserve(texts.size());
        for (const QString& text : texts) {
            cut.append(Graphemes::left(text, embeddedCharacters));
        }
        state->embedder = platform::LatentSemanticEmbedder::fit(cut);
    });
    return index;
}

template <typename T, typename Work>
QFuture<T> MeaningIndex::enqueue(Work work) const {
    // A promise of our own rather than QtConcurrent::run: a QtConcurrent
    // future may run its queued task on the thread that waits for it, which
    // would break the one-at-a-time rule.
    auto promise = std::make_shared<QPromise<T>>();
    // Taken and started before the task is queued, so the caller holds a running future at once.
    // The promise is shared because QPromise itself cannot be copied along with the task.
    QFuture<T> future = promise->future();
    promise->start();
    worker_.start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

QFuture<bool> MeaningIndex::hasModel() const {
    return enqueue<bool>([state = state_] { return state->embedder != nullptr; });
}

QFuture<int> MeaningIndex::count() const {
    return enqueue<int>([state = state_] { return int(state->vectors.size()); });
}

QFuture<QList<int>> MeaningIndex::search(const QString& text, int limit, const QSet<int>& excluding) const {
    return enqueue<QList<int>>(
        [state = state_, text, limit, excluding] { return state->search(text, limit, excluding); });
}

QFuture<void> MeaningIndex::add(const QList<CallLibrary::Passage>& passages) {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    QThreadPool* worker = &worker_;
    worker_.start([state = state_, worker, promise, passages] { addTurn(state, worker, promise, passages, 0); });
    return future;
}

void MeaningIndex::addTurn(const std::shared_ptr<State>& state, QThreadPool* worker,
                           const std::shared_ptr<QPromise<void>>& promise, const QList<CallLibrary::Passage>& passages,
                           qsizetype from) {
    qsizetype handled = from;
    while (handled < passages.size()) {
        // Checked before each passage. Vectors appended earlier stay stored, and the promise is
        // still finished so that a waiter is released.
        if (promise->isCanceled() || state->closing) {
            promise->finish();
            return;
        }
        const CallLibrary::Passage& passage = passages[handled];
        if (std::optional<std::vector<float>> vector = state->vector(passage.text)) {
            state->ids.append(passage.id);
            state->vectors.append(std::move(*vector));
        }
        ++handled;
        // Requeuing puts the rest behind tasks already waiting. With 16 passages the turns start
        // at 0, 8 and 16; the last finds nothing left to embed and goes straight to the mean.
        if (handled % passagesPerTurn == 0) {
            // Give the worker up: queued searches run before the rest.
            worker->start(
                [state, worker, promise, passages, handled] { addTurn(state, worker, promise, passages, handled); });
            return;
        }
    }
    state->center();
    promise->finish();
}
