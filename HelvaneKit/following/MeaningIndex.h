#pragma once

#include "HelvaneKit/following/CallLibrary.h"
#include "Platform/language/Embedder.h"

#include <QFuture>
#include <QList>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <memory>

// Finds the passages of a call's files that mean something close to what is
// being said, even when they share no word with it: each passage becomes the
// unit-length sum of its token vectors, and a search ranks the passages by
// the dot product of mean-centred vectors.
//
// The index is an actor: every operation runs, one at a time, on the
// index's own worker thread and answers through a QFuture (await it with
// QCoro, or watch it). A long `add` gives the worker up after every 8
// passages so a search can run in between; cancelling the future of `add`
// stops it before the next passage.
class MeaningIndex {
public:
    // Passages the session indexes at most.
    static constexpr int maximumPassages = 4000;
    // Characters of a text that are embedded; the rest is ignored.
    static constexpr qsizetype embeddedCharacters = 1000;
    // Passages handled between two chances for other work to run.
    static constexpr int passagesPerTurn = 8;

    // An empty index over the embedder; nothing without one.
    static std::unique_ptr<MeaningIndex> create(std::shared_ptr<const platform::Embedder> embedder);
    // An empty index whose model is fitted on the passages (the first
    // 4,000) as its worker's first piece of work, so the caller's thread
    // never waits on the fit; operations asked for meanwhile run after it.
    // When the passages are too few for a model the index stays empty:
    // `add` keeps nothing and `search` finds nothing (see `hasModel`).
    // Destroying the index waits for a fit under way (about a second for
    // 4,000 passages).
    static std::unique_ptr<MeaningIndex> fitting(const QList<CallLibrary::Passage>& passages);

    ~MeaningIndex();
    MeaningIndex(const MeaningIndex&) = delete;
    MeaningIndex& operator=(const MeaningIndex&) = delete;

    // Whether the index has a model to embed with (after the fit, if any).
    QFuture<bool> hasModel() const;
    // Number of indexed passages.
    QFuture<int> count() const;
    // Embeds and appends the passages, then recomputes the mean; a
    // cancelled add stops before the next passage and keeps the old mean.
    QFuture<void> add(const QList<CallLibrary::Passage>& passages);
    // Up to `limit` passage ids, closest first; empty until an add finished.
    QFuture<QList<int>> search(const QString& text, int limit, const QSet<int>& excluding = {}) const;

private:
    struct State;

    MeaningIndex();

    template <typename T, typename Work>
    QFuture<T> enqueue(Work work) const;
    static void addTurn(const std::shared_ptr<State>& state, QThreadPool* worker,
                        const std::shared_ptr<QPromise<void>>& promise, const QList<CallLibrary::Passage>& passages,
                        qsizetype from);

    std::shared_ptr<State> state_;
    mutable QThreadPool worker_;
};
