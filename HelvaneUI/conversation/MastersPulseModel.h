#pragma once

#include "HelvaneKit/conversation/MastersPulse.h"
#include "HelvaneUI/conversation/MastersTexts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The one-line teaser of a message between the AIs of a project, marked
// when it waits for the user's answer; a click asks the host to open the
// whole thread (`opened`).
class MastersPulseModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString head READ head NOTIFY lookChanged)
    Q_PROPERTY(QString snippet READ snippet NOTIFY lookChanged)
    Q_PROPERTY(QString project READ project NOTIFY lookChanged)
    Q_PROPERTY(QString help READ help NOTIFY lookChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY lookChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY lookChanged)
    Q_PROPERTY(QColor fill READ fill NOTIFY lookChanged)
    Q_PROPERTY(QColor border READ border NOTIFY lookChanged)

public:
    explicit MastersPulseModel(QObject* parent = nullptr);

    void setPulse(const MastersPulse& pulse);

    Q_INVOKABLE void open();

    QString head() const { return texts_.head; }
    QString snippet() const { return texts_.snippet; }
    QString project() const { return texts_.project; }
    QString help() const { return texts_.help; }
    QString accessibleLabel() const { return texts_.accessibleLabel; }
    QColor tint() const;
    // White at 0.08 while the message waits, else at 0.05.
    QColor fill() const;
    // The tint at 0.35 while the message waits, else nothing.
    QColor border() const;

signals:
    void lookChanged();
    void opened();

private:
    MastersPulse pulse_;
    masterstexts::Pulse texts_;
};
