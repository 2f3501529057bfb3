/*
 * Keeps a board's arrangement and derives its tiles from the widget list, the layout and the
 * board's width. The setters for widgets, Arrange mode and width store their value and call
 * refresh, which hands freshly built tiles to rows_ and emits tilesChanged. User edits work on a
 * copy of the layout and pass it to change, which stores, saves and refreshes. A layout read by
 * load goes straight to refresh, so it is neither saved again nor marked as a user's change.
 */
#include "HelvaneUI/widgets/WidgetBoardModel.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QString boardText(const char* text) {
    return QCoreApplication::translate("HelvaneUI", text);
}

}  // namespace

WidgetBoardModel::WidgetBoardModel(QObject* parent) : QObject(parent) {}

void WidgetBoardModel::setTabId(const QString& tabId) {
    if (tabId_ == tabId) {
        return;
    }
    tabId_ = tabId;
    emit tabIdChanged();
    load();
}

void WidgetBoardModel::setWidgets(const QStringList& widgets) {
    if (widgets_ == widgets) {
        return;
    }
    widgets_ = widgets;
    emit widgetsChanged();
    refresh();
}

void WidgetBoardModel::setArranging(bool arranging) {
    if (arranging_ == arranging) {
        return;
    }
    arranging_ = arranging;
    emit arrangingChanged();
    refresh();
}

void WidgetBoardModel::setBoardWidth(double width) {
    if (boardWidth_ == width) {
        return;
    }
    boardWidth_ = width;
    // The width has no signal of its own; the tilesChanged sent by refresh announces it.
    refresh();
}

void WidgetBoardModel::componentComplete() {
    complete_ = true;
    load();
}

QList<QVariantMap> WidgetBoardModel::tiles() const {
    QList<QVariantMap> tiles;
    for (const QString& id : shownIds()) {
        tiles.append(QVariantMap{{u"tile"_s, id},
                                 {u"widget"_s, WidgetBoard::name(id)},
                                 {u"tileWidth"_s, WidgetBoard::width(id, layout_, boardWidth_)},
                                 {u"span"_s, WidgetBoard::span(id, layout_)}});
    }
    return tiles;
}

QVariantList WidgetBoardModel::hiddenTiles() const {
    QVariantList hidden;
    for (const QString& id : layout_.hidden) {
        hidden.append(QVariantMap{{u"id"_s, id}, {u"title"_s, menuTitle(id)}});
    }
    return hidden;
}

QString WidgetBoardModel::arrangeText() const {
    return arranging_ ? boardText("Done") : boardText("Arrange");
}

QString WidgetBoardModel::arrangeSymbol() const {
    return arranging_ ? symbolName("checkmark") : symbolName("rectangle.3.group");
}

QString WidgetBoardModel::showHiddenText() {
    return boardText("Show hidden");
}

QString WidgetBoardModel::hideText() {
    return boardText("Hide");
}

QStringList WidgetBoardModel::spanLabels() {
    return {boardText("S"), boardText("M"), boardText("L")};
}

QString WidgetBoardModel::menuTitle(const QString& id) {
    // The name "now_playing" becomes "Now Playing". Two underscores in a row give an empty word,
    // which is skipped here but still leaves its space in the title.
    QStringList words = WidgetBoard::name(id).replace(u'_', u' ').split(u' ');
    for (QString& word : words) {
        if (!word.isEmpty()) {
            word = word.left(1).toUpper() + word.mid(1).toLower();
        }
    }
    return words.join(u' ');
}

void WidgetBoardModel::setSpan(const QString& id, int span) {
    BoardLayout layout = layout_;
    // insert replaces any size the tile already had.
    layout.sizes.insert(id, span);
    change(std::move(layout));
}

void WidgetBoardModel::hide(const QString& id) {
    BoardLayout layout = layout_;
    layout.hidden.append(id);
    change(std::move(layout));
}

void WidgetBoardModel::showAgain(const QString& id) {
    BoardLayout layout = layout_;
    // Every copy of the id is removed, so no second entry can keep the tile hidden.
    layout.hidden.removeAll(id);
    change(std::move(layout));
}

bool WidgetBoardModel::drop(const QString& text, const QString& onto) {
    if (text.isEmpty() || text == onto) {
        return false;
    }
    // When moved gives no layout, nothing is changed or saved, yet the drop still counts as
    // accepted.
    if (std::optional<BoardLayout> moved = WidgetBoard::moved(widgets_, layout_, text, onto)) {
        change(std::move(*moved));
    }
    return true;
}

void WidgetBoardModel::carry(const QString& id) {
    if (carried_ == id) {
        return;
    }
    carried_ = id;
    emit carriedChanged();
}

// Does nothing until QML creation is complete, so a tab id set during creation is read once, by
// componentComplete. A layout equal to the current one causes no refresh.
void WidgetBoardModel::load() {
    if (!complete_) {
        return;
    }
    const BoardLayout layout = BoardLayout::load(tabId_);
    if (!(layout == layout_)) {
        layout_ = layout;
        refresh();
    }
}

void WidgetBoardModel::refresh() {
    rows_.replace(tiles());
    emit tilesChanged();
}

void WidgetBoardModel::change(BoardLayout layout) {
    layout_ = std::move(layout);
    layout_.save(tabId_);
    // The flag must be up before refresh, as tiles created during it may read changing, and down
    // again afterwards so that later refreshes don't count as the user's.
    changing_ = true;
    emit changingChanged();
    refresh();
    changing_ = false;
    emit changingChanged();
}

void WidgetBoardModel::release(const QString& id) {
    // The id is copied into the queued call, since the caller's reference may be gone by then.
    // With this as the context object, Qt drops the call if the model is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, id] { rows_.release(id); }, Qt::QueuedConnection);
}
