/*
 * Picks the strip's wording from the view state passed in and keeps nothing between calls. Where
 * several texts could apply, the order of the tests decides, so moving a branch changes what the
 * user reads. The help texts sit in one table, and `hint` finds the row by key and asks `switchOn`
 * which of its two texts to show.
 */
#include "Cuewell/prompter/views/StripTexts.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/hearing/Recognition.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct HintTexts {
    const char16_t* key;
    const char16_t* on;
    const char16_t* off;
};

// The help of each control: the first text while its switch is on, the
// second while it is off (the same text for controls without a switch).
constexpr std::array<HintTexts, 7> hints{{
    {u"instant", u"Instant is on: the exact words to say. Off: a short cue, you say it your way",
     u"Instant: the exact words to say, ready to read, instead of a short cue"},
    {u"listen", u"Hearing the call and you. Press to stop listening", u"Not listening. Press to hear the call and you"},
    {u"watch", u"Follows your screen: when they show something new, you get a line on it",
     u"Off: your screen isn't looked at. Press to follow what they show"},
    {u"focus", u"Focus: a few large words right under the camera, so your eyes stay on them",
     u"Focus: a few large words right under the camera, so your eyes stay on them"},
    {u"look", u"Looks at your screen once, now, and tells you what matters in it",
     u"Looks at your screen once, now, and tells you what matters in it"},
    {u"explain", u"Lost the thread? What they just said and what they meant, explained below",
     u"Lost the thread? What they just said and what they meant, explained below"},
    {u"ask", u"Ask your AI anything, e.g. what's their budget? how do I say no politely?",
     u"Ask your AI anything, e.g. what's their budget? how do I say no politely?"},
}};

// The keys here must be spelled as in `hints`. Any other key counts as on, which does no harm
// while its two texts are the same; a new control with a real switch needs a branch here, or its
// off text never shows.
bool switchOn(const PrompterViewState& state, QStringView key) {
    if (key == u"instant") {
        return state.instant;
    }
    if (key == u"listen") {
        return state.listen;
    }
    if (key == u"watch") {
        return state.watch;
    }
    return true;
}

}  // namespace

namespace striptexts {

QString waiting(const PrompterViewState& state) {
    // Listening is tested first because `instant` only changes what is promised while the call is
    // heard.
    if (!state.listen) {
        return QStringLiteral("Ask anything below — the call sees it only if you share your whole screen.");
    }
    if (state.instant) {
        return QStringLiteral("Listening — what to say appears here the moment they ask.");
    }
    return QStringLiteral("Listening — a cue appears here when they ask you something.");
}

std::optional<QString> hint(const PrompterViewState& state) {
    if (!state.hint) {
        return std::nullopt;
    }
    for (const HintTexts& texts : hints) {
        // The key is a bare pointer, and the view finds its length from the closing zero. An
        // unknown key falls through the loop and gives no hint.
        if (*state.hint == QStringView(texts.key)) {
            return QString::fromUtf16(switchOn(state, texts.key) ? texts.on : texts.off);
        }
    }
    return std::nullopt;
}

QString status(const PrompterViewState& state) {
    // An empty status counts as none, so the fallback sentences show instead of a blank line.
    const bool hasStatus = state.status && !state.status->isEmpty();
    // Script mode returns from inside this block, so words heard never replace the progress. Part
    // 2 of 7 without a status reads "Part 2 of 7 · follows your voice"; the number is printed as
    // it comes, with nothing added.
    if (state.mode == PrompterMode::script) {
        if (hasStatus) {
            return *state.status;
        }
        return QStringLiteral("Part ") + QString::number(state.scriptPart) + QStringLiteral(" of ") +
               QString::number(state.scriptPartCount) + QStringLiteral(" · follows your voice");
    }
    // Heard words win over the session's status, but only while listening: text left in `heard`
    // after the switch goes off is passed over.
    if (!state.heard.isEmpty() && state.listen) {
        return state.heard;
    }
    if (hasStatus) {
        return *state.status;
    }
    return QStringLiteral("The call sees this only if you share your whole screen");
}

int statusLines(const QString& status) {
    constexpr qsizetype mostLines = 2;
    // Counts line breaks plus one: an empty status gives 1, "a\nb" gives 2, and three lines are
    // still held to 2. The limit is a qsizetype because std::min needs both arguments of one type.
    return int(std::min(status.count(u'\n') + 1, mostLines));
}

QString backNotice(int back) {
    return QStringLiteral("↑ ") + QString::number(back) + QStringLiteral(" earlier · move the pointer away for now");
}

QString backNote(int back) {
    return QStringLiteral("↑ ") + QString::number(back) + QStringLiteral(" earlier");
}

QString nextLabel(bool talkAnswer) {
    return talkAnswer ? QStringLiteral("Back to your text") : QStringLiteral("Next");
}

QString languageTag(const QString& spoken) {
    // The locale is fixed to English so that the capitals don't depend on the language in
    // question: under Turkish casing rules "it" would become "İT".
    return QLocale(QLocale::English).toUpper(PrompterLanguage::code(spoken));
}

QString partCounter(int part, int count) {
    return QStringLiteral("Part ") + QString::number(part) + u'/' + QString::number(count);
}

QString modelShortName(PrompterModel model) {
    switch (model) {
    case PrompterModel::haiku:
        return QStringLiteral("Haiku");
    case PrompterModel::sonnet:
        return QStringLiteral("Sonnet");
    case PrompterModel::opus:
        return QStringLiteral("Opus");
    case PrompterModel::gemini:
        return QStringLiteral("Gemini");
    case PrompterModel::codex:
        return QStringLiteral("Codex");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new model lacks a name.
    return {};
}

QString engineName(bool scribe) {
    return scribe ? QStringLiteral("ElevenLabs") : Recognition::onDeviceName();
}

QString askPlaceholder() {
    return QStringLiteral("Ask privately…");
}

QString askedHeader(const std::optional<QString>& question) {
    return QStringLiteral("You asked: ") + question.value_or(QString());
}

}  // namespace striptexts
