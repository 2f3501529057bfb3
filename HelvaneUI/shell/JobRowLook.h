#pragma once

#include "HelvaneKit/connect/AgentRow.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What a row of one agent's job shows: the provider's tile (running while a
// runner holds the job), the title, the project and the last event ("Ready"
// once completed), the check mark once completed, and the one spoken label
// of the row.
struct JobRowLook {
    QString provider;
    bool running = false;
    QString title;
    QString line;
    bool completed = false;
    QString accessibleLabel;

    static JobRowLook of(const AgentRow& job);

    bool operator==(const JobRowLook&) const = default;
};

// The looks of the notch pages' small building blocks for QML: the job row
// and the round icon button.
class NotchRowLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont jobTitleFont READ jobTitleFont CONSTANT)
    Q_PROPERTY(QFont jobLineFont READ jobLineFont CONSTANT)
    Q_PROPERTY(QFont jobMarkFont READ jobMarkFont CONSTANT)
    Q_PROPERTY(double iconButtonSide READ iconButtonSide CONSTANT)
    Q_PROPERTY(QFont iconButtonFont READ iconButtonFont CONSTANT)
    Q_PROPERTY(QColor iconButtonTop READ iconButtonTop CONSTANT)
    Q_PROPERTY(QColor iconButtonBottom READ iconButtonBottom CONSTANT)
    Q_PROPERTY(QColor iconButtonRim READ iconButtonRim CONSTANT)

public:
    using QObject::QObject;

    // The row of a job given as the wire's names ("codex", "RUNNING"); a
    // name that is not known reads as the first provider or a queued job.
    // Its fields are those of `JobRowLook`.
    Q_INVOKABLE static QVariantMap jobRow(const QString& provider, const QString& title, const QString& projectName,
                                          const QString& state, const QString& lastEvent);
    static QFont jobTitleFont();
    static QFont jobLineFont();
    static QFont jobMarkFont();
    static double iconButtonSide() { return 26; }
    static QFont iconButtonFont();
    // The circle's gradient from white at 11 % to white at 5 %, and its rim.
    static QColor iconButtonTop();
    static QColor iconButtonBottom();
    static QColor iconButtonRim();
};
