#pragma once

#include <QByteArrayView>

namespace platform {

// Writes every byte to the descriptor, going on after partial writes and
// interruptions; false (errno set) when a write fails or makes no progress.
bool writeFully(int fd, QByteArrayView bytes);

}  // namespace platform
