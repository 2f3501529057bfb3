#pragma once

#include "HelvaneKit/contracts/TaskState.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state mark of an agent's task state on the phone screens: a live dot
// while the agent is at work, a raised hand while it waits for a sign-in or
// an approval, a check once completed, else no mark; then the state's
// label, in the primary colour while active and the secondary otherwise.
class StateTrailing {
    Q_GADGET
    QML_VALUE_TYPE(statetrailing)
    Q_PROPERTY(bool liveDot READ liveDot)
    Q_PROPERTY(bool hasSymbol READ hasSymbol)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor markColour MEMBER markColour)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor labelColour MEMBER labelColour)
    Q_PROPERTY(double spacing READ spacing)
    Q_PROPERTY(double fontSize READ fontSize)
    Q_PROPERTY(double dotSize READ dotSize)

public:
    enum class Mark {
        none,
        liveDot,
        raisedHand,
        check
    };

    Mark mark = Mark::none;
    // The symbol drawn for the hand and the check; empty otherwise.
    QString symbol;
    QColor markColour;
    QString label;
    QColor labelColour;

    bool liveDot() const { return mark == Mark::liveDot; }
    bool hasSymbol() const { return !symbol.isEmpty(); }
    static constexpr double spacing() { return 6; }
    static constexpr double fontSize() { return 14; }
    static constexpr double dotSize() { return 7; }

    bool operator==(const StateTrailing&) const = default;
};

StateTrailing stateTrailing(TaskState state, const Palette& palette);
