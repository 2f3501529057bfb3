/*
 * Ranks documents by how many words of a request occur in their paths. Request and paths pass
 * through the same folding, so they can be compared as plain text. The folders are scanned in turn
 * against one common deadline, then everything found is scored, sorted and cut to the limit.
 */
#include "Cuewell/works/NameSearch.h"

#include "Cuewell/works/FolderScan.h"
#include "Platform/clock/Clock.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace {

icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    // Copies the characters, since the ICU string is often a local about to go.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

bool isApostrophe(UChar32 character) {
    return character == u'\'' || character == 0x2019;
}

// Letters, numbers and the marks that belong to a letter stay.
bool keeps(UChar32 character) {
    return (U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_N_MASK | U_GC_M_MASK)) != 0;
}

}  // namespace

const QSet<QString>& NameSearch::kinds() {
    static const QSet<QString> searched{
        QStringLiteral("pdf"),  QStringLiteral("docx"), QStringLiteral("doc"),
        QStringLiteral("rtf"),  QStringLiteral("odt"),  QStringLiteral("pptx"),
        QStringLiteral("xlsx"), QStringLiteral("csv"),  QStringLiteral("txt"),
    };
    return searched;
}

// The order of steps matters: case is folded first, then letters are split from their marks, the
// marks dropped, the rest joined again, and separators blanked last. "Ali'nin Özgeçmişi.PDF"
// becomes "alinin ozgecmisi pdf". If ICU fails, the text comes back with its case and accents
// unfolded.
QString NameSearch::plain(const QString& text) {
    QString dotted = text;
    // The dotless i has no decomposition: folding alone would keep it.
    dotted.replace(QChar(0x0131), u'i');

    icu::UnicodeString folded = toIcu(dotted);
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* compose = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return dotted;
    }
    const icu::UnicodeString decomposed = decompose->normalize(folded, status);
    icu::UnicodeString bare;
    for (int32_t index = 0; index < decomposed.length();) {
        const UChar32 character = decomposed.char32At(index);
        // Steps by whole characters: one outside the basic plane takes two UTF-16 units.
        index += U16_LENGTH(character);
        // Accents, cedillas, breves and dots go.
        if (u_charType(character) != U_NON_SPACING_MARK) {
            bare.append(character);
        }
    }
    // Decomposing also splits Korean syllables into several characters; joining them again keeps
    // the length test in words true.
    const icu::UnicodeString composed = compose->normalize(bare, status);
    if (U_FAILURE(status)) {
        return dotted;
    }

    icu::UnicodeString result;
    for (int32_t index = 0; index < composed.length();) {
        const UChar32 character = composed.char32At(index);
        index += U16_LENGTH(character);
        if (isApostrophe(character)) {
            continue;
        }
        result.append(keeps(character) ? character : UChar32(u' '));
    }
    return fromIcu(result);
}

QSet<QString> NameSearch::words(const QString& request) {
    QSet<QString> kept;
    const QStringList pieces = plain(request).split(u' ', Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        // Counts characters, not UTF-16 units. "CV for Ayşe's job" leaves "for", "ayses" and
        // "job".
        if (piece.toUcs4().size() >= shortestWord) {
            kept.insert(piece);
        }
    }
    return kept;
}

QStringList NameSearch::matching(const QString& request, const QStringList& folders, int limit) {
    const QSet<QString> wanted = words(request);
    // Fixed once before the loop, so a slow first folder leaves less time for the later ones.
    const FolderScan::Deadline until = platform::Clock::shared().uptime() + deadline;

    struct Scored {
        ScanEntry entry;
        int score = 0;
    };
    std::vector<Scored> scored;
    for (const QString& folder : folders) {
        const QList<ScanEntry> entries = FolderScan::scan(folder, kinds(), until);
        for (const ScanEntry& entry : entries) {
            int score = 0;
            // Without usable words every score stays 0 and the result is simply the newest
            // documents.
            if (!wanted.isEmpty()) {
                const QString path = plain(entry.path);
                for (const QString& word : wanted) {
                    // Matches inside words too, and counts a word once however often it occurs:
                    // "art" scores 1 for "party/art.pdf". Folder names count, as the whole path is
                    // searched.
                    score += path.contains(word) ? 1 : 0;
                }
            }
            scored.push_back({entry, score});
        }
    }
    // Documents that match nothing stay in the list, behind the others. Equal score and time keep
    // the order of folders and walk, so the result is repeatable.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& left, const Scored& right) {
        if (left.score != right.score) {
            return left.score > right.score;
        }
        return left.entry.modified > right.entry.modified;
    });

    QStringList best;
    for (const Scored& item : scored) {
        if (best.size() >= limit) {
            break;
        }
        best.append(item.entry.path);
    }
    return best;
}
