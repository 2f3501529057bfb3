/*
 * Keeps one process-wide base address for ElevenLabs and builds request addresses from it. apply
 * reads the environment variable, has local vet its value and hands a fitting one to setBase;
 * base, standIn and address then work from what was stored. hostLock guards the stored address and
 * is not recursive, so standIn and address go through base and must not hold the lock themselves.
 */
#include "Cuewell/hearing/ElevenLabsHost.h"

#include "Cuewell/ai/LocalProviderHosts.h"
#include "Cuewell/hearing/HearingLogging.h"

#include <mutex>

namespace {

std::mutex hostLock;
const QUrl& ownBase() {
    static const QUrl base(QStringLiteral("https://api.elevenlabs.io"));
    return base;
}
QUrl& storedBase() {
    // Starts as a copy of the real address on first use. Callers hold hostLock, since they get a
    // reference to the shared value.
    static QUrl base = ownBase();
    return base;
}

}  // namespace

QUrl ElevenLabsHost::base() {
    std::lock_guard guard(hostLock);
    return storedBase();
}

void ElevenLabsHost::setBase(const QUrl& base) {
    std::lock_guard guard(hostLock);
    // An invalid address, such as a default QUrl, puts the real one back.
    storedBase() = base.isValid() ? base : ownBase();
}

std::optional<QUrl> ElevenLabsHost::standIn() {
    const QUrl asked = base();
    if (asked == ownBase()) {
        return std::nullopt;
    }
    return asked;
}

QUrl ElevenLabsHost::address(const QString& path, bool webSocket) {
    QUrl url = base();
    if (webSocket) {
        // A base with the scheme http gives ws; every other scheme gives wss.
        url.setScheme(url.scheme() == QLatin1String("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    }
    url.setPath(path);
    return url;
}

QString ElevenLabsHost::variable() {
    return QStringLiteral("TAVRO_ELEVENLABS_BASE_URL");
}

std::optional<QUrl> ElevenLabsHost::local(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Every request replaces the path: a base with one would be asked
    // somewhere else than written.
    if (!url.isValid() || (url.path() != QString() && url.path() != u"/") || url.hasQuery() || url.hasFragment()) {
        return std::nullopt;
    }
    // The name localhost is matched here by itself; other hosts are left to loopback.
    const bool named = url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 &&
                       (url.scheme() == u"http" || url.scheme() == u"https") && url.userInfo().isEmpty();
    if (!named && !LocalProviderHosts::loopback(address)) {
        return std::nullopt;
    }
    // The path is empty or a lone slash by now; removing it makes both spellings yield the same
    // base.
    return url.adjusted(QUrl::RemovePath);
}

void ElevenLabsHost::apply(const QProcessEnvironment& environment) {
    const QString name = variable();
    if (!environment.contains(name)) {
        return;
    }
    const QString value = environment.value(name);
    if (const auto url = local(value)) {
        setBase(*url);
        qCInfo(lcHearing).noquote() << name + QStringLiteral(": ElevenLabs is asked at ") + url->toString() +
                                           QStringLiteral(" on this computer");
    } else {
        qCWarning(lcHearing).noquote()
            << name + QStringLiteral(" is not used: \"") + value +
                   QStringLiteral("\" is not the base address of a program on this computer (http or https on "
                                  "127.0.0.0/8, ::1 or localhost, with no path)");
    }
}
