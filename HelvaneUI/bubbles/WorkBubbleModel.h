#pragma once

#include "HelvaneUI/activity/DeckHiddenList.h"
#include "HelvaneUI/bubbles/WorkBubble.h"
#include "HelvaneUI/results/KeyedEntries.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace platform {
class Defaults;
}

// The work bubble's state over the host's rows: the face's count, arc and
// marks, the header, and the panel's list as keyed entries (a group's name,
// then its cards), evaluated again from the rows and the hidden list (in
// the user defaults, shared with the live deck) whenever the rows change,
// the list is written by anyone, or the view asks (its `open` or `appear`
// moved); "now" is the shared clock's. Stop asks the host; putting a row
// away writes the hidden list first, so its card leaves at once, then
// tells the host.
class WorkBubbleModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int running READ running NOTIFY faceChanged)
    Q_PROPERTY(bool trouble READ trouble NOTIFY faceChanged)
    // "none", "progress" or "turning".
    Q_PROPERTY(QString arc READ arc NOTIFY faceChanged)
    Q_PROPERTY(double arcEnd READ arcEnd NOTIFY faceChanged)
    Q_PROPERTY(QString count READ count NOTIFY faceChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY faceChanged)
    Q_PROPERTY(QString symbolTone READ symbolTone NOTIFY faceChanged)
    Q_PROPERTY(bool troubleDot READ troubleDot NOTIFY faceChanged)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY faceChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY faceChanged)
    Q_PROPERTY(QString headerCount READ headerCount NOTIFY faceChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY faceChanged)
    // Entries {kind: "group", name} and {kind: "card", id, title, symbol,
    // symbolSize, iconTone, provider, pulse, amount, hasProgress, fraction,
    // barTone, status, statusHelp, showsStop, showsPutAway}, each with the
    // `gap` above it.
    Q_PROPERTY(KeyedEntries* entries READ entries CONSTANT)

public:
    explicit WorkBubbleModel(QObject* parent = nullptr);
    WorkBubbleModel(platform::Defaults& defaults, QObject* parent = nullptr);
    ~WorkBubbleModel() override;

    void setRows(QList<LiveDeck::Row> rows);
    void setStop(std::function<void(const QString&)> stop);
    void setDismiss(std::function<void(const LiveDeck::Row&)> dismiss);

    int running() const { return int(face_.running); }
    bool trouble() const { return face_.trouble; }
    QString arc() const;
    double arcEnd() const { return face_.arcEnd; }
    QString count() const { return face_.count; }
    QString symbol() const { return face_.symbol; }
    QString symbolTone() const { return face_.symbolTone; }
    bool troubleDot() const { return face_.troubleDot; }
    QString tooltip() const { return face_.tooltip; }
    QString accessibleLabel() const { return face_.accessibleLabel; }
    QString headerCount() const { return face_.headerCount; }
    bool empty() const { return visible_.isEmpty(); }
    KeyedEntries* entries() const { return entries_; }
    const QList<LiveDeck::Row>& visible() const { return visible_; }

    // Evaluates the bubble again at the clock's time.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void stop(const QString& id);
    Q_INVOKABLE void putAway(const QString& id);

signals:
    void faceChanged();

private:
    platform::Defaults& defaults_;
    std::unique_ptr<DeckHiddenList> hidden_;
    KeyedEntries* entries_;
    QList<LiveDeck::Row> rows_;
    QList<LiveDeck::Row> visible_;
    WorkBubble::Face face_;
    std::function<void(const QString&)> stop_;
    std::function<void(const LiveDeck::Row&)> dismiss_;
};
