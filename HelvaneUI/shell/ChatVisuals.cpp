/*
 * Works out a chip's text by falling through three sources: the canvas's trimmed title, the kinds
 * of its blocks, then a plain word. `label` drives this, using `trimmedTitle` for the first and
 * `capitalised` for the second, with the wording from `chattexts`. Titles and kind names are
 * walked by code point, not by UTF-16 unit, so a surrogate pair is never split.
 */
#include "HelvaneUI/shell/ChatVisuals.h"

#include "HelvaneUI/shell/ChatTexts.h"

#include <QStringList>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype mostChatVisualNames = 3;

// Tab is named apart because its category is control, not space separator. A line feed is a
// control too and stays, while a no-break space is a separator and goes.
bool trimmedAway(char32_t c) {
    return c == U'\t' || u_charType(UChar32(c)) == U_SPACE_SEPARATOR;
}

// Title or lower case of one code point by ICU's full, locale-independent
// mappings, so a letter may become several ("ß" titles as "Ss").
QString mappedCase(char32_t c, bool title) {
    const QString one = QString::fromUcs4(&c, 1);
    std::array<UChar, 8> out{};
    UErrorCode status = U_ZERO_ERROR;
    const auto* source = reinterpret_cast<const UChar*>(one.utf16());
    const int32_t length =
        title ? u_strToTitle(out.data(), int32_t(out.size()), source, int32_t(one.size()), nullptr, "", &status)
              : u_strToLower(out.data(), int32_t(out.size()), source, int32_t(one.size()), "", &status);
    // A mapping longer than the eight units of `out` also ends here, and the letter stays as it
    // was.
    if (U_FAILURE(status)) {
        return one;
    }
    return QString(reinterpret_cast<const QChar*>(out.data()), length);
}

bool skippedKind(const QString& kind) {
    static const QStringList skipped = {u"text"_s, u"bubble"_s, u"group"_s, u"unsupported"_s};
    return skipped.contains(kind);
}

}  // namespace

QString ChatVisuals::trimmedTitle(const QString& title) {
    const QList<uint> points = title.toUcs4();
    qsizetype first = 0;
    qsizetype end = points.size();
    while (first < end && trimmedAway(points[first])) {
        ++first;
    }
    while (end > first && trimmedAway(points[end - 1])) {
        --end;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + first, end - first);
}

QString ChatVisuals::capitalised(const QString& name) {
    QString out;
    out.reserve(name.size());
    bool afterLetter = false;
    for (const uint point : name.toUcs4()) {
        const auto c = char32_t(point);
        const bool letter = u_isalpha(UChar32(c));
        out += letter ? mappedCase(c, !afterLetter) : QString::fromUcs4(&c, 1);
        // A digit or an underscore starts a new word: "3dChart" gives "3Dchart".
        afterLetter = letter;
    }
    return out;
}

QString ChatVisuals::label(const CanvasView& view) {
    if (view.title()) {
        const QString title = trimmedTitle(*view.title());
        if (!title.isEmpty()) {
            return title;
        }
    }
    QStringList names;
    for (const CanvasBlock& block : view.blocks()) {
        const QString kind = block.kind();
        if (skippedKind(kind)) {
            continue;
        }
        const QString name = capitalised(kind);
        // Compared after capitalising, so "chart" and "Chart" count as one kind.
        if (!names.contains(name)) {
            names.append(name);
        }
    }
    if (names.isEmpty()) {
        return chattexts::visual();
    }
    // `first` must not be asked for more than the list holds: five kinds show three, two show two.
    return chattexts::visualNamed(names.first(std::min(names.size(), mostChatVisualNames)));
}
