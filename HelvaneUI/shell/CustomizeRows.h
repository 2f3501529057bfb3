#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/foundation/ShellLayout.h"
#include "HelvaneUI/shell/ShellState.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The Customize page's rules over a `ShellState`: the rows of the toolbar
// (every page of the layout's order but the retired ones, hidden pages
// included), the hide and show buttons of the pages that are not core,
// the drag that reorders them step by step, Move earlier and Move later,
// Reset toolbar and the host's settings. Every change is one write of the
// state's layout, so the host's `persist` runs once per drag step, per
// move (also one that moves nothing) and per half of a reset.
//
// QML keeps one row per page for good (`pages`, in declared order) and
// places it by its `place` in `rows`, so a row keeps its drag while the
// order changes under it.
class CustomizeRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellState* state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)
    // Every page's name, in declared order.
    Q_PROPERTY(QStringList pages READ pages CONSTANT)
    // By page name: {place (-1 when not listed), title, symbol, hidden,
    // core, toggleSymbol, toggleLabel}.
    Q_PROPERTY(QVariantMap rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // The reorder of the rows and the return of a dropped row; none under
    // reduce motion.
    Q_PROPERTY(Motion reorderMotion READ reorderMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(Motion returnMotion READ returnMotion NOTIFY reduceMotionChanged)
    // The page's texts and fonts by name, as QML reads them.
    Q_PROPERTY(QVariant texts READ textsValue CONSTANT)
    // Fonts by role: heading, hint, detail, reset, handle, symbol, title.
    Q_PROPERTY(QVariant fonts READ fontsValue CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(double dragThreshold READ dragThreshold CONSTANT)
    Q_PROPERTY(QColor dragShadow READ dragShadow CONSTANT)

public:
    // What one change of a drag did.
    struct DragStep {
        // The page's index when the drag began.
        int start = 0;
        // Where the page stands now.
        int target = 0;
        // The row's offset under the pointer.
        double dragY = 0;
        bool operator==(const DragStep&) const = default;
    };

    explicit CustomizeRows(QObject* parent = nullptr);

    ShellState* state() const { return state_; }
    void setState(ShellState* state);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduce);
    // The host's settings; none leaves "Open Settings" shown but inert.
    void setOpenSettings(std::function<void()> open) { openSettings_ = std::move(open); }

    static QStringList pages();
    // The pages listed, in order.
    QList<ShellRoute> listed() const;
    QVariantMap rows() const;
    int count() const { return int(listed().size()); }
    Motion reorderMotion() const;
    Motion returnMotion() const;
    static QVariantMap texts();
    static QVariantMap fonts();
    static QVariant textsValue() { return texts(); }
    static QVariant fontsValue() { return fonts(); }
    static double rowHeight() { return 35; }
    static double dragThreshold() { return 3; }
    // The fill under a dragged row: a deep green on the dark window, and on
    // a light one a pale green of the same kind, so the row's dark title
    // reads on it.
    Q_INVOKABLE static QColor dragFill(const Palette& palette);
    // A hovered row's fill and the divider: faint veils of the window.
    Q_INVOKABLE static QColor hoverFill(const Palette& palette);
    static QColor dragShadow();
    Q_INVOKABLE static QColor divider(const Palette& palette);

    // Places moved by a vertical drag: its translation over the row height,
    // rounded to the nearest whole number with halves away from zero.
    static int steps(double translation);
    // One change of a drag of the page through `order`: none when the page
    // is not in it; `start` is the index the drag began at, or none on its
    // first change.
    static std::optional<DragStep> dragStep(const QList<ShellRoute>& order, ShellRoute route, std::optional<int> start,
                                            double translation);

    // A change of the drag of the page's row (`start` -1 on its first
    // change): moves the page when its place changed and gives
    // {start, dragY}; empty when the page is not in the order.
    Q_INVOKABLE QVariant drag(const QString& page, int start, double translation);
    Q_INVOKABLE void moveEarlier(const QString& page);
    Q_INVOKABLE void moveLater(const QString& page);
    Q_INVOKABLE void toggleHidden(const QString& page);
    // The default order, then every page shown again: two writes.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void openSettings() const;

signals:
    void stateChanged();
    void rowsChanged();
    void reduceMotionChanged();

private:
    // Moves the page's first entry by a signed number of places, clamped,
    // in one write; nothing without a state or for a page not in the order.
    void moveBy(ShellRoute route, int places);

    QPointer<ShellState> state_;
    QMetaObject::Connection layoutFollow_;
    bool reduceMotion_ = false;
    std::function<void()> openSettings_;
};
