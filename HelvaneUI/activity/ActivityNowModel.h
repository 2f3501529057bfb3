#pragma once

#include "HelvaneUI/shell/NowItem.h"
#include "Platform/clock/Clock.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The NOW card's state and texts: the host's items, most urgent first
// (sorted once per list, by rank and then the latest start, on the states
// the host gave), at most `limit` of them until the card is expanded, the
// summary of all of them, and per row the chip, the times, the status line,
// the icon and the stop and close buttons. While `running`, a one-second
// tick of the shared clock moves `now`, and only rows whose texts changed
// are told.
class ActivityNowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // Set while the card is drawn for a still picture: rows then take the
    // shared clock's time at drawing.
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY rowsChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY layoutChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY layoutChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY layoutChanged)
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY layoutChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)
    // The shown rows: {id, who, chip, chipColour, elapsed, title, status,
    // state, provider, symbol, canStop, canClose}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit ActivityNowModel(QObject* parent = nullptr);

    void setItems(QList<NowItem> items);
    void setLimit(int limit);
    void setOnStop(std::function<void(const QString&)> stop);
    void setOnOpen(std::function<void(const QString&)> open);
    // The sorted items, as the rows stand.
    const QList<NowItem>& sorted() const { return sorted_; }

    bool running() const { return running_; }
    void setRunning(bool running);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool expanded() const { return expanded_; }
    int shownCount() const;
    bool hasMore() const;
    QString moreLabel() const;
    QString summary() const { return summary_; }
    QVariantList rows() const { return rows_; }

    Q_INVOKABLE void toggleMore();
    Q_INVOKABLE void stop(const QString& id);
    Q_INVOKABLE void open(const QString& id);

    // The chip of a state: its label and colour.
    static QString chipLabel(NowItem::State::Case state);
    static QColor chipColour(NowItem::State::Case state);
    static QString stateName(NowItem::State::Case state);
    // "person.fill" for another person's AI, else "bolt.fill".
    static QString symbolFor(const NowItem& item);

signals:
    void runningChanged();
    void layoutChanged();
    void summaryChanged();
    void rowsChanged();

private:
    void tick();
    void refresh();

    QList<NowItem> sorted_;
    int limit_ = 4;
    bool expanded_ = false;
    bool running_ = false;
    bool staticRender_ = false;
    QDateTime now_;
    QString summary_;
    QVariantList rows_;
    platform::ScheduledWork ticking_;
    std::function<void(const QString&)> stop_;
    std::function<void(const QString&)> open_;
};
