/*
 * Presents the talk session to QML as one deck card. Getters read the session afresh and pass its
 * state to decklooks, which decides what to show; the results are then turned into enums, strings
 * and variant lists QML can use. Session signals are merged into changed, which makes QML read the
 * properties again. Controls call straight into the session and, apart from checkKeys(), leave the
 * refresh to those signals. The session is held weakly, so without it getters give neutral values
 * and controls do nothing.
 */
#include "Cuewell/talks/views/DeckCardModel.h"

#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/DeckLooks.h"

DeckCardModel::DeckCardModel(TalkShow& show, QObject* parent)
    : QObject(parent), authors([] { return FlowModel::all(); }), show_(&show) {
    // One signal serves the whole card because its properties mix several parts of the session:
    // the third row alone depends on place, note, writing and author. New session state that a
    // getter reads needs its signal added here.
    for (const auto signal : {&TalkShow::deckChanged, &TalkShow::flowChanged, &TalkShow::readingChanged,
                              &TalkShow::writingChanged, &TalkShow::noteChanged, &TalkShow::authorChanged,
                              &TalkShow::minutesChanged, &TalkShow::placeChanged, &TalkShow::canWriteChanged}) {
        connect(&show, signal, this, &DeckCardModel::changed);
    }
}

int DeckCardModel::slides() const {
    return show_ && show_->deck() ? int(show_->deck()->slides.size()) : 0;
}

int DeckCardModel::card() const {
    if (!show_) {
        return Empty;
    }
    // The decklooks enum is translated by name, not cast, because the QML enum is separate and the
    // two may be reordered independently.
    switch (decklooks::card(show_->reading(), show_->hasDeck(), show_->note().has_value())) {
    case decklooks::Card::reading:
        return Reading;
    case decklooks::Card::deck:
        return Deck;
    case decklooks::Card::note:
        return Note;
    case decklooks::Card::empty:
        break;
    }
    return Empty;
}

QString DeckCardModel::deckName() const {
    return show_ && show_->deck() ? show_->deck()->name : QString();
}

QString DeckCardModel::slideCount() const {
    return QString::number(slides());
}

QString DeckCardModel::placeLabel() const {
    return show_ ? decklooks::placeOf(show_->place()).label : QString();
}

QString DeckCardModel::placeTip() const {
    return show_ ? decklooks::placeTip(show_->place()) : QString();
}

QVariantList DeckCardModel::places() const {
    QVariantList all;
    for (const decklooks::Place& place : decklooks::places()) {
        // The position in this list is the index choosePlace() expects, as both walk
        // decklooks::places().
        all.append(QVariantMap{{QStringLiteral("title"), place.title},
                               {QStringLiteral("subtitle"), place.subtitle},
                               {QStringLiteral("checked"), show_ && show_->place() == place.place}});
    }
    return all;
}

int DeckCardModel::third() const {
    if (!show_) {
        return Nothing;
    }
    // The look at the key presses is made only where it matters.
    const bool there = show_->place() == TalkShow::Place::there;
    // For the other places this is true without asking the session, so the keys row can appear
    // only when the user shows the slides.
    const bool allowed = !there || show_->keysAllowed();
    const bool known = decklooks::knownAuthor(show_->author(), show_->chooseAuthor()).has_value();
    // With a known author and no writing under way, a note gives NotedAuthor and no note gives
    // Author. While the flow is being written, the same note gives NoteRow and the author's menu
    // goes away.
    switch (decklooks::third(show_->place(), allowed, show_->note().has_value(), show_->writing().has_value(), known)) {
    case decklooks::Third::keys:
        return Keys;
    case decklooks::Third::note:
        return NoteRow;
    case decklooks::Third::author:
        return Author;
    case decklooks::Third::notedAuthor:
        return NotedAuthor;
    case decklooks::Third::none:
        break;
    }
    return Nothing;
}

QString DeckCardModel::note() const {
    return show_ ? show_->noteText() : QString();
}

QString DeckCardModel::authorLabel() const {
    if (!show_) {
        return QString();
    }
    const std::optional<FlowModel> known = decklooks::knownAuthor(show_->author(), show_->chooseAuthor());
    // The label is empty when the talk has no author and none would be chosen; a set length alone
    // shows nothing.
    return known ? decklooks::authorLabel(known->title, show_->minutes()) : QString();
}

QVariantList DeckCardModel::sections() const {
    QVariantList all;
    if (!show_) {
        return all;
    }
    const std::optional<FlowModel> known = decklooks::knownAuthor(show_->author(), show_->chooseAuthor());
    // The checkmark follows the author the card names, so one that would merely be chosen is
    // ticked before the user has picked any. The authors function is called on each read and must
    // therefore hold a callable.
    for (const decklooks::Section& section :
         decklooks::authorSections(authors(), known ? std::optional<QString>(known->id) : std::nullopt)) {
        QVariantList items;
        for (const decklooks::Section::Item& item : section.items) {
            items.append(QVariantMap{{QStringLiteral("id"), item.id},
                                     {QStringLiteral("title"), item.title},
                                     {QStringLiteral("checked"), item.checked}});
        }
        all.append(QVariantMap{{QStringLiteral("header"), section.header}, {QStringLiteral("items"), items}});
    }
    return all;
}

QVariantList DeckCardModel::lengths() const {
    QVariantList all;
    for (const std::optional<int>& minutes : decklooks::lengths()) {
        all.append(QVariantMap{{QStringLiteral("label"), decklooks::lengthLabel(minutes)},
                               {QStringLiteral("checked"), show_ && show_->minutes() == minutes}});
    }
    return all;
}

QVariantList DeckCardModel::authorMenu() const {
    QVariantList menu;
    // Nested sections are flattened so that one list can draw the menu, with kind telling the rows
    // apart. Two providers with one author each give 2 headers, 2 authors, the length header and 5
    // lengths: 10 rows. Without authors the 6 length rows remain.
    for (const QVariant& section : sections()) {
        const QVariantMap fields = section.toMap();
        menu.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("header")},
                                {QStringLiteral("text"), fields.value(QStringLiteral("header"))}});
        for (const QVariant& item : fields.value(QStringLiteral("items")).toList()) {
            const QVariantMap author = item.toMap();
            menu.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("author")},
                                    {QStringLiteral("text"), author.value(QStringLiteral("title"))},
                                    {QStringLiteral("id"), author.value(QStringLiteral("id"))},
                                    {QStringLiteral("checked"), author.value(QStringLiteral("checked"))}});
        }
    }
    menu.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("header")},
                            {QStringLiteral("text"), decklooks::lengthsHeader()}});
    const QVariantList all = lengths();
    for (int index = 0; index < all.size(); ++index) {
        const QVariantMap length = all[index].toMap();
        menu.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("length")},
                                {QStringLiteral("text"), length.value(QStringLiteral("label"))},
                                {QStringLiteral("index"), index},
                                {QStringLiteral("checked"), length.value(QStringLiteral("checked"))}});
    }
    return menu;
}

bool DeckCardModel::writing() const {
    return show_ && show_->writing().has_value();
}

QString DeckCardModel::writingText() const {
    // Testing writing() first also covers a missing session, so both dereferences are valid.
    return writing() ? decklooks::writingText(*show_->writing(), slides()) : QString();
}

double DeckCardModel::writingProgress() const {
    return writing() ? decklooks::writingProgress(*show_->writing(), slides()) : 0.0;
}

bool DeckCardModel::ready() const {
    // A PDF is needed besides the flow: a deck without one is not ready however complete its flow
    // is.
    return show_ && show_->deck() && decklooks::ready(show_->flow(), show_->deck()->pdf.has_value());
}

bool DeckCardModel::canWrite() const {
    return show_ && show_->canWrite();
}

// These labels depend on no session state, which is why the property can be constant and the
// method static.
QVariantMap DeckCardModel::texts() {
    return {
        {QStringLiteral("reading"), decklooks::readingText()},
        {QStringLiteral("slidesShownBy"), decklooks::slidesShownBy()},
        {QStringLiteral("writtenBy"), decklooks::writtenBy()},
        {QStringLiteral("keys"), decklooks::keysLabel()},
        {QStringLiteral("keysTip"), decklooks::keysTip()},
        {QStringLiteral("lengthsHeader"), decklooks::lengthsHeader()},
        {QStringLiteral("seeAndEdit"), decklooks::seeAndEdit()},
        {QStringLiteral("makeFlow"), decklooks::makeFlow()},
        {QStringLiteral("makeAgainTip"), decklooks::makeAgainTip()},
        {QStringLiteral("stop"), decklooks::stop()},
    };
}

void DeckCardModel::remove() {
    if (show_) {
        show_->remove();
    }
}

void DeckCardModel::choosePlace(int index) {
    // An index outside the menu is ignored and the talk keeps its place.
    if (show_ && index >= 0 && index < decklooks::places().size()) {
        show_->setPlace(decklooks::places()[index].place);
    }
}

void DeckCardModel::chooseAuthor(const QString& id) {
    if (!show_) {
        return;
    }
    // The id is looked up among the authors available now, not those listed when the menu opened.
    // If it has gone, the talk keeps its author.
    for (const FlowModel& author : authors()) {
        if (author.id == id) {
            show_->setAuthor(author);
            return;
        }
    }
}

void DeckCardModel::chooseLength(int index) {
    if (show_ && index >= 0 && index < decklooks::lengths().size()) {
        // Index 0 clears the length, since the first entry is empty; index 3 sets 20 minutes.
        show_->setMinutes(decklooks::lengths()[index]);
    }
}

void DeckCardModel::makeFlow() {
    if (show_) {
        show_->makeFlow();
    }
}

void DeckCardModel::openFlow() {
    // Opening the editor is left to a callback on the session; until one is set, this does
    // nothing.
    if (show_ && show_->onOpenFlow) {
        show_->onOpenFlow();
    }
}

void DeckCardModel::cancel() {
    if (show_) {
        show_->cancel();
    }
}

void DeckCardModel::checkKeys() {
    // Nothing is stored here. The signal makes QML read third again, and that asks keysAllowed()
    // anew if the user shows the slides.
    emit changed();
}
