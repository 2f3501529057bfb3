/*
 * Sends the harness's output through one routine that encodes to UTF-8 and flushes, and ends the
 * process in a fixed order.
 */
#include "Cuewell/harness/HarnessKit.h"

#include "Cuewell/harness/HarnessHome.h"
#include "Platform/log/AppLog.h"

#include <cstdio>
#include <cstdlib>

namespace harness {
namespace {

void writeTo(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // One write keeps a line whole when another thread reports too.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

void write(const QString& text) {
    writeTo(stdout, text);
}

void say(const QString& line) {
    write(line + u'\n');
}

void complain(const QString& line) {
    writeTo(stderr, line + u'\n');
}

void endProcess(int status) {
    // _Exit runs no destructors or exit handlers, so the flushing and the removal of the home have
    // to be done by hand before it.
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
