/*
 * Holds two lists, the notes in stored order and the sorted, shortened one the rows are built
 * from, and replaces both together in show(). A load and an edit both end there; an edit then
 * hands the stored list back to the host. Loading waits until the component is complete and the
 * widget shown, so the setters and componentComplete() may run in any order. A failed load leaves
 * an error, which makes editable() false and stops the edits and save().
 */
#include "HelvaneUI/widgets/NotesModel.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/widgets/QuickNotes.h"
#include "Platform/clock/Clock.h"

#include <QCoreApplication>
#include <QUuid>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QString notesText(const char* text) {
    return QCoreApplication::translate("NotesModel", text);
}

}  // namespace

NotesModel::NotesModel(QObject* parent) : QObject(parent) {}

void NotesModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    // Does nothing while the widget is hidden or still being built; the later setShown() or
    // componentComplete() loads instead.
    load();
}

void NotesModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    load();
}

void NotesModel::componentComplete() {
    complete_ = true;
    load();
}

QString NotesModel::heading() {
    return notesText("Quick notes");
}

QString NotesModel::placeholder() {
    return notesText("Write a note…");
}

QString NotesModel::addLabel() {
    return notesText("Add note");
}

QString NotesModel::deleteLabel() {
    return notesText("Delete note");
}

void NotesModel::setDraft(const QString& draft) {
    if (draft_ == draft) {
        return;
    }
    draft_ = draft;
    emit draftChanged();
}

bool NotesModel::canAdd() const {
    return quicknotes::canAdd(draft_);
}

// Row numbers are positions in the shown list, and tick(), pin() and remove() expect these same
// numbers back.
QVariantList NotesModel::rows() const {
    QVariantList rows;
    for (const QuickNote& note : shownNotes_) {
        // Struck through when done.
        QFont font = NotesLooks::textFont();
        font.setStrikeOut(note.done);
        rows.append(QVariantMap{
            {u"id"_s, note.id},
            {u"text"_s, note.text},
            {u"done"_s, note.done},
            {u"pinned"_s, note.pinned},
            {u"font"_s, font},
            {u"tickSymbol"_s, note.done ? symbolName("checkmark.circle.fill") : symbolName("circle")},
            {u"tickLabel"_s, note.done ? notesText("Mark as not done") : notesText("Mark as done")},
            {u"pinSymbol"_s, note.pinned ? symbolName("pin.fill") : symbolName("pin")},
            {u"pinLabel"_s, note.pinned ? notesText("Unpin") : notesText("Pin")},
        });
    }
    return rows;
}

void NotesModel::add() {
    if (!editable()) {
        return;
    }
    const std::optional<QuickNote> note =
        quicknotes::noteOf(draft_, QUuid::createUuid(), platform::Clock::shared().now());
    // No note comes of this draft, so the draft is kept and nothing is saved.
    if (!note) {
        return;
    }
    // The note already holds the text, so the field can be emptied before the list changes.
    setDraft({});
    change(quicknotes::added(notes_, *note));
}

void NotesModel::tick(int row) {
    if (editable() && row >= 0 && row < shownNotes_.size()) {
        // The row counts in the sorted, shortened list, so the note is looked up there and the
        // change made to the full stored list. An empty result means no change and no save.
        if (std::optional<QList<QuickNote>> notes = quicknotes::ticked(notes_, shownNotes_.at(row))) {
            change(std::move(*notes));
        }
    }
}

void NotesModel::pin(int row) {
    if (editable() && row >= 0 && row < shownNotes_.size()) {
        if (std::optional<QList<QuickNote>> notes = quicknotes::pinned(notes_, shownNotes_.at(row))) {
            change(std::move(*notes));
        }
    }
}

void NotesModel::remove(int row) {
    if (editable() && row >= 0 && row < shownNotes_.size()) {
        change(quicknotes::deleted(notes_, shownNotes_.at(row).id));
    }
}

void NotesModel::load() {
    if (!complete_ || !shown_) {
        return;
    }
    const CanvasProvider::NotesLoader& stored = context_.provider().notes;
    // A host without a loader gives an empty list without an error, so notes can still be added.
    if (!stored) {
        show({}, {});
        return;
    }
    platform::Result<QList<QuickNote>> notes = stored();
    if (notes) {
        show(std::move(notes).value(), {});
    } else {
        show({}, notes.error().message);
    }
}

void NotesModel::change(QList<QuickNote> notes) {
    // This must come before save(), which writes the stored list that show() has just replaced.
    show(std::move(notes), {});
    save();
}

void NotesModel::save() const {
    if (editable() && context_.provider().saveNotes) {
        context_.provider().saveNotes(notes_);
    }
}

void NotesModel::show(QList<QuickNote> notes, QString error) {
    // Sorting works from the whole list before it is moved away below, so notes past the eighth
    // stay stored though they have no row.
    QList<QuickNote> sorted = quicknotes::sorted(notes);
    sorted = sorted.first(std::min<qsizetype>(sorted.size(), mostRows));
    // The signal is held back when nothing differs, so a reload of the same notes does not rebuild
    // the rows.
    if (notes == notes_ && error == error_ && sorted == shownNotes_) {
        return;
    }
    notes_ = std::move(notes);
    error_ = std::move(error);
    shownNotes_ = std::move(sorted);
    emit notesChanged();
}

QFont NotesLooks::fieldFont() {
    return Fonts::font(12.5);
}

QColor NotesLooks::fieldFill() {
    return lookcolour::white(0.07);
}

QFont NotesLooks::textFont() {
    return Fonts::font(12.5);
}

QColor NotesLooks::pinnedColor() {
    return QColor::fromRgb(255, 179, 64);
}

QFont NotesLooks::errorFont() {
    return Fonts::font(12);
}
