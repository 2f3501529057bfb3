#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace fakes {

// Streams as the providers send them, one event per chunk, including the
// events a client must pass over (pings, bookkeeping, thinking).
QList<QByteArray> anthropicStream(const QStringList& pieces);
QList<QByteArray> openAIStream(const QStringList& pieces);
QList<QByteArray> geminiStream(const QStringList& pieces);

}  // namespace fakes
