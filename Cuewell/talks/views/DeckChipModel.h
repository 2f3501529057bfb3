#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TalkShow;

// The talk's deck in the prompter's line of files: its name and number of
// slides with a button that removes it, or "Reading your slides…".
class DeckChipModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application for the prompter's setup")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool removable READ removable NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)

public:
    explicit DeckChipModel(TalkShow& show, QObject* parent = nullptr);

    QString text() const;
    bool removable() const;
    // The talk has a deck or reads one: there is something to show.
    bool shown() const;
    Q_INVOKABLE void remove();

signals:
    void changed();

private:
    QPointer<TalkShow> show_;
};
