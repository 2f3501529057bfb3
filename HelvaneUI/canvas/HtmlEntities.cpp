/*
 * Finds a name by binary search over the sorted entity table, comparing UTF-8 bytes, so the table
 * has to stay in strcmp order.
 */
#include "HtmlEntities.h"

#include <algorithm>
#include <cstring>

std::optional<QString> htmlEntityText(const QString& name) {
    const QByteArray key = name.toUtf8();
    const HtmlEntity* end = kHtmlEntities + kHtmlEntityCount;
    const HtmlEntity* found =
        std::lower_bound(kHtmlEntities, end, key, [](const HtmlEntity& entity, const QByteArray& k) {
            return std::strcmp(entity.name, k.constData()) < 0;
        });
    if (found == end || key != found->name)
        return std::nullopt;
    return QString::fromUtf8(found->text);
}
