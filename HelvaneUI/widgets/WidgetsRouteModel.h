#pragma once

#include "HelvaneUI/canvas/CanvasViewValue.h"
#include "HelvaneUI/shell/WidgetTab.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The Widgets page: the tabs the user's AI built, as its creator hands
// them, and the one shown. The shown tab is the selected one, else the
// first; the page writes the selection only when the user presses a tab.
// Its widget blocks go on the tab's board, its other blocks in a canvas of
// their own. The page never adds, changes or removes a tab: both of its
// request buttons only hand a starting sentence to the creator's `ask`.
class WidgetsRouteModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant selected READ selectedValue WRITE setSelectedValue NOTIFY selectedChanged)
    Q_PROPERTY(QVariantList pills READ pills NOTIFY pillsChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY contentChanged)
    Q_PROPERTY(QString currentId READ currentId NOTIFY contentChanged)
    Q_PROPERTY(QString contentKey READ contentKey NOTIFY contentChanged)
    Q_PROPERTY(QStringList widgetNames READ widgetNames NOTIFY contentChanged)
    Q_PROPERTY(bool hasOtherBlocks READ hasOtherBlocks NOTIFY contentChanged)
    Q_PROPERTY(CanvasViewValue otherBlocks READ otherBlocksValue NOTIFY contentChanged)
    Q_PROPERTY(QString newTabText READ newTabText CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyHint READ emptyHint CONSTANT)
    Q_PROPERTY(QString askForTabText READ askForTabText CONSTANT)

public:
    using Ask = std::function<void(const QString& text)>;

    explicit WidgetsRouteModel(QObject* parent = nullptr);

    // The creator's tabs, in the order shown.
    const QList<WidgetTab>& tabs() const { return tabs_; }
    void setTabs(QList<WidgetTab> tabs);
    // The id of the selected tab, owned by the creator; none when nothing
    // is selected.
    const std::optional<QString>& selected() const { return selected_; }
    void setSelected(std::optional<QString> selected);
    QVariant selectedValue() const { return selected_ ? QVariant(*selected_) : QVariant(); }
    void setSelectedValue(const QVariant& selected);
    // Where the request for a new tab goes: the creator puts the text in
    // the composer for the user to finish.
    void setAsk(Ask ask) { ask_ = std::move(ask); }

    // The tab shown: the selected one, else the first; none without tabs.
    static std::optional<WidgetTab> currentOf(const QList<WidgetTab>& tabs, const std::optional<QString>& selected);
    std::optional<WidgetTab> current() const { return currentOf(tabs_, selected_); }
    // The names of a canvas's widget blocks, in order.
    static QStringList widgetNamesOf(const CanvasView& view);
    // A canvas of the same id, key, revision and date holding only the
    // blocks that are not widgets, with no title, layout or placements.
    static CanvasView otherBlocksOf(const CanvasView& view);
    // The content's identity: the tab's id followed by its revision.
    static QString contentKeyOf(const WidgetTab& tab);
    // A tab's symbol on its pill; the grid when it names none we draw.
    static QString pillSymbol(const QString& symbol);

    // One pill per tab: "id", "title", "symbol" and whether it is the
    // "current" one.
    QVariantList pills() const;
    bool hasCurrent() const { return current().has_value(); }
    QString currentId() const;
    QString contentKey() const;
    QStringList widgetNames() const;
    bool hasOtherBlocks() const;
    CanvasViewValue otherBlocksValue() const;

    static QString newTabText();
    static QString emptyTitle();
    static QString emptyHint();
    static QString askForTabText();
    // What the two buttons hand to `ask`, for the user to finish.
    static QString newTabRequest();
    static QString askForTabRequest();

    // A press on a tab's pill selects it.
    Q_INVOKABLE void choose(const QString& id);
    Q_INVOKABLE void askNewTab();
    Q_INVOKABLE void askForTab();

signals:
    void selectedChanged();
    void pillsChanged();
    // Another tab, or another revision of the tab shown: its content
    // starts afresh.
    void contentChanged();

private:
    void refresh();
    void ask(const QString& text) const;

    QList<WidgetTab> tabs_;
    std::optional<QString> selected_;
    Ask ask_;
    QVariantList pills_;
    std::optional<std::pair<QString, qint64>> shown_;
    std::optional<WidgetTab> shownTab_;
};
