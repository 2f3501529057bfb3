#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Aloud;

// What the rehearsal line draws of a running reader: its words coloured as
// said, reached by the voice or waiting, the meter's bars and their
// opacity, and the time rehearsed. Without a reader: no words, a resting
// meter, 0:00.
class AloudLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* reader READ reader WRITE setReader NOTIFY readerChanged)
    Q_PROPERTY(QString words READ words NOTIFY changed)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY changed)
    Q_PROPERTY(double barOpacity READ barOpacity NOTIFY changed)
    Q_PROPERTY(QString time READ time NOTIFY changed)

public:
    explicit AloudLook(QObject* parent = nullptr);

    QObject* reader() const;
    // Anything but a reader counts as none.
    void setReader(QObject* reader);

    QString words() const;
    QVariantList bars() const;
    double barOpacity() const;
    QString time() const;

    // The words one space apart, each escaped and coloured, as styled text.
    static QString wordsOf(const QStringList& tokens, int said, int voice);

signals:
    void readerChanged();
    void changed();

private:
    double level() const;

    QPointer<Aloud> reader_;
    QList<QMetaObject::Connection> watches_;
};
