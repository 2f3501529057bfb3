/*
 * Holds the catalogue and the chosen kind, topic and search text of one project's screen. Each
 * change of these ends in `layOut`, which has `ProjectResultsSections` work out the screen and
 * passes its entries to the keyed list the view draws. Taps come back as a kind, a topic or an
 * entry key. Signals go out after the values they cover are stored, because QML reads the
 * properties again as soon as it is notified.
 */
#include "ProjectResultsModel.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/results/CatalogueState.h"
#include "HelvaneUI/results/OpenEntry.h"

using namespace Qt::StringLiterals;

namespace {

// These strings are the "kind" field of an entry, by which a view can tell the rows apart. A value
// outside the enumerators falls through to "result".
QString projectEntryKind(ProjectResultsEntry::Kind kind) {
    switch (kind) {
    case ProjectResultsEntry::Kind::header:
        return u"header"_s;
    case ProjectResultsEntry::Kind::result:
        return u"result"_s;
    case ProjectResultsEntry::Kind::kindRow:
        return u"kind"_s;
    case ProjectResultsEntry::Kind::topicRow:
        return u"topic"_s;
    }
    return u"result"_s;
}

}  // namespace

// QML can create the type only through a constructor that needs no arguments.
ProjectResultsModel::ProjectResultsModel(QObject* parent)
    : ProjectResultsModel(QString(), QString(), std::nullopt, std::nullopt, parent) {}

ProjectResultsModel::ProjectResultsModel(QString projectId, QString projectName, std::optional<QString> kind,
                                         std::optional<QString> topic, QObject* parent)
    : QObject(parent),
      projectId_(std::move(projectId)),
      projectName_(std::move(projectName)),
      selection_{std::move(kind), std::move(topic), QString()},
      entries_(this) {
    // Until the first `show` the screen reports the loading state.
    viewState_ = catalogueStateMap(ViewState<ResultCatalog>::loading());
}

// Replaces the catalogue, the time and the handler together, while the chosen stage and the search
// text stay, so a refresh does not throw the reader back to the overview. A state without a
// catalogue clears the old one, and the list is laid out from a default screen.
void ProjectResultsModel::show(const ViewState<ResultCatalog>& state, const QDateTime& now,
                               ResultActionsHandler actions) {
    catalogue_ = state.value();
    now_ = now;
    actions_ = std::move(actions);
    viewState_ = catalogueStateMap(state);
    emit shown();
    layOut();
}

QString ProjectResultsModel::breadcrumb() const {
    return ProjectResultsSections::breadcrumb(projectName_, selection_);
}

QString ProjectResultsModel::title() const {
    return ProjectResultsSections::title(selection_);
}

void ProjectResultsModel::setQuery(const QString& query) {
    // Writing back the same text, as a bound search field may do, neither signals nor rebuilds the
    // list.
    if (query == selection_.query) {
        return;
    }
    selection_.query = query;
    emit stageChanged();
    layOut();
}

// A chosen kind is what takes the screen off the overview, since `ProjectResultsSections::of`
// branches on it.
void ProjectResultsModel::chooseKind(const QString& kind) {
    selection_.kind = kind;
    emit stageChanged();
    layOut();
}

// With a kind also chosen, the next layout is the flat list of that topic's results, with no
// further topic rows.
void ProjectResultsModel::chooseTopic(const QString& topic) {
    selection_.topic = topic;
    emit stageChanged();
    layOut();
}

void ProjectResultsModel::open(const QString& key) const {
    openEntry(entries_, key, actions_);
}

QVariantMap ProjectResultsModel::emptyState() {
    return emptyStateMap(ProjectResultsSections::emptyMessage());
}

// Rebuilds the whole screen from the catalogue and the selection. `listChanged` comes last, so the
// count line, the search settings and the entries are all new when a binding reads them.
void ProjectResultsModel::layOut() {
    screen_ =
        catalogue_ ? ProjectResultsSections::of(*catalogue_, projectId_, selection_) : ProjectResultsSections::Screen();
    QList<KeyedEntries::Entry> shownEntries;
    for (const ProjectResultsEntry& entry : screen_.entries) {
        // The key is stored as a field too, so that a row can hand it back to `open`; "choice" is
        // what a kind or topic row passes to `chooseKind` or `chooseTopic`.
        QVariantMap fields{{u"kind"_s, projectEntryKind(entry.kind)},
                           {u"key"_s, entry.key},
                           {u"text"_s, entry.text},
                           {u"detail"_s, entry.detail},
                           {u"choice"_s, entry.choice},
                           {u"count"_s, entry.count}};
        if (entry.row) {
            putResultRow(fields, *entry.row);
        }
        shownEntries << KeyedEntries::Entry{entry.key, fields};
    }
    entries_.show(shownEntries);
    emit listChanged();
}

// Gives the view its fonts, colours and measures in one map. The divider's colour does not follow
// the palette passed in, and the row counts use tabular digits at the meta font's size so that
// they line up.
QVariantMap ProjectResultsModel::look(const Palette& palette) {
    return {{u"horizontalPadding"_s, 19.0},
            {u"background"_s, palette.background},
            {u"surface"_s, palette.surface},
            {u"primary"_s, palette.primary},
            {u"secondary"_s, palette.secondary},
            {u"muted"_s, palette.muted},
            {u"breadcrumbFont"_s, Fonts::meta()},
            {u"breadcrumbTop"_s, 5.0},
            {u"titleFont"_s, Fonts::title()},
            {u"titleTop"_s, 8.0},
            {u"countFont"_s, Fonts::meta()},
            {u"countTop"_s, 2.0},
            {u"searchFont"_s, Fonts::font(13)},
            {u"searchPadding"_s, 10.0},
            {u"searchRadius"_s, 11.0},
            {u"searchMargin"_s, 10.0},
            {u"rowTitleFont"_s, Fonts::body()},
            {u"topicFont"_s, Fonts::bodyEmphasis()},
            {u"detailFont"_s, Fonts::meta()},
            {u"detailSpacing"_s, 2.0},
            {u"rowCountFont"_s, Fonts::tabular(Fonts::meta().pixelSize())},
            {u"chevron"_s, symbolName("chevron.right")},
            {u"chevronSize"_s, 10.0},
            {u"rowGap"_s, 8.0},
            {u"rowPadding"_s, 11.0},
            {u"divider"_s, lookcolour::white(0.06)},
            {u"dividerHeight"_s, 0.5},
            {u"dividerInset"_s, 54.0}};
}
