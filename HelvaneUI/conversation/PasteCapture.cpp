/*
 * Compares the draft before and after a change, grapheme by grapheme, and splits off the inserted
 * run when it is large enough. The voice checks come first, so dictated text costs no splitting.
 * It keeps no state; the caller supplies both drafts and the clock.
 */
#include "HelvaneUI/conversation/PasteCapture.h"

#include "HelvaneKit/text/Graphemes.h"

#include <algorithm>

namespace pastecapture {

namespace {

constexpr qsizetype mostGrowth = 400;
constexpr qsizetype mostNewLineFeeds = 6;
constexpr qsizetype mostKeptRun = 200;
constexpr qint64 dictationGuardMs = 1500;

qsizetype lineFeeds(const QStringList& characters) {
    return std::count(characters.cbegin(), characters.cend(), QStringLiteral("\n"));
}

}  // namespace

std::optional<Capture> capture(const QString& before, const QString& after, const Voice& voice) {
    // A `now` earlier than the last dictation gives a negative span, which also counts as within
    // the guard.
    if (voice.lastDictated.isValid() && voice.lastDictated.msecsTo(voice.now) <= dictationGuardMs) {
        return std::nullopt;
    }
    if (voice.listening) {
        return std::nullopt;
    }
    const QStringList old = Graphemes::split(before);
    const QStringList now = Graphemes::split(after);
    const qsizetype growth = now.size() - old.size();
    if (growth <= mostGrowth && lineFeeds(now) - lineFeeds(old) <= mostNewLineFeeds) {
        return std::nullopt;
    }
    qsizetype prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old.at(prefix) == now.at(prefix)) {
        ++prefix;
    }
    qsizetype suffix = 0;
    // The suffix may only use what the prefix left over, so no character counts twice: from "aa"
    // to "aaa" the prefix is 2, the suffix 0 and the run 1.
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old.at(old.size() - 1 - suffix) == now.at(now.size() - 1 - suffix)) {
        ++suffix;
    }
    const qsizetype runLength = now.size() - prefix - suffix;
    if (runLength <= mostKeptRun) {
        return std::nullopt;
    }
    Capture taken;
    taken.run = now.mid(prefix, runLength).join(QString());
    taken.kept = now.mid(0, prefix).join(QString()) + now.mid(now.size() - suffix).join(QString());
    return taken;
}

}  // namespace pastecapture
