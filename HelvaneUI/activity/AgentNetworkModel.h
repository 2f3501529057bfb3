#pragma once

#include "HelvaneUI/shell/AgentNetwork.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The network diagram's card from the host's record: the nodes and wires
// placed for the area's width, the texts, and the dots at a phase (seconds
// since 1 January 2001, UTC). While `moving` and some dot moves the card
// `animates`: the view then follows its window's shared timeline, at most
// 30 ticks a second, and each `advanceTo` moves the dots and asks again
// which pairs talked recently; once no dot moves, `animates` turns false
// and the ticks stop. When not `moving` (a still picture, reduce motion)
// the dots stand at phase 0.
class AgentNetworkModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(double areaHeight READ areaHeight NOTIFY layoutChanged)
    // {id, x, initial, name, isMe, provider, caption}, x the column's centre.
    Q_PROPERTY(QVariantList people READ people NOTIFY layoutChanged)
    // {id, x, provider, task}, x the helper's centre.
    Q_PROPERTY(QVariantList helpers READ helpers NOTIFY layoutChanged)
    Q_PROPERTY(QString plainWires READ plainWires NOTIFY layoutChanged)
    Q_PROPERTY(QString dashedWires READ dashedWires NOTIFY layoutChanged)
    // {x, y, diameter, colour}, x and y the dot's centre.
    Q_PROPERTY(QVariantList dots READ dots NOTIFY dotsChanged)
    Q_PROPERTY(bool animates READ animates NOTIFY animatesChanged)
    Q_PROPERTY(double phase READ phase NOTIFY dotsChanged)
    Q_PROPERTY(bool hasLinks READ hasLinks NOTIFY textsChanged)
    Q_PROPERTY(QString lastTalkTime READ lastTalkTime NOTIFY textsChanged)
    Q_PROPERTY(QString senderLabel READ senderLabel NOTIFY textsChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY textsChanged)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY textsChanged)

public:
    explicit AgentNetworkModel(QObject* parent = nullptr);

    void setNetwork(AgentNetwork network);
    const AgentNetwork& network() const { return network_; }

    double width() const { return width_; }
    void setWidth(double width);
    bool moving() const { return moving_; }
    void setMoving(bool moving);
    double areaHeight() const;
    QVariantList people() const { return people_; }
    QVariantList helpers() const { return helpers_; }
    QString plainWires() const { return plainWires_; }
    QString dashedWires() const { return dashedWires_; }
    QVariantList dots() const { return dots_; }
    bool animates() const { return animates_; }
    double phase() const { return phase_; }
    bool hasLinks() const { return !network_.links.isEmpty(); }
    QString lastTalkTime() const { return lastTalkTime_; }
    QString senderLabel() const;
    QString kind() const;
    QString message() const;
    QString accessibleLabel() const;
    Q_INVOKABLE void advanceTo(double phase);

signals:
    void layoutChanged();
    void movingChanged();
    void dotsChanged();
    void animatesChanged();
    void textsChanged();

private:
    void layout();
    void redrawDots();

    AgentNetwork network_;
    QList<AgentNetwork::Pair> pairs_;
    double width_ = 0;
    bool moving_ = false;
    double phase_ = 0;
    bool animates_ = false;
    QVariantList people_;
    QVariantList helpers_;
    QString plainWires_;
    QString dashedWires_;
    QVariantList dots_;
    QString lastTalkTime_;
};
