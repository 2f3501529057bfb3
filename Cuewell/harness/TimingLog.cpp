#include "Cuewell/harness/TimingLog.h"

#include "Cuewell/harness/HarnessKit.h"
#include "Platform/clock/Clock.h"

#include <cstdio>

namespace {

void writeUnflushed(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

}  // namespace

TimingLog::TimingLog(Flush flush, Uptime uptime, std::function<void(const QString&)> write)
    : uptime_(uptime ? std::move(uptime) : Uptime([] { return platform::Clock::shared().uptime(); })),
      write_(write                       ? std::move(write)
             : flush == Flush::everyLine ? std::function<void(const QString&)>(harness::write)
                                         : std::function<void(const QString&)>(writeUnflushed)) {
    restart();
}

void TimingLog::restart() {
    start_ = uptime_();
}

void TimingLog::log(const QString& text) const {
    write_(stamped(uptime_() - start_, text) + u'\n');
}

QString TimingLog::stamped(std::chrono::nanoseconds since, const QString& text) {
    return QString::asprintf("%6.1f  ", std::chrono::duration<double>(since).count()) + text;
}
