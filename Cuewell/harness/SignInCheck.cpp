#include "Cuewell/harness/SignInCheck.h"

#include "Cuewell/harness/HarnessKit.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/Printed.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <chrono>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr platform::Milliseconds signInLook = 100ms;
constexpr int pageLooks = 900;
constexpr int codeLooks = 50;
constexpr int endLooks = 200;
constexpr platform::Milliseconds afterCancel = 500ms;

bool underWay(const Subscription::Phase& phase) {
    using Kind = Subscription::Phase::Kind;
    return phase.kind == Kind::installing || phase.kind == Kind::opening || phase.kind == Kind::waiting;
}

// Looks until the condition holds or the looks run out; the condition is
// tested before each sleep.
QCoro::Task<> lookUntil(std::function<bool()> holds, int looks) {
    for (int look = 0; look < looks && !holds(); ++look) {
        co_await harness::pause(signInLook);
    }
}

QString hostOf(const QUrl& page) {
    const QString host = page.host(QUrl::FullyEncoded);
    return host.isEmpty() ? harnesstexts::none() : host;
}

std::optional<QString> itemOf(const QUrl& page, const QString& name) {
    const QUrlQuery query(page);
    if (!query.hasQueryItem(name)) {
        return std::nullopt;
    }
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

// Asks for the address once, as a browser would; the answer is not read.
void request(const QUrl& address) {
    static auto* network = new QNetworkAccessManager();
    QNetworkReply* reply = network->get(QNetworkRequest(address));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

}  // namespace

QString SignInCheck::printed(const Subscription::Phase& phase) {
    using Kind = Subscription::Phase::Kind;
    switch (phase.kind) {
    case Kind::idle:
        return u"idle"_s;
    case Kind::installing:
        return u"installing"_s;
    case Kind::opening:
        return u"opening"_s;
    case Kind::waiting:
        return u"waiting"_s;
    case Kind::failed:
        return printed::withText(u"failed"_s, phase.failure);
    }
    return {};
}

std::optional<QUrl> SignInCheck::comeBack(const QUrl& page, const QString& code) {
    const auto redirect = itemOf(page, u"redirect_uri"_s);
    if (!redirect) {
        return std::nullopt;
    }
    QUrl address(*redirect, QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty() || address.host().isEmpty()) {
        return std::nullopt;
    }
    QString query = u"code="_s + QString::fromLatin1(QUrl::toPercentEncoding(code)) + u"&state"_s;
    if (const auto state = itemOf(page, u"state"_s)) {
        query += u'=' + QString::fromLatin1(QUrl::toPercentEncoding(*state));
    }
    address.setQuery(query, QUrl::StrictMode);
    return address;
}

QCoro::Task<> SignInCheck::run(QString home) {
    // The tool signs in to the harness home, never to the user's own.
    qputenv("HOME", QFile::encodeName(home));
    auto pages = std::make_shared<QList<QUrl>>();
    Subscription::show = [pages](const QUrl& page) { pages->append(page); };
    Subscription& claude = Subscription::claude();
    for (const bool typed : {false, true}) {
        pages->clear();
        claude.connect([] { harness::say(harnesstexts::signedInAnyway()); });
        co_await lookUntil([&] { return !pages->isEmpty() || !underWay(claude.phase()); }, pageLooks);
        if (pages->isEmpty() || QUrlQuery(pages->first()).isEmpty()) {
            harness::say(harnesstexts::noPage() + u' ' + printed(claude.phase()));
            harness::endProcess(1);
        }
        const QUrl first = pages->first();
        const auto redirect = itemOf(first, u"redirect_uri"_s);
        harness::say(QStringList{harnesstexts::page(), hostOf(first), harnesstexts::comesBackTo(),
                                 redirect.value_or(harnesstexts::none()), harnesstexts::phase(),
                                 printed(claude.phase())}
                         .join(u' '));
        if (!typed) {
            if (const auto address = comeBack(first, harnesstexts::madeUpBrowserCode())) {
                request(*address);
            }
        } else {
            co_await lookUntil([&] { return claude.takesCode(); }, codeLooks);
            claude.useCode();
            const QUrl last = pages->last();
            harness::say(QStringList{harnesstexts::codePage(), hostOf(last),
                                     last == first ? harnesstexts::samePage() : harnesstexts::anotherPage(),
                                     harnesstexts::fieldShown(), printed::truth(claude.asksCode())}
                             .join(u' '));
            claude.give(harnesstexts::madeUpCode());
        }
        co_await lookUntil([&] { return !underWay(claude.phase()); }, endLooks);
        harness::say((typed ? harnesstexts::typedCode() : harnesstexts::cameBack()) + u' ' + printed(claude.phase()));
        claude.cancel();
        co_await harness::pause(afterCancel);
    }
    harness::endProcess(0);
}
