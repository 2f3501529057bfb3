#pragma once

#include "HelvaneUI/widgets/BoardLayout.h"
#include "HelvaneUI/widgets/BoardTiles.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One Widgets tab's board: its widgets as tiles in the user's arrangement,
// loaded for the tab when the board is made and whenever the tab changes,
// and saved after each move, resize, hide and show-again. Arrange mode
// shows each tile's size control and, while tiles are hidden, the menu
// that brings them back; it is never stored.
class WidgetBoardModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString tabId READ tabId WRITE setTabId NOTIFY tabIdChanged)
    Q_PROPERTY(QStringList widgets READ widgets WRITE setWidgets NOTIFY widgetsChanged)
    Q_PROPERTY(bool arranging READ arranging WRITE setArranging NOTIFY arrangingChanged)
    Q_PROPERTY(double boardWidth READ boardWidth WRITE setBoardWidth NOTIFY tilesChanged)
    Q_PROPERTY(BoardTiles* tiles READ tileRows CONSTANT)
    Q_PROPERTY(QVariantList hiddenTiles READ hiddenTiles NOTIFY tilesChanged)
    Q_PROPERTY(bool showsHiddenMenu READ showsHiddenMenu NOTIFY tilesChanged)
    Q_PROPERTY(QString carried READ carried NOTIFY carriedChanged)
    Q_PROPERTY(bool changing READ changing NOTIFY changingChanged)
    Q_PROPERTY(QString arrangeText READ arrangeText NOTIFY arrangingChanged)
    Q_PROPERTY(QString arrangeSymbol READ arrangeSymbol NOTIFY arrangingChanged)
    Q_PROPERTY(QString showHiddenText READ showHiddenText CONSTANT)
    Q_PROPERTY(QString hideText READ hideText CONSTANT)
    Q_PROPERTY(QStringList spanLabels READ spanLabels CONSTANT)

public:
    explicit WidgetBoardModel(QObject* parent = nullptr);

    QString tabId() const { return tabId_; }
    void setTabId(const QString& tabId);
    QStringList widgets() const { return widgets_; }
    void setWidgets(const QStringList& widgets);
    bool arranging() const { return arranging_; }
    void setArranging(bool arranging);
    double boardWidth() const { return boardWidth_; }
    void setBoardWidth(double width);
    const BoardLayout& layout() const { return layout_; }

    // The tiles shown, in order: "tile" (its id), "widget" (its name),
    // "tileWidth", "span".
    QList<QVariantMap> tiles() const;
    BoardTiles* tileRows() { return &rows_; }
    QStringList shownIds() const { return WidgetBoard::ordered(widgets_, layout_); }
    // The hidden tiles in the order they were hidden: id and menu title.
    QVariantList hiddenTiles() const;
    bool showsHiddenMenu() const { return arranging_ && !layout_.hidden.isEmpty(); }
    QString carried() const { return carried_; }
    // While a change the user made is laid out: the tiles it brings in
    // enter with their transition, unlike those of a board just made or of
    // another tab.
    bool changing() const { return changing_; }
    QString arrangeText() const;
    QString arrangeSymbol() const;
    static QString showHiddenText();
    static QString hideText();
    // The size buttons' letters, for spans 1, 2 and 3.
    static QStringList spanLabels();

    // A hidden tile's title in the menu: its widget's name with spaces for
    // underscores, each word capitalised whatever the language.
    static QString menuTitle(const QString& id);

    Q_INVOKABLE void toggleArranging() { setArranging(!arranging_); }
    Q_INVOKABLE void setSpan(const QString& id, int span);
    Q_INVOKABLE void hide(const QString& id);
    Q_INVOKABLE void showAgain(const QString& id);
    // A drop of plain text on a tile: refused (false) when there is no text
    // or it is the tile's own id; else the tile it names, if shown, moves
    // in front of this one.
    Q_INVOKABLE bool drop(const QString& text, const QString& onto);
    // The tile carried by a drag, dimmed until the drag ends.
    Q_INVOKABLE void carry(const QString& id);
    Q_INVOKABLE void endCarry() { carry({}); }
    // A leaving tile has gone from the screen; it is removed at the next
    // turn of the event loop, outside the change that made it leave.
    Q_INVOKABLE void release(const QString& id);

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void tabIdChanged();
    void widgetsChanged();
    void arrangingChanged();
    void tilesChanged();
    void carriedChanged();
    void changingChanged();

private:
    void load();
    void change(BoardLayout layout);
    void refresh();

    QString tabId_;
    QStringList widgets_;
    bool arranging_ = false;
    double boardWidth_ = 0;
    bool complete_ = true;
    BoardLayout layout_;
    QString carried_;
    bool changing_ = false;
    BoardTiles rows_;
};
