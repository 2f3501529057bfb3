#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/shell/DockLook.h"
#include "HelvaneUI/shell/ShellState.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The icon dock's inputs and its look for `ShellDock.qml`. The host hands
// it the layout (or a `ShellState` whose layout it follows), the page on
// screen, the badges, the optional tools toggle and `open`; the view binds
// the window's static render and reduce motion. It keeps nothing of its
// own: every input change works the look out again, and observers hear of
// it only when the look changed.
class ShellDockModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellState* state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool isStaticRender READ isStaticRender WRITE setStaticRender NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed)
    Q_PROPERTY(double width READ width NOTIFY changed)
    Q_PROPERTY(double height READ height NOTIFY changed)
    Q_PROPERTY(QRectF highlight READ highlight NOTIFY changed)
    // {control, x, y, width, height, title, symbol, active, dot, tooltip,
    // accessibleName, accessibleDescription, selected} of each slot, left
    // to right; `control` is a `Control`.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    // {title, symbol} of each page behind More tools, in order.
    Q_PROPERTY(QVariantList menu READ menu NOTIFY changed)
    // The curve every change of the page on screen moves on; none under
    // reduce motion.
    Q_PROPERTY(Motion motion READ motion NOTIFY changed)
    Q_PROPERTY(QColor bodyFill READ bodyFill CONSTANT)
    Q_PROPERTY(QColor bodyStroke READ bodyStroke CONSTANT)
    Q_PROPERTY(QColor highlightFill READ highlightFill CONSTANT)
    Q_PROPERTY(QColor highlightStroke READ highlightStroke CONSTANT)
    Q_PROPERTY(QColor activeSymbol READ activeSymbol CONSTANT)
    // The body stays black under both schemes, so its symbols and titles
    // take the dark palette's secondary and primary colours.
    Q_PROPERTY(QColor symbol READ symbol CONSTANT)
    Q_PROPERTY(QColor title READ title CONSTANT)
    Q_PROPERTY(QColor dotFill READ dotFill CONSTANT)
    Q_PROPERTY(QFont symbolFont READ symbolFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)

public:
    // The slot's form, as `DockLook::Control`.
    enum class Control {
        Page,
        ToolsButton,
        ToolsMenu,
        Face
    };
    Q_ENUM(Control)

    explicit ShellDockModel(QObject* parent = nullptr);

    // Follows the state's layout from now on; none keeps the last layout.
    ShellState* state() const { return state_; }
    void setState(ShellState* state);
    void setLayout(const ShellLayout& layout);
    void setSelected(ShellRoute route);
    void setBadges(const QHash<ShellRoute, int>& badges);
    // None turns the last slot back into the menu of the other pages.
    void setToggleTools(std::function<void()> toggle);
    void setToolsOpen(bool open);
    void setOpen(std::function<void(ShellRoute)> open);

    bool isStaticRender() const { return inputs_.isStaticRender; }
    void setStaticRender(bool still);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);

    const DockLook& look() const { return look_; }
    double width() const { return look_.width; }
    double height() const { return look_.height; }
    QRectF highlight() const { return look_.highlight; }
    QVariantList items() const;
    QVariantList menu() const;
    Motion motion() const;

    static QColor bodyFill() { return DockLook::bodyFill(); }
    static QColor bodyStroke() { return DockLook::bodyStroke(); }
    static QColor highlightFill() { return DockLook::highlightFill(); }
    static QColor highlightStroke() { return DockLook::highlightStroke(); }
    static QColor activeSymbol() { return DockLook::activeSymbol(); }
    static QColor dotFill() { return DockLook::dotFill(); }
    static QColor symbol() { return Palette::dark().secondary; }
    static QColor title() { return Palette::dark().primary; }
    static QFont symbolFont();
    static QFont titleFont();

    // A press on a slot: a page asks `open` for it, the tools button calls
    // the toggle; the menu and the still face do nothing here.
    Q_INVOKABLE void choose(int slot) const;
    // An entry of the More tools menu asks `open` for its page.
    Q_INVOKABLE void chooseFromMenu(int entry) const;

signals:
    void changed();
    void stateChanged();

private:
    void refresh();

    QPointer<ShellState> state_;
    QMetaObject::Connection layoutFollow_;
    DockLook::Inputs inputs_;
    bool reduceMotion_ = false;
    std::function<void()> toggleTools_;
    std::function<void(ShellRoute)> open_;
    DockLook look_;
};
