#pragma once

#include <QList>
#include <QString>

namespace platform {

// A contextual text-embedding model: one vector per token of a text, all of
// the model's dimension. The same model embeds passages and queries. An
// embedder is immutable once made and may be used from any thread.
class Embedder {
public:
    using Vector = QList<float>;

    virtual ~Embedder() = default;

    virtual int dimension() const = 0;
    // The vectors of the text's tokens, in text order; empty when no token
    // of the text is known to the model.
    virtual QList<Vector> tokenVectors(const QString& text) const = 0;
};

}  // namespace platform
