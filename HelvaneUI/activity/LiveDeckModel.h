#pragma once

#include "HelvaneUI/activity/DeckHiddenList.h"
#include "HelvaneUI/activity/LiveDeck.h"
#include "Platform/clock/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace platform {
class Defaults;
}

// The live deck's state and texts over the host's rows: the rows the
// hidden list leaves visible, the pill's counts or the list of at most
// three rows with its footer, and per row the icon, tones, trailing slot,
// time label and tooltip. Rows are keyed by position and id, since an item
// and a result may share an id; `hover` holds such a key. While `running`,
// the time labels move on every 30 s of the shared clock. Stop asks the
// host to end the work and hides nothing: the row then follows the host's
// data. Hide writes the hidden list, which the work bubble shares.
class LiveDeckModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool folded READ folded WRITE setFolded NOTIFY layoutChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY layoutChanged)
    Q_PROPERTY(bool showsList READ showsList NOTIFY layoutChanged)
    Q_PROPERTY(bool unfolded READ unfolded NOTIFY layoutChanged)
    Q_PROPERTY(int working READ working NOTIFY layoutChanged)
    Q_PROPERTY(int stuck READ stuck NOTIFY layoutChanged)
    Q_PROPERTY(int back READ back NOTIFY layoutChanged)
    Q_PROPERTY(QString workingLabel READ workingLabel NOTIFY layoutChanged)
    Q_PROPERTY(QString stuckLabel READ stuckLabel NOTIFY layoutChanged)
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY layoutChanged)
    Q_PROPERTY(bool hasFooter READ hasFooter NOTIFY layoutChanged)
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY layoutChanged)
    Q_PROPERTY(bool showsFold READ showsFold NOTIFY layoutChanged)
    Q_PROPERTY(QString hover READ hover NOTIFY rowsChanged)
    // The shown rows: {key, id, title, titleTone, stage, stageTone, who,
    // trailing ("action", "who" or ""), action, hides, actionTone, actionHelp,
    // time, timeTone, tooltip, icon ("ring", "done", "failed", "mark"),
    // ring, ringText, provider, badge ("pulse", "stuck" or "")}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit LiveDeckModel(QObject* parent = nullptr);
    LiveDeckModel(platform::Defaults& defaults, QObject* parent = nullptr);
    ~LiveDeckModel() override;

    void setRows(QList<LiveDeck::Row> rows);
    void setOpenActivity(std::function<void()> open);
    void setOpenResult(std::function<void(const QString&)> open);
    void setStop(std::function<void(const QString&)> stop);

    bool folded() const { return folded_; }
    void setFolded(bool folded);
    bool running() const { return running_; }
    void setRunning(bool running);
    bool unfolded() const { return unfolded_; }
    bool drawn() const { return !visible_.isEmpty(); }
    bool showsList() const { return drawn() && (!folded_ || unfolded_); }
    int working() const;
    int stuck() const;
    int back() const;
    QString workingLabel() const;
    QString stuckLabel() const;
    QString backLabel() const;
    bool hasFooter() const;
    QString moreLabel() const;
    bool showsFold() const { return folded_ && unfolded_; }
    QString hover() const { return hover_; }
    QVariantList rows() const { return rowMaps_; }
    // The rows the hidden list leaves, in order.
    const QList<LiveDeck::Row>& visible() const { return visible_; }
    // The visible rows the list shows: the first three.
    qsizetype shownCount() const;

    Q_INVOKABLE void unfold();
    Q_INVOKABLE void fold();
    Q_INVOKABLE void enter(const QString& key);
    Q_INVOKABLE void leave(const QString& key);
    // A click on a row: a result opens, anything else opens the activity.
    Q_INVOKABLE void open(const QString& key);
    Q_INVOKABLE void openActivity();
    // The row's action button: Stop for work that can be stopped, else Hide.
    Q_INVOKABLE void act(const QString& key);
    // The end of a row's leaving after its Hide was pressed: the row is
    // hidden whether or not the pointer is still on it.
    Q_INVOKABLE void hide(const QString& key);

    // The texts of the time label and the tooltip of a row at `now`.
    static QString timeLabel(const LiveDeck::Row& row, const QDateTime& now);
    static QString tooltip(const LiveDeck::Row& row, const QDateTime& now);
    // "Stop", "Hide", or nothing when the row offers no action.
    static QString actionOf(const LiveDeck::Row& row);
    // The palette field of a row's stage: "success", "warning" or "secondary".
    static QString stageTone(const LiveDeck::Row::Kind& kind);

signals:
    void layoutChanged();
    void runningChanged();
    void rowsChanged();

private:
    void refilter();
    void refresh();
    const LiveDeck::Row* rowOf(const QString& key) const;

    std::unique_ptr<DeckHiddenList> hidden_;
    QList<LiveDeck::Row> given_;
    QList<LiveDeck::Row> visible_;
    bool folded_ = false;
    bool unfolded_ = false;
    bool running_ = false;
    QString hover_;
    QDateTime now_;
    QVariantList rowMaps_;
    platform::ScheduledWork ticking_;
    std::function<void()> openActivity_;
    std::function<void(const QString&)> openResult_;
    std::function<void(const QString&)> stop_;
};
