#pragma once

#include "Cuewell/ai/Provider.h"
#include "Cuewell/talks/Flow.h"
#include "Cuewell/talks/FlowModel.h"
#include "Cuewell/talks/TalkShow.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of the deck card, its chip and the slide applications' advice:
// which state the card shows and what stands in its third row, the places
// and talk lengths of its menus, the author menu's sections and checkmarks,
// the labels, and when the flow is ready to edit.
namespace decklooks {

enum class Card {
    reading,
    deck,
    note,
    empty,
};
Card card(bool reading, bool hasDeck, bool hasNote);

// The third row of a loaded deck's card.
enum class Third {
    // The slides are shown in the user's own application and key presses
    // cannot be made.
    keys,
    note,
    author,
    // The note in place of "Written by", beside the author's menu: after a
    // flow could not be written, the user reads why, picks another AI and
    // makes the flow again.
    notedAuthor,
    none,
};
Third third(TalkShow::Place place, bool keysAllowed, bool hasNote, bool writing, bool authorKnown);

struct Place {
    TalkShow::Place place;
    QString title;
    QString subtitle;
    QString label;
};
// In menu order.
const QList<Place>& places();
const Place& placeOf(TalkShow::Place place);
// "Tavro shows them: Full screen, moving along as you speak".
QString placeTip(TalkShow::Place place);
QString keysLabel();
QString keysTip();

// Talk lengths in menu order: none, then whole minutes.
const QList<std::optional<int>>& lengths();
QString lengthLabel(std::optional<int> minutes);
QString lengthsHeader();

QString providerName(Provider provider);
// The author's title, with " · 20 min" when a length is set.
QString authorLabel(const QString& title, std::optional<int> minutes);
// The author the card names: the talk's, else the one that would write.
std::optional<FlowModel> knownAuthor(const std::optional<FlowModel>& talks, const std::optional<FlowModel>& chosen);

struct Section {
    QString header;
    struct Item {
        QString id;
        QString title;
        bool checked = false;
    };
    QList<Item> items;
};
// One section for each provider with authors, in the providers' order.
QList<Section> authorSections(const QList<FlowModel>& all, const std::optional<QString>& knownId);

// A flow with an entry on some line over a deck with its PDF.
bool ready(const std::optional<Flow>& flow, bool hasPdf);
// "Slide 1 of 12" while slide `writing` (from 0) is written.
QString writingText(int writing, int slides);
double writingProgress(int writing, int slides);
// "Plan · 12 slides"; "Reading your slides…" without a deck.
QString chipText(const std::optional<QString>& name, int slides);
QString readingText();
QString slidesShownBy();
QString writtenBy();
QString seeAndEdit();
QString makeFlow();
QString makeAgainTip();
QString stop();

// The slide applications a deck comes from, in order, and how to export
// one from each. The project bundles no application's logo: each shows its
// name alone.
struct App {
    QString name;
    QString advice;
};
const QList<App>& apps();

}  // namespace decklooks
