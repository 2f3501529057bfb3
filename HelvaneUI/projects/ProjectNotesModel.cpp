/*
 * Turns a project's notes into two QML values, the card and its lines, and turns a click back into
 * a path for the reveal callback. The notes, the moment and the toggle are kept as they came; a
 * change to any of them, or to the locale, runs refresh, which rebuilds both values and signals
 * once if either differs. Clicks go by the stored notes rather than by the built lines.
 */
#include "HelvaneUI/projects/ProjectNotesModel.h"

#include "HelvaneUI/foundation/RelativeMoment.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/projects/ProjectsTexts.h"
#include "Platform/clock/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The notes shown until the user asks for all of them.
constexpr qsizetype firstNotes = 5;

}  // namespace

// Fills the card at once, so QML finds its keys before any notes are set. Without an application
// object the model still works but does not follow a change of locale.
ProjectNotesModel::ProjectNotesModel(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
    refresh();
}

void ProjectNotesModel::setNotes(ProjectNotes notes) {
    notes_ = std::move(notes);
    refresh();
}

void ProjectNotesModel::setNow(const QDateTime& now) {
    now_ = now;
    refresh();
}

QString ProjectNotesModel::icon(const QString& kind) {
    if (kind == u"overview") {
        return symbolName("map");
    }
    if (kind == u"how-to") {
        return symbolName("list.number");
    }
    if (kind == u"decision") {
        return symbolName("checkmark.seal");
    }
    if (kind == u"issue") {
        return symbolName("exclamationmark.triangle");
    }
    if (kind == u"person") {
        return symbolName("person");
    }
    if (kind == u"glossary") {
        return symbolName("character.book.closed");
    }
    // Any other kind, an empty one included, still gets a symbol, so a line is never left without
    // one.
    return symbolName("square.stack.3d.up");
}

QString ProjectNotesModel::overviewPath(const QString& folder) {
    return folder + u"/MAP.md"_s;
}

std::optional<QString> ProjectNotesModel::notePath(const QString& folder, const QString& slug) {
    if (slug.isEmpty() || slug.startsWith(u'.') || slug.contains(u'/') || slug.contains(u'\\') ||
        slug.contains(QChar(0))) {
        return std::nullopt;
    }
    const QString path = folder + u"/"_s + slug + u".md"_s;
    // The slash at the end keeps a sibling folder from counting as inside: "/a/notes-old" begins
    // with "/a/notes" but not with "/a/notes/". Only the comparison uses cleaned paths; the path
    // returned is the one joined above.
    const QString inside = QDir::cleanPath(folder) + u"/"_s;
    if (!QDir::cleanPath(path).startsWith(inside)) {
        return std::nullopt;
    }
    return path;
}

void ProjectNotesModel::refresh() {
    const qsizetype count = notes_.notes.size();
    const QDateTime now = now_.value_or(platform::Clock::shared().now());
    QVariantList lines;
    // Five notes or fewer are shown whole and offer no toggle. With seven, five lines show until
    // all_ is set, then seven; the count in the card is seven both times.
    const qsizetype shown = all_ || count <= firstNotes ? count : firstNotes;
    for (qsizetype index = 0; index < shown; ++index) {
        const ProjectNotes::Note& note = notes_.notes.at(index);
        lines.append(QVariantMap{
            {u"slug"_s, note.slug},
            {u"title"_s, note.title},
            {u"summary"_s, note.summary},
            {u"symbol"_s, icon(note.kind)},
            {u"age"_s, relativeMoment(note.updated, now, QLocale().name(), RelativeUnits::abbreviated)},
            {u"openable"_s, notePath(notes_.folder, note.slug).has_value()},
        });
    }
    const QVariantMap card{
        {u"title"_s, projectstexts::notesTitle()},
        {u"count"_s, projectstexts::noteCount(count)},
        {u"hasNotes"_s, count > 0},
        {u"openLabel"_s, projectstexts::openNotes()},
        {u"emptyText"_s, projectstexts::noNotesYet()},
        {u"hasToggle"_s, count > firstNotes},
        {u"toggleLabel"_s, all_ ? projectstexts::fewerNotes() : projectstexts::allNotes(count)},
    };
    // An unchanged result sends no signal, so QML does not rebuild its lines for nothing. Ages are
    // part of the comparison, so a later moment alone can count as a change.
    if (card == card_ && lines == lines_) {
        return;
    }
    // Both are stored before the signal, since card and lines share it and a handler may read
    // either.
    card_ = card;
    lines_ = lines;
    emit cardChanged();
}

void ProjectNotesModel::openOverview() {
    if (!notes_.notes.isEmpty()) {
        reveal_(overviewPath(notes_.folder));
    }
}

// Looks the slug up first, so only a note of this project can be opened. The first match ends the
// search, even when its slug gives no path and nothing is revealed.
void ProjectNotesModel::openNote(const QString& slug) {
    for (const ProjectNotes::Note& note : notes_.notes) {
        if (note.slug == slug) {
            if (const std::optional<QString> path = notePath(notes_.folder, slug)) {
                reveal_(*path);
            }
            return;
        }
    }
}

void ProjectNotesModel::toggleAll() {
    all_ = !all_;
    refresh();
}

// A filter on the application sees the events of other objects too, so the watched object is
// compared as well as the event type. The texts and ages depend on the locale; the event itself is
// passed on.
bool ProjectNotesModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}
