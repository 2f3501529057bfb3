/*
 * Turns model ids into readable titles and reads the Codex cache into a short list of them.
 * codex() works in two passes, decoding every entry before it filters and caps, so a malformed
 * entry past the cap still empties the result. Display names and bare slugs alike go through
 * name().
 */
#include "Cuewell/ai/ModelNames.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
constexpr int mostCodexModels = 8;
}

QString ModelNames::name(const QString& id) {
    static const QRegularExpression separators(QStringLiteral("[- ]"));
    // Dropping empty parts guarantees that each piece has a first character to raise below;
    // "gpt--6" splits just like "gpt-6".
    QStringList pieces = id.split(separators, Qt::SkipEmptyParts);
    for (QString& piece : pieces) {
        piece[0] = piece[0].toUpper();
    }
    // "gpt-6-sol" has become Gpt, 6, Sol by now; the first two are rejoined to give "GPT-6 Sol". A
    // lone "gpt" stays "Gpt".
    if (pieces.size() >= 2 && pieces[0].compare(QLatin1String("gpt"), Qt::CaseInsensitive) == 0) {
        const QString joined = QStringLiteral("GPT-") + pieces[1];
        pieces.remove(0, 2);
        pieces.prepend(joined);
    }
    return pieces.join(QLatin1Char(' '));
}

QList<ModelNames::Listed> ModelNames::codex(const QString& cacheFile) {
    QFile file(cacheFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject() || !document.object().value(QLatin1String("models")).isArray()) {
        return {};
    }

    // Decode everything first: one malformed model makes the whole file unusable.
    struct Entry {
        QString slug;
        std::optional<QString> displayName;
        std::optional<QString> visibility;
    };
    QList<Entry> entries;
    for (const QJsonValue& value : document.object().value(QLatin1String("models")).toArray()) {
        if (!value.isObject()) {
            return {};
        }
        const QJsonObject model = value.toObject();
        if (!model.value(QLatin1String("slug")).isString()) {
            return {};
        }
        Entry entry{model.value(QLatin1String("slug")).toString(), std::nullopt, std::nullopt};
        for (auto [key, field] :
             {std::pair{"display_name", &entry.displayName}, std::pair{"visibility", &entry.visibility}}) {
            const QJsonValue member = model.value(QLatin1String(key));
            // A missing or null member leaves the field unset; any other non-string rejects the
            // file.
            if (member.isString()) {
                *field = member.toString();
            } else if (!member.isUndefined() && !member.isNull()) {
                return {};
            }
        }
        entries.append(entry);
    }

    QList<Listed> listed;
    for (const Entry& entry : entries) {
        // An unset visibility also differs from "list", so such a model is skipped.
        if (entry.visibility != QStringLiteral("list")) {
            continue;
        }
        listed.append({entry.slug, name(entry.displayName.value_or(entry.slug))});
        // Only kept models count, so hidden ones don't use up the limit.
        if (listed.size() == mostCodexModels) {
            break;
        }
    }
    return listed;
}
