#pragma once

#include "Platform/clock/Clock.h"

#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// A download of a picture the views show from the web: from https, only
// to https (at most five redirects), aborted once it says or is seen to be
// larger than `largest` bytes, or when `time` has passed (`deadline`, which
// the caller cancels once the reply finishes). The caller owns the reply.
QNetworkReply* boundedDownload(QNetworkAccessManager& network, const QUrl& address, qint64 largest,
                               platform::Milliseconds time, platform::ScheduledWork& deadline);
