#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Works;

// The row of work chips in the prompter's setup card: one chip per work in
// the store's order, the current one lit and carrying the edit pencil, then
// the add chip, which names what a work is while there is none; under them
// a note while a pick has put a written brief away. It keeps nothing of its
// own and redraws when the store changes. GUI thread only.
class WorkRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The work row is made by the application over its works.")
    // Each chip: id, label and whether it is lit.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    // The add chip's words; empty once there is a work.
    Q_PROPERTY(QString addLabel READ addLabel NOTIFY chipsChanged)
    Q_PROPERTY(QString addTip READ addTip CONSTANT)
    // Where the brief a pick took off the card is kept and how it comes
    // back; empty while no written brief is put away.
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)
    Q_PROPERTY(QString editTip READ editTip CONSTANT)

public:
    explicit WorkRowModel(Works& works, QObject* parent = nullptr);

    QVariantList chips() const;
    QString addLabel() const;
    QString note() const;
    static QString addTip();
    static QString editTip();

    // A chip was tapped: the lit one leaves no work current, another
    // becomes current.
    Q_INVOKABLE void tap(const QString& id);
    // The pencil of the lit chip: opens the editor for that work.
    Q_INVOKABLE void edit(const QString& id);
    // The add chip: makes an empty work and opens its editor.
    Q_INVOKABLE void add();

signals:
    void chipsChanged();
    void noteChanged();

private:
    Works& works_;
};
