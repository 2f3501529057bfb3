#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The product's own menus, tooltips and keyboard focus ring: a dark rounded
// menu of light items, lit under the pointer or the arrow keys; a dark tip
// in the product's font; and the ring round a control that has the keyboard.
// The menu and the tip stay dark in both schemes, as the shell they open
// over does; the ring takes the window's ink.
class ControlLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The menu.
    Q_PROPERTY(QColor menuFill READ menuFill CONSTANT)
    Q_PROPERTY(QColor menuStroke READ menuStroke CONSTANT)
    Q_PROPERTY(double menuStrokeWidth READ menuStrokeWidth CONSTANT)
    Q_PROPERTY(double menuRadius READ menuRadius CONSTANT)
    Q_PROPERTY(double menuWidth READ menuWidth CONSTANT)
    Q_PROPERTY(double menuPadding READ menuPadding CONSTANT)
    Q_PROPERTY(QFont menuFont READ menuFont CONSTANT)
    Q_PROPERTY(QColor menuText READ menuText CONSTANT)
    Q_PROPERTY(QColor menuMuted READ menuMuted CONSTANT)
    Q_PROPERTY(QColor menuDestructive READ menuDestructive CONSTANT)
    Q_PROPERTY(QColor menuHighlight READ menuHighlight CONSTANT)
    Q_PROPERTY(double menuItemPaddingH READ menuItemPaddingH CONSTANT)
    Q_PROPERTY(double menuItemPaddingV READ menuItemPaddingV CONSTANT)
    Q_PROPERTY(double menuItemSpacing READ menuItemSpacing CONSTANT)
    // The line under an item's title.
    Q_PROPERTY(QFont menuSubtitleFont READ menuSubtitleFont CONSTANT)
    Q_PROPERTY(QColor menuSubtitle READ menuSubtitle CONSTANT)
    Q_PROPERTY(double menuSubtitleSpacing READ menuSubtitleSpacing CONSTANT)
    // The tooltip.
    Q_PROPERTY(QColor tipFill READ tipFill CONSTANT)
    Q_PROPERTY(QColor tipStroke READ tipStroke CONSTANT)
    Q_PROPERTY(QColor tipText READ tipText CONSTANT)
    Q_PROPERTY(QFont tipFont READ tipFont CONSTANT)
    Q_PROPERTY(double tipRadius READ tipRadius CONSTANT)
    Q_PROPERTY(double tipPaddingH READ tipPaddingH CONSTANT)
    Q_PROPERTY(double tipPaddingV READ tipPaddingV CONSTANT)
    Q_PROPERTY(double tipMostWidth READ tipMostWidth CONSTANT)
    Q_PROPERTY(double tipOffset READ tipOffset CONSTANT)
    // The focus ring.
    Q_PROPERTY(double ringOpacity READ ringOpacity CONSTANT)
    Q_PROPERTY(double ringWidth READ ringWidth CONSTANT)
    Q_PROPERTY(double ringGap READ ringGap CONSTANT)
    // The scroll bar.
    Q_PROPERTY(double scrollBarPadding READ scrollBarPadding CONSTANT)
    Q_PROPERTY(double scrollBarWidth READ scrollBarWidth CONSTANT)
    Q_PROPERTY(double scrollBarThinWidth READ scrollBarThinWidth CONSTANT)
    Q_PROPERTY(double scrollBarOpacity READ scrollBarOpacity CONSTANT)
    Q_PROPERTY(int scrollBarLingerMilliseconds READ scrollBarLingerMilliseconds CONSTANT)

public:
    // Whether a key opens the menu of the control that has the keyboard, as
    // a right click opens it: the menu key, or Shift+F10.
    Q_INVOKABLE static bool opensContextMenu(int key, int modifiers);
    // Whether a menu whose items show these symbols (an empty one for an
    // item without) keeps a symbol's room before every title, as desktop
    // menus do: when any item has one, so the titles line up.
    Q_INVOKABLE static bool keepsSymbolColumn(const QStringList& symbols);
    // The one mark of a chosen item, in a menu or among a page's chips.
    static QString checkmark();
    // The symbol an item keeps room for in that column: a choice's
    // checkmark, whether or not it is the checked one, else its own symbol.
    Q_INVOKABLE static QString columnSymbol(const QString& symbol, bool choice);
    // The symbol an item draws in its column: a choice's checkmark only
    // while it is checked.
    Q_INVOKABLE static QString shownSymbol(const QString& symbol, bool choice, bool checked);
    // Whether a menu item draws its highlight: the menu made it the current
    // item (`highlighted`), and the pointer is not on it, or the arrow keys
    // brought it there (`byKeys`), or the pointer has moved onto it
    // (`pointed`, see HoverMoves). A menu that opens under a still pointer,
    // or an item that comes under one, is made current by Qt as if the
    // pointer had come to it.
    Q_INVOKABLE static bool menuItemLit(bool highlighted, bool byKeys, bool hovered, bool pointed);

    // Whether a scroll bar shows its handle: always when asked to, else
    // while its list is longer than the view and the bar is active (the
    // list moves, the handle is held, the pointer is on the bar), but not
    // for a pointer that came onto it without moving (`hovered` and not
    // `pointed`, see HoverMoves) while the handle is not held.
    Q_INVOKABLE static bool scrollBarShown(bool alwaysOn, double size, bool active, bool hovered, bool pointed,
                                           bool pressed);

    static QColor menuFill();
    static QColor menuStroke();
    static double menuStrokeWidth() { return 0.5; }
    static double menuRadius() { return 10; }
    static double menuWidth() { return 180; }
    static double menuPadding() { return 4; }
    static QFont menuFont();
    static QColor menuText();
    static QColor menuMuted();
    static QColor menuDestructive();
    static QColor menuHighlight();
    static double menuItemPaddingH() { return 9; }
    static double menuItemPaddingV() { return 6; }
    static double menuItemSpacing() { return 8; }
    // Lighter than an item that cannot be picked, so the two never read
    // alike, and legible at its size on the dark card.
    static QFont menuSubtitleFont();
    static QColor menuSubtitle();
    static double menuSubtitleSpacing() { return 1; }

    static QColor tipFill();
    static QColor tipStroke();
    static QColor tipText();
    static QFont tipFont();
    static double tipRadius() { return 6; }
    static double tipPaddingH() { return 8; }
    static double tipPaddingV() { return 4; }
    static double tipMostWidth() { return 280; }
    static double tipOffset() { return 6; }

    // The ring is the palette's primary ink at this opacity: light on the
    // dark shell, dark on a light window.
    static double ringOpacity() { return 0.6; }
    static double ringWidth() { return 1.5; }
    static double ringGap() { return 2; }

    static double scrollBarPadding() { return 2; }
    static double scrollBarWidth() { return 6; }
    static double scrollBarThinWidth() { return 2; }
    static double scrollBarOpacity() { return 0.75; }
    // How long the handle stays after it is no longer wanted, before it fades.
    static int scrollBarLingerMilliseconds() { return 450; }
};
