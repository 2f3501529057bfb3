/*
 * Accepts a nonce once until its time runs out, sweeping out expired entries when the table has
 * grown large.
 */
#include "HelvaneKit/link/NonceBook.h"

bool NonceBook::use(const QString& nonce, const QDateTime& until, const QDateTime& now) {
    // Not a cap: entries still in use stay, however many there are.
    if (used.size() > 512) {
        for (auto it = used.begin(); it != used.end();) {
            if (*it <= now) {
                it = used.erase(it);
            } else {
                ++it;
            }
        }
    }
    const auto found = used.constFind(nonce);
    // An entry due exactly now has expired, so its nonce is accepted again and its time
    // overwritten below.
    if (found != used.constEnd() && *found > now) {
        return false;
    }
    used.insert(nonce, until);
    return true;
}
