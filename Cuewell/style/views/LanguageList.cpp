/*
 * Orders, searches and labels the languages a user can pick, using ICU for comparisons that follow
 * the system locale. sorted() supplies the base order that rows() either merges behind the
 * preferred languages or filters through holds(). Full collation strength is used for sorting and
 * primary strength for searching. If no collator can be opened, both fall back to plain QString
 * comparisons.
 */
#include "Cuewell/style/views/LanguageList.h"

#include "Cuewell/hearing/PrompterLanguage.h"

#include <QLocale>

#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
struct SearchCloser {
    void operator()(UStringSearch* search) const { usearch_close(search); }
};

// Returns null when ICU cannot open the locale, so callers have to test the result before use.
std::unique_ptr<UCollator, CollatorCloser> languageCollator(bool primary) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCollator, CollatorCloser> collator(
        ucol_open(QLocale::system().name().toUtf8().constData(), &status));
    if (U_FAILURE(status)) {
        return nullptr;
    }
    if (primary) {
        // Primary strength compares base letters only, so in most locales "espanol" finds
        // "Español" whatever the case or accents.
        ucol_setStrength(collator.get(), UCOL_PRIMARY);
    }
    return collator;
}

const UChar* languageChars(const QString& text) {
    // Both types are 16-bit units, so nothing is copied. The pointer belongs to the string and is
    // good only while that string lives unchanged.
    return reinterpret_cast<const UChar*>(text.utf16());
}

}  // namespace

const QStringList& LanguageList::sorted() {
    // Sorted once, on the first call; a later change of the system locale does not reorder it. The
    // stable sort leaves names that compare equal in the order PrompterLanguage::all() gives.
    static const QStringList order = [] {
        QStringList all = PrompterLanguage::all();
        const auto collator = languageCollator(false);
        std::stable_sort(all.begin(), all.end(), [&](const QString& a, const QString& b) {
            const QString left = PrompterLanguage::native(a, true);
            const QString right = PrompterLanguage::native(b, true);
            if (!collator) {
                return left < right;
            }
            return ucol_strcoll(collator.get(), languageChars(left), static_cast<int32_t>(left.size()),
                                languageChars(right), static_cast<int32_t>(right.size())) == UCOL_LESS;
        });
        return all;
    }();
    return order;
}

bool LanguageList::holds(const QString& text, const QString& query) {
    // This test comes first, so an empty query matches even an empty text.
    if (query.isEmpty()) {
        return true;
    }
    if (text.isEmpty()) {
        return false;
    }
    const auto collator = languageCollator(true);
    if (!collator) {
        return text.contains(query, Qt::CaseInsensitive);
    }
    UErrorCode status = U_ZERO_ERROR;
    // The search borrows the collator and both texts without owning them. Being declared after the
    // collator, it is closed before it.
    std::unique_ptr<UStringSearch, SearchCloser> search(
        usearch_openFromCollator(languageChars(query), static_cast<int32_t>(query.size()), languageChars(text),
                                 static_cast<int32_t>(text.size()), collator.get(), nullptr, &status));
    if (U_FAILURE(status)) {
        return false;
    }
    const int32_t at = usearch_first(search.get(), &status);
    // A match at the very start has position 0, so the result is compared with USEARCH_DONE and
    // not tested for being non-zero.
    return U_SUCCESS(status) && at != USEARCH_DONE;
}

QStringList LanguageList::rows(const QString& search, const QStringList& preferred) {
    QString query = search;
    while (!query.isEmpty() && (query.front() == u' ' || query.front() == u'\t')) {
        query.remove(0, 1);
    }
    while (!query.isEmpty() && (query.back() == u' ' || query.back() == u'\t')) {
        query.chop(1);
    }
    // Without a query the preferred languages lead in their given order and the rest follow
    // without repeats: preferred B, A and sorted A, B, C give B, A, C. With a query the preferred
    // order plays no part.
    if (query.isEmpty()) {
        QStringList listed = preferred;
        for (const QString& identifier : sorted()) {
            if (!listed.contains(identifier)) {
                listed.append(identifier);
            }
        }
        return listed;
    }
    QStringList found;
    for (const QString& identifier : sorted()) {
        const QString english = PrompterLanguage::regionalName(identifier);
        if (holds(PrompterLanguage::native(identifier, true), query) ||
            (english != identifier && holds(english, query))) {
            found.append(identifier);
        }
    }
    return found;
}

bool LanguageList::showsNone(const QString& search) {
    return search.isEmpty();
}

QString LanguageList::label(const QString& value, const QString& none) {
    if (value.isEmpty()) {
        return none.isEmpty() ? u"Choose"_s : none;
    }
    const QString code = PrompterLanguage::code(value);
    const auto same = std::count_if(PrompterLanguage::all().cbegin(), PrompterLanguage::all().cend(),
                                    [&](const QString& other) { return PrompterLanguage::code(other) == code; });
    const std::optional<QString> standard = PrompterLanguage::best(code);
    // The region is named only where it tells languages apart. If two entries share a code and
    // best() returns the first, the first is labelled without its region and the second with it;
    // an entry alone in its code never shows one.
    const bool region = same >= 2 && (!standard || *standard != value);
    return PrompterLanguage::native(value, region);
}
