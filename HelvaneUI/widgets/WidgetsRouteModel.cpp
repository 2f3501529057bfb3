/*
 * Turns the tabs and the selection into what the page shows: a list of pills and the content of
 * one tab. setTabs(), and setSelected() when the id differs, end in refresh(), which finds the
 * current tab, compares the results with the cached ones and signals what changed. The content
 * getters from currentId() on read that cache, so they agree with the last contentChanged. The
 * request methods only pass a sentence to the callback and leave tabs and selection alone.
 */
#include "HelvaneUI/widgets/WidgetsRouteModel.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/foundation/SymbolRegistry.h"

#include <QCoreApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QString pageText(const char* text) {
    return QCoreApplication::translate("HelvaneUI", text);
}

}  // namespace

WidgetsRouteModel::WidgetsRouteModel(QObject* parent) : QObject(parent) {
    refresh();
}

void WidgetsRouteModel::setTabs(QList<WidgetTab> tabs) {
    tabs_ = std::move(tabs);
    refresh();
}

void WidgetsRouteModel::setSelected(std::optional<QString> selected) {
    if (selected_ == selected) {
        return;
    }
    selected_ = std::move(selected);
    // Goes out before refresh(), so a handler of this signal still reads the previous pills and
    // content.
    emit selectedChanged();
    refresh();
}

void WidgetsRouteModel::setSelectedValue(const QVariant& selected) {
    // QML's undefined arrives as an invalid variant and its null as a null one; both clear the
    // selection.
    setSelected(selected.isNull() || !selected.isValid() ? std::nullopt : std::optional(selected.toString()));
}

std::optional<WidgetTab> WidgetsRouteModel::currentOf(const QList<WidgetTab>& tabs,
                                                      const std::optional<QString>& selected) {
    if (tabs.isEmpty()) {
        return std::nullopt;
    }
    // An id that no tab has falls through to the first tab: with tabs a and b and the selection c,
    // a is shown while selected_ stays c, so c comes up by itself once setTabs() brings it.
    if (selected) {
        for (const WidgetTab& tab : tabs) {
            if (tab.id == *selected) {
                return tab;
            }
        }
    }
    return tabs.first();
}

QStringList WidgetsRouteModel::widgetNamesOf(const CanvasView& view) {
    QStringList names;
    for (const CanvasBlock& block : view.blocks()) {
        if (const auto* widget = block.as<canvasblocks::Widget>()) {
            names.append(widget->name);
        }
    }
    return names;
}

CanvasView WidgetsRouteModel::otherBlocksOf(const CanvasView& view) {
    std::vector<CanvasBlock> others;
    for (const CanvasBlock& block : view.blocks()) {
        if (!block.as<canvasblocks::Widget>()) {
            others.push_back(block);
        }
    }
    return CanvasView(view.id(), std::nullopt, std::move(others), view.created(), std::nullopt, {}, view.key(),
                      view.rev());
}

QString WidgetsRouteModel::contentKeyOf(const WidgetTab& tab) {
    return tab.id + QString::number(tab.view.rev());
}

QString WidgetsRouteModel::pillSymbol(const QString& symbol) {
    if (symbol.isEmpty() || !SymbolRegistry::shared().hasIcon(symbol)) {
        return symbolName("square.grid.2x2");
    }
    return symbol;
}

QVariantList WidgetsRouteModel::pills() const {
    return pills_;
}

QString WidgetsRouteModel::currentId() const {
    return shown_ ? shown_->first : QString();
}

QString WidgetsRouteModel::contentKey() const {
    // Gives the same text as contentKeyOf(), but from the cached pair: the tab "notes" at revision
    // 7 gives "notes7".
    return shown_ ? shown_->first + QString::number(shown_->second) : QString();
}

QStringList WidgetsRouteModel::widgetNames() const {
    return shownTab_ ? widgetNamesOf(shownTab_->view) : QStringList();
}

bool WidgetsRouteModel::hasOtherBlocks() const {
    // Each widget block yields one name, so fewer names than blocks means that other kinds are
    // present: 3 names from 5 blocks leave 2 others.
    return shownTab_ && widgetNamesOf(shownTab_->view).size() < qsizetype(shownTab_->view.blocks().size());
}

CanvasViewValue WidgetsRouteModel::otherBlocksValue() const {
    return shownTab_ ? CanvasViewValue(otherBlocksOf(shownTab_->view)) : CanvasViewValue();
}

QString WidgetsRouteModel::newTabText() {
    return pageText("New tab");
}

QString WidgetsRouteModel::emptyTitle() {
    return pageText("Your own tabs live here");
}

QString WidgetsRouteModel::emptyHint() {
    return pageText("Ask your AI for one \u2014 \"Make me a tab with my music, today and my shelf\" \u2014 and "
                    "change it any time by asking.");
}

QString WidgetsRouteModel::askForTabText() {
    return pageText("Ask for a tab");
}

QString WidgetsRouteModel::newTabRequest() {
    // The trailing space lets the user type straight on, so a translation needs to keep it.
    return pageText("Build me a new tab on the Widgets page: ");
}

QString WidgetsRouteModel::askForTabRequest() {
    return pageText("Build me a tab on the Widgets page with ");
}

void WidgetsRouteModel::choose(const QString& id) {
    setSelected(id);
}

void WidgetsRouteModel::askNewTab() {
    ask(newTabRequest());
}

void WidgetsRouteModel::askForTab() {
    ask(askForTabRequest());
}

void WidgetsRouteModel::ask(const QString& text) const {
    // Without a callback the press does nothing; calling an empty std::function would throw.
    if (ask_) {
        ask_(text);
    }
}

void WidgetsRouteModel::refresh() {
    const std::optional<WidgetTab> tab = current();
    QVariantList pills;
    for (const WidgetTab& each : tabs_) {
        pills.append(QVariantMap{{u"id"_s, each.id},
                                 {u"title"_s, each.title},
                                 {u"symbol"_s, pillSymbol(each.symbol)},
                                 {u"current"_s, tab && tab->id == each.id}});
    }
    // Comparing the whole list keeps the signal quiet when nothing visible on a pill changed, as
    // when a tab only gets a new canvas revision.
    if (pills != pills_) {
        pills_ = pills;
        emit pillsChanged();
    }
    // The content is keyed by the tab and its canvas's revision: the same
    // revision of the same tab keeps what it shows.
    std::optional<std::pair<QString, qint64>> shown;
    if (tab) {
        shown = std::pair(tab->id, tab->view.rev());
    }
    // Both cached members are set before the signal because its handlers read them through the
    // getters. A changed canvas needs a new revision to get here: if "notes" comes again at
    // revision 7, the older copy in shownTab_ stays.
    if (shown != shown_) {
        shown_ = shown;
        shownTab_ = tab;
        emit contentChanged();
    }
}
