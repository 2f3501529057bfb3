#include "Cuewell/harness/HarnessKit.h"

#include "Cuewell/harness/HarnessHome.h"
#include "Platform/log/AppLog.h"

#include <cstdio>
#include <cstdlib>

namespace harness {

void write(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // One write keeps a line whole when another thread reports too.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void say(const QString& line) {
    write(line + u'\n');
}

void complain(const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void endProcess(int status) {
    AppLog::flush();
    std::fflush(stdout);
    std::fflush(stderr);
    HarnessHome::leave();
    std::_Exit(status);
}

QCoro::Task<> pause(platform::Milliseconds delay) {
    co_await platform::Clock::shared().sleep(delay);
}

}  // namespace harness
