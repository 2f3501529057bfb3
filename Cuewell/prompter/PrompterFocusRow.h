#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One row of the large read-along view: a display group of a line. Rows of
// the same line and group keep their id across rebuilds, so the view moves
// them instead of drawing them anew.
struct PrompterFocusRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QStringList words MEMBER words CONSTANT)
    Q_PROPERTY(int said MEMBER said CONSTANT)
    Q_PROPERTY(int voice MEMBER voice)
    Q_PROPERTY(bool next MEMBER next CONSTANT)

public:
    QString id;
    QStringList words;
    // Leading words already said.
    int said = 0;
    // Leading words a voice has reached; never below `said`.
    int voice = 0;
    // The row belongs to the coming line or to a line looked back at, and
    // carries no progress.
    bool next = false;

    bool operator==(const PrompterFocusRow&) const = default;
};
