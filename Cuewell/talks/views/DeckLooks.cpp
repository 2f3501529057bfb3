/*
 * Holds the wording and display rules shared by the deck card and the chip, as free functions
 * without mutable state. The models pass in plain facts about the talk and get back a state, a
 * label or a menu table. The tables are built once and returned by reference, so references to
 * their entries stay valid. Their order matters: the card's menus send back positions in them.
 */
#include "Cuewell/talks/views/DeckLooks.h"

#include <algorithm>

namespace decklooks {

// Reading wins over a deck, and a deck over a note, so a note beside a loaded deck has to appear
// in the third row instead.
Card card(bool reading, bool hasDeck, bool hasNote) {
    if (reading) {
        return Card::reading;
    }
    if (hasDeck) {
        return Card::deck;
    }
    return hasNote ? Card::note : Card::empty;
}

Third third(TalkShow::Place place, bool keysAllowed, bool hasNote, bool writing, bool authorKnown) {
    // Missing key presses come first and hide even a note or the author. Otherwise a known author
    // gets a row only while nothing is being written. With a note and a known author the row goes
    // from notedAuthor to note when writing starts, and back if the note is still there
    // afterwards.
    if (place == TalkShow::Place::there && !keysAllowed) {
        return Third::keys;
    }
    if (!writing && authorKnown) {
        return hasNote ? Third::notedAuthor : Third::author;
    }
    return hasNote ? Third::note : Third::none;
}

// Reordering entries changes what an index from the menu selects.
const QList<Place>& places() {
    // On X11 the presses reach only the window active when the talk starts.
    static const QList<Place> all = {
        {TalkShow::Place::here, QStringLiteral("Tavro shows them"),
         QStringLiteral("Full screen, moving along as you speak"), QStringLiteral("Tavro")},
        {TalkShow::Place::there, QStringLiteral("I show them in my own app"),
         QStringLiteral(
             "LibreOffice, Google Slides or Canva, in front when the talk starts. Tavro presses Next for you"),
         QStringLiteral("My own app")},
        {TalkShow::Place::text, QStringLiteral("No slides, only my text"),
         QStringLiteral("Your words under the camera, nothing on the screen"), QStringLiteral("No slides")},
    };
    return all;
}

const Place& placeOf(TalkShow::Place place) {
    const QList<Place>& all = places();
    // The search result is dereferenced directly, so a new TalkShow::Place value needs an entry in
    // places() before it is passed here.
    return *std::find_if(all.begin(), all.end(), [place](const Place& entry) { return entry.place == place; });
}

QString placeTip(TalkShow::Place place) {
    const Place& entry = placeOf(place);
    return entry.title + QStringLiteral(": ") + entry.subtitle;
}

QString keysLabel() {
    return QStringLiteral("Let Tavro press Next for you");
}

QString keysTip() {
    return QStringLiteral(
        "Tavro needs the XTest extension of the X server for this. Without it you turn the slides yourself.");
}

const QList<std::optional<int>>& lengths() {
    // The empty first entry means no set length; it is distinct from zero minutes.
    static const QList<std::optional<int>> all = {std::nullopt, 5, 10, 20, 30};
    return all;
}

QString lengthLabel(std::optional<int> minutes) {
    if (!minutes) {
        return QStringLiteral("As long as it needs");
    }
    return QStringLiteral("About %1 minutes").arg(*minutes);
}

QString lengthsHeader() {
    return QStringLiteral("How long should the talk be?");
}

QString providerName(Provider provider) {
    switch (provider) {
    case Provider::openai:
        return QStringLiteral("OpenAI");
    case Provider::gemini:
        return QStringLiteral("Gemini");
    case Provider::claude:
        // Claude leaves the switch for the final return, which gives the function a value on every
        // path.
        break;
    }
    return QStringLiteral("Claude");
}

QString authorLabel(const QString& title, std::optional<int> minutes) {
    if (!minutes) {
        return title;
    }
    return title + QStringLiteral(" · %1 min").arg(*minutes);
}

std::optional<FlowModel> knownAuthor(const std::optional<FlowModel>& talks, const std::optional<FlowModel>& chosen) {
    // The talk's own author takes precedence, so a different current choice does not rename the
    // author of this talk.
    return talks ? talks : chosen;
}

QList<Section> authorSections(const QList<FlowModel>& all, const std::optional<QString>& knownId) {
    QList<Section> sections;
    // The outer loop fixes the order of providers, while authors within a section keep their order
    // from the input. Providers without authors get no section, so no header stands alone. Without
    // a known id nothing is checked.
    for (const Provider provider : Provider::allCases()) {
        Section section{providerName(provider), {}};
        for (const FlowModel& author : all) {
            if (author.provider == provider) {
                section.items.append({author.id, author.title, knownId && *knownId == author.id});
            }
        }
        if (!section.items.isEmpty()) {
            sections.append(section);
        }
    }
    return sections;
}

// One beat with an entry is enough. A flow without beats, or whose beats all lack an entry, is not
// ready.
bool ready(const std::optional<Flow>& flow, bool hasPdf) {
    return flow && hasPdf &&
           std::any_of(flow->beats.begin(), flow->beats.end(), [](const Beat& beat) { return beat.enter.has_value(); });
}

QString writingText(int writing, int slides) {
    return QStringLiteral("Slide %1 of %2").arg(writing + 1).arg(slides);
}

double writingProgress(int writing, int slides) {
    // Counts the slides before the current one: index 3 of 12 gives 0.25 while the text says
    // "Slide 4 of 12", and the last slide gives about 0.92. The lower bound of 1 prevents division
    // by zero for an empty deck, and the clamp keeps an index outside the deck within 0 to 1.
    return std::clamp(double(writing) / std::max(slides, 1), 0.0, 1.0);
}

QString chipText(const std::optional<QString>& name, int slides) {
    // A missing name stands for a missing deck, and the slide count is then ignored.
    if (!name) {
        return readingText();
    }
    return QStringLiteral("%1 · %2 slides").arg(*name).arg(slides);
}

QString readingText() {
    return QStringLiteral("Reading your slides…");
}

QString slidesShownBy() {
    return QStringLiteral("Slides shown by");
}

QString writtenBy() {
    return QStringLiteral("Written by");
}

QString seeAndEdit() {
    return QStringLiteral("See and edit it");
}

QString makeFlow() {
    return QStringLiteral("Make the flow");
}

QString makeAgainTip() {
    return QStringLiteral("Make the flow again");
}

QString stop() {
    return QStringLiteral("Stop");
}

const QList<App>& apps() {
    static const QList<App> all = {
        {QStringLiteral("PowerPoint"),
         QStringLiteral("Drop the .pptx. Its slides show from here when LibreOffice is installed; without it, "
                        "add the deck's PDF too (in PowerPoint: File → Export → PDF).")},
        {QStringLiteral("Keynote"),
         QStringLiteral(
             "Keynote isn't made for Linux: ask whoever made the deck for a PowerPoint export (its notes "
             "come along) or a PDF, or export one yourself on a Mac (File → Export To). Then drop it here.")},
        {QStringLiteral("Google Slides"),
         QStringLiteral("In Google Slides: File → Download → PowerPoint or PDF, then drop it.")},
        {QStringLiteral("Canva"), QStringLiteral("In Canva: Share → Download → PDF or PPTX, then drop it.")},
    };
    return all;
}

}  // namespace decklooks
