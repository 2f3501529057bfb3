#include "Cuewell/settings/KeyAnswerer.h"

#include "Cuewell/ai/LocalProviderHosts.h"
#include "Cuewell/hearing/ElevenLabsHost.h"

using namespace Qt::StringLiterals;

namespace {

QString written(const QUrl& address) {
    QString text = address.toString();
    if (text.endsWith(u'/')) {
        text.chop(1);
    }
    return text;
}

const QString programAtWords = u"the program at"_s;

QString programAt(const QUrl& address) {
    return programAtWords + u' ' + written(address);
}

}  // namespace

std::optional<QUrl> KeyAnswerer::standIn(Provider provider) {
    return LocalProviderHosts::standIn(provider);
}

std::optional<QUrl> KeyAnswerer::elevenLabsStandIn() {
    return ElevenLabsHost::standIn();
}

QString KeyAnswerer::name(const QString& service, const std::optional<QUrl>& standIn) {
    return standIn ? programAt(*standIn) : service;
}

KeyAnswerer::Parts KeyAnswerer::nameParts(const QString& service, const std::optional<QUrl>& standIn) {
    return standIn ? Parts{programAtWords, written(*standIn)} : Parts{service, {}};
}

QString KeyAnswerer::tookTheKey(const QString& service, const std::optional<QUrl>& standIn) {
    return u"Works \u2014 "_s + name(service, standIn) + u" took the key"_s;
}

QString KeyAnswerer::answered(std::chrono::duration<double> took, const std::optional<QUrl>& standIn) {
    // One decimal: 1.27 seconds reads "1.3".
    const QString seconds = QString::number(took.count(), 'f', 1);
    if (!standIn) {
        return u"Works \u2014 answered in "_s + seconds + u" s"_s;
    }
    return u"Works \u2014 "_s + programAt(*standIn) + u" took the key and answered in "_s + seconds + u" s"_s;
}
