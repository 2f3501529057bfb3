/*
 * Feeds the inbox list in two stages: refreshRows asks the catalogue for the rows under the
 * current filter and search text, and layOut turns those rows into keyed entries and hands them to
 * entries_. A new load state, filter or search text runs both stages, while a longer page runs
 * only the second because the rows stay the same. The fields are stored before the signals go out,
 * so a binding that reads back during a signal finds the new values.
 */
#include "ReadyInboxModel.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LitSurfaceLook.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/results/CatalogueState.h"
#include "HelvaneUI/results/OpenEntry.h"
#include "HelvaneUI/results/ResultRowLook.h"
#include "HelvaneUI/results/SurfaceText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString inboxEntryKind(InboxEntry::Kind kind) {
    switch (kind) {
    case InboxEntry::Kind::priorityHeader:
        return u"priority"_s;
    case InboxEntry::Kind::row:
        return u"row"_s;
    case InboxEntry::Kind::groupHeader:
        return u"group"_s;
    case InboxEntry::Kind::showMore:
        return u"more"_s;
    }
    // Reached only by a value outside the enumerators, which is then drawn as a plain row.
    return u"row"_s;
}

}  // namespace

// Delegates to the full constructor, so a model made without arguments also starts with the
// loading state: ready filter, no search text, title shown.
ReadyInboxModel::ReadyInboxModel(QObject* parent)
    : ReadyInboxModel(ResultCatalog::InboxFilter::ready, QString(), true, parent) {}

ReadyInboxModel::ReadyInboxModel(ResultCatalog::InboxFilter filter, QString query, bool showsTitle, QObject* parent)
    : QObject(parent), filter_(filter), query_(std::move(query)), showsTitle_(showsTitle), entries_(this) {
    // Set here so that a view bound before the first show() reads a loading state and not an empty
    // map.
    viewState_ = catalogueStateMap(ViewState<ResultCatalog>::loading());
}

// Replaces everything the host supplies but leaves filter_, query_ and pageLimit_ alone, so a
// reload keeps the user's choices and an already lengthened page.
void ReadyInboxModel::show(const ViewState<ResultCatalog>& state, const QHash<QString, QString>& projectNames,
                           const QDateTime& now, ResultActionsHandler actions) {
    catalogue_ = state.value();
    projectNames_ = projectNames;
    now_ = now;
    actions_ = std::move(actions);
    viewState_ = catalogueStateMap(state);
    // Cleared first, so that a state without a catalogue does not keep the provenance and counts
    // of the one before.
    provenance_.clear();
    counts_ = {};
    if (catalogue_) {
        const QHash<QString, ResultRecord>& records = catalogue_->records();
        // One id with this prefix marks the whole catalogue; a catalogue without records has none
        // and so reads "localRunner".
        const bool fixture = std::any_of(records.keyBegin(), records.keyEnd(),
                                         [](const QString& id) { return id.startsWith(u"fixture"_s); });
        provenance_ = fixture ? u"fixture"_s : u"localRunner"_s;
        counts_ = catalogue_->counts();
    }
    // During this signal rows_ and entries_ still hold the former list. The properties drawn from
    // them notify through listChanged, which follows once refreshRows has rebuilt them.
    emit shown();
    refreshRows();
}

// Takes a position in allFilters, while filter() reports the enumerator's number, so the two must
// agree: each filter's value has to equal its place in that array. A number out of range, or the
// current filter, changes nothing and emits nothing.
void ReadyInboxModel::chooseFilter(int filter) {
    // The range test has to come before the indexing below, where -1 cast to size_t would become a
    // huge index.
    if (filter < 0 || filter >= int(ResultCatalog::allFilters.size()) || filter == int(filter_)) {
        return;
    }
    filter_ = ResultCatalog::allFilters[size_t(filter)];
    emit filterChanged();
    refreshRows();
}

void ReadyInboxModel::setQuery(const QString& query) {
    if (query == query_) {
        return;
    }
    query_ = query;
    emit queryChanged();
    refreshRows();
}

// Starts from one pageStep, so two calls give three steps. Nothing here lowers the limit again,
// and it carries over to another filter or search text.
void ReadyInboxModel::showMore() {
    pageLimit_ += InboxSections::pageStep;
    layOut();
}

void ReadyInboxModel::open(const QString& key) const {
    openEntry(entries_, key, actions_);
}

// Without a catalogue the rows become empty and layOut still runs, so entries built from a former
// catalogue do not stay on screen.
void ReadyInboxModel::refreshRows() {
    rows_ = catalogue_ ? catalogue_->inboxRows(filter_, query_, projectNames_) : QList<ResultCatalog::InboxRow>();
    layOut();
}

// Rebuilds the whole list from rows_ each time. The key goes both beside the fields, for
// KeyedEntries, and inside them, for whoever reads the map.
void ReadyInboxModel::layOut() {
    QList<KeyedEntries::Entry> shownEntries;
    for (const InboxEntry& entry : InboxSections::of(rows_, pageLimit_, projectNames_)) {
        QVariantMap fields{{u"kind"_s, inboxEntryKind(entry.kind)}, {u"key"_s, entry.key}, {u"text"_s, entry.text}};
        // Headers and the show-more entry may carry no row; their map then holds just the kind,
        // key and text.
        if (entry.row) {
            putResultRow(fields, *entry.row);
        }
        shownEntries << KeyedEntries::Entry{entry.key, fields};
    }
    entries_.show(shownEntries);
    // Sent after entries_ is filled, because listEmpty reads its row count. It goes out even when
    // the entries come out the same, since the page limit or the empty message may have changed:
    // another filter over an empty list still needs new words.
    emit listChanged();
}

// Gives no items at all without a catalogue, rather than three zeros. The filter and search text
// play no part, so these numbers can differ from the rows listed.
QVariantList ReadyInboxModel::counts() const {
    if (!catalogue_) {
        return {};
    }
    return {QVariantMap{{u"value"_s, counts_.ready}, {u"label"_s, surfaceText("ready")}, {u"kind"_s, u"ready"_s}},
            QVariantMap{{u"value"_s, counts_.needsYou},
                        {u"label"_s, InboxSections::needsYouLabel(counts_.needsYou)},
                        {u"kind"_s, u"needsYou"_s}},
            QVariantMap{{u"value"_s, counts_.unread}, {u"label"_s, surfaceText("unread")}, {u"kind"_s, u"unread"_s}}};
}

// Worked out on each read whether or not the list is empty, so a view has to ask listEmpty before
// showing it.
QVariantMap ReadyInboxModel::emptyState() const {
    return emptyStateMap(InboxSections::emptyMessage(filter_, query_));
}

// Keeps the order of allFilters, so a name's position here is the number chooseFilter takes.
QStringList ReadyInboxModel::filterNames() {
    QStringList names;
    for (const ResultCatalog::InboxFilter filter : ResultCatalog::allFilters) {
        names << ResultCatalog::rawValue(filter);
    }
    return names;
}

QVariantMap ReadyInboxModel::look(const Palette& palette) {
    // The filter bar and the search field stand on the lit surface, dark in
    // both schemes, so what is written on them takes the dark palette.
    const Palette onLit = LitSurfaceLook::palette();
    const bool darkScreen = palette == Palette::dark();
    // Two palettes meet in this map: the screen's own text and background follow the one passed
    // in, the search field's follow onLit, and the filter and highlight colours are fixed. The
    // highlight shadow's alpha of 102 out of 255 is 40% black.
    return {{u"horizontalPadding"_s, 19.0},
            {u"topPadding"_s, 8.0},
            {u"ambient"_s, darkScreen},
            {u"background"_s, palette.background},
            {u"title"_s, surfaceText("Ready")},
            {u"titleFont"_s, Fonts::title()},
            {u"primary"_s, palette.primary},
            {u"secondary"_s, palette.secondary},
            {u"countsSpacing"_s, 12.0},
            {u"countsTop"_s, 3.0},
            {u"countSpacing"_s, 4.0},
            {u"countDot"_s, 6.0},
            {u"countNumberFont"_s, Fonts::tabular(12, QFont::DemiBold)},
            {u"countLabelFont"_s, Fonts::font(12)},
            {u"readyDot"_s, ResultRowLook::unreadColour()},
            {u"needsYouDot"_s, palette.warning},
            {u"unreadDot"_s, palette.primary},
            {u"barSpacing"_s, 4.0},
            {u"barPadding"_s, 3.0},
            {u"barTop"_s, 14.0},
            {u"surfaceRadius"_s, 12.0},
            {u"surfaceStrength"_s, 0.7},
            {u"filterFont"_s, Fonts::font(12)},
            {u"currentFilterFont"_s, Fonts::font(12, QFont::DemiBold)},
            {u"filterPadding"_s, 7.0},
            {u"currentFilterColor"_s, QColor(Qt::white)},
            {u"filterColor"_s, hexColor(0x9A9AA0, 1)},
            {u"highlightRadius"_s, 9.0},
            {u"highlightTop"_s, hexColor(0x38383D, 1)},
            {u"highlightBottom"_s, hexColor(0x2A2A2E, 1)},
            {u"highlightShadow"_s, QColor(0, 0, 0, 102)},
            {u"highlightShadowRadius"_s, 3.0},
            {u"highlightShadowY"_s, 1.0},
            {u"searchSymbol"_s, symbolName("magnifyingglass")},
            {u"searchSymbolSize"_s, 12.0},
            {u"searchSymbolColor"_s, onLit.muted},
            {u"searchSpacing"_s, 7.0},
            {u"searchPlaceholder"_s, surfaceText("Search results")},
            {u"searchFont"_s, Fonts::font(13)},
            {u"searchText"_s, onLit.primary},
            {u"searchPlaceholderColor"_s, onLit.muted},
            {u"searchHorizontalPadding"_s, 11.0},
            {u"searchVerticalPadding"_s, 9.0},
            {u"searchMargin"_s, 10.0},
            {u"priorityTop"_s, -16.0},
            {u"groupFont"_s, Fonts::font(11.5, QFont::Medium)},
            {u"groupTop"_s, 18.0},
            {u"groupBottom"_s, 2.0},
            {u"moreMargin"_s, 10.0},
            {u"divider"_s, lookcolour::white(0.06)},
            {u"dividerHeight"_s, 0.5},
            {u"dividerInset"_s, 54.0}};
}
