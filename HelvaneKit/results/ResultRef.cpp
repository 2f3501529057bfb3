#include "HelvaneKit/results/ResultRef.h"

#include "HelvaneKit/contracts/WireKeyTable.h"
#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneKit/text/Scalars.h"

#include <QUrl>

#include <limits>

namespace {

const WireKeyTable<ResultRef>& resultRefKeys() {
    static const WireKeyTable<ResultRef> table(QStringLiteral("result reference"),
                                               {
                                                   {u"result_id", &ResultRef::resultId},
                                                   {u"revision", &ResultRef::revision},
                                                   {u"project_id", &ResultRef::projectId},
                                               });
    return table;
}

constexpr qsizetype shortestId = 8;
constexpr qsizetype longestId = 64;

// Each character's first code point is a letter or has a numeric type
// (digits of every script count), or the character is "-".
bool isIdText(QStringView id) {
    bool sound = true;
    Graphemes::forEach(id, [&](qsizetype start, qsizetype end) {
        const QStringView character = id.sliced(start, end - start);
        if (character == u"-") {
            return;
        }
        const char32_t first = Graphemes::firstScalar(character);
        sound = sound && (Scalars::isLetter(first) || Scalars::isNumber(first));
    });
    return sound;
}

// An optional "+" or "-", then ASCII decimal digits only, within 64 bits.
std::optional<qint64> wholeNumber(QStringView text) {
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) {
        text = text.sliced(1);
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Gathered as a negative number, whose range reaches one further.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (const QChar unit : text) {
        if (unit < u'0' || unit > u'9') {
            return std::nullopt;
        }
        const int digit = unit.unicode() - u'0';
        if (value < (lowest + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    if (value == lowest) {
        return std::nullopt;
    }
    return -value;
}

// Whether the link names the scheme "helvane" and host "result" as written:
// the URL parser lower-cases both, and the link's are exact, case-sensitive
// names. Any user information and port around the host are passed over.
bool namesResultHost(QStringView link) {
    constexpr QStringView prefix = u"helvane://";
    if (!link.startsWith(prefix)) {
        return false;
    }
    QStringView authority = link.sliced(prefix.size());
    for (const QChar end : {u'/', u'?', u'#'}) {
        if (const qsizetype at = authority.indexOf(end); at >= 0) {
            authority.truncate(at);
        }
    }
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) {
        authority = authority.sliced(at + 1);
    }
    if (const qsizetype at = authority.lastIndexOf(u':'); at >= 0) {
        authority.truncate(at);
    }
    return authority == u"result";
}

// The value of the first query item named "revision", names and values
// percent-decoded; an item written without "=" has no value.
std::optional<QString> revisionValue(const QString& query) {
    for (const QStringView item : QStringView(query).split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        const QStringView name = equals < 0 ? item : item.first(equals);
        if (QUrl::fromPercentEncoding(name.toUtf8()) != u"revision") {
            continue;
        }
        if (equals < 0) {
            return std::nullopt;
        }
        return QUrl::fromPercentEncoding(item.sliced(equals + 1).toUtf8());
    }
    return std::nullopt;
}

}  // namespace

QString ResultRef::deepLink() const {
    return QStringLiteral("helvane://result/") + resultId + QStringLiteral("?revision=") + QString::number(revision);
}

std::optional<ResultRef> ResultRef::parse(const QString& deepLink) {
    const QUrl url(deepLink, QUrl::StrictMode);
    if (!url.isValid() || !namesResultHost(deepLink) || !url.hasQuery()) {
        return std::nullopt;
    }
    QString id = url.path(QUrl::FullyDecoded);
    while (id.startsWith(u'/')) {
        id.remove(0, 1);
    }
    while (id.endsWith(u'/')) {
        id.chop(1);
    }
    const qsizetype length = Graphemes::count(id);
    if (length < shortestId || length > longestId || !isIdText(id)) {
        return std::nullopt;
    }
    const std::optional<QString> value = revisionValue(url.query(QUrl::FullyEncoded));
    const std::optional<qint64> revision = value ? wholeNumber(*value) : std::nullopt;
    if (!revision || *revision <= 0) {
        return std::nullopt;
    }
    return ResultRef{id, *revision, std::nullopt};
}

platform::Result<ResultRef> ResultRef::fromWire(const WireValue& wire) {
    return resultRefKeys().decode(wire);
}

WireValue ResultRef::toWire() const {
    return resultRefKeys().encode(*this);
}

bool ResultRef::operator==(const ResultRef& other) const {
    return resultRefKeys().equal(*this, other);
}

size_t qHash(const ResultRef& ref, size_t seed) {
    return resultRefKeys().hash(ref, seed);
}
