#pragma once

#include "HelvaneKit/project/Transfer.h"
#include "HelvaneUI/foundation/Motion.h"
#include "Platform/clock/Clock.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The card of the file transfers a host reports: a header with how many
// are moving and a row per transfer in the given order (icon, name,
// heading, a bar while it runs, the status line, and Open and "Show in
// folder" once it is done). It ticks once a second on the shared clock so
// the time-dependent status lines and the bar without a figure stay
// current; drawn as a still picture it stops and reads the time once.
class TransfersNow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host makes the transfers card with its transfers and actions.")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString moving READ moving NOTIFY changed)
    Q_PROPERTY(double shift READ shift NOTIFY changed)
    Q_PROPERTY(bool still READ still WRITE setStill NOTIFY stillChanged)

public:
    using Action = std::function<void(const QString& id)>;

    TransfersNow(QList<Transfer> items, Action open, Action reveal, QObject* parent = nullptr);

    // The host's new list; the rows keep their ids across it.
    void setItems(QList<Transfer> items);
    const QList<Transfer>& items() const { return items_; }

    // One map per transfer: id, name, heading, line, state ("active",
    // "done" or "failed"), icon, hasFraction, fraction, accessibleLabel.
    QVariantList rows() const;
    // "2 moving", or empty when nothing is moving.
    QString moving() const;
    // How far the bar without a figure is moved, as a share of the bar's
    // width: 0.75 × (s mod 2) ÷ 2 for the time s in seconds since 1970;
    // 0 in a still picture.
    double shift() const;
    bool still() const { return still_; }
    void setStill(bool still);
    // The time the rows are read at.
    QDateTime now() const { return now_; }

    Q_INVOKABLE void open(const QString& id) const;
    Q_INVOKABLE void reveal(const QString& id) const;

    static QString icon(TransferDirection direction);
    static double shiftAt(const QDateTime& now);

signals:
    void changed();
    void stillChanged();

private:
    void startTicking();
    void tick();

    QList<Transfer> items_;
    Action open_;
    Action reveal_;
    QDateTime now_;
    bool still_ = false;
    platform::ScheduledWork ticking_;
};

// The fonts and fixed colours of the transfers card.
class TransfersLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString open READ open CONSTANT)
    Q_PROPERTY(QString showInFolder READ showInFolder CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor barTrack READ barTrack CONSTANT)
    Q_PROPERTY(double quietBarOpacity READ quietBarOpacity CONSTANT)
    Q_PROPERTY(QColor failed READ failed CONSTANT)
    Q_PROPERTY(QColor chipText READ chipText CONSTANT)
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT)
    Q_PROPERTY(QFont headingFont READ headingFont CONSTANT)
    Q_PROPERTY(QFont movingFont READ movingFont CONSTANT)
    Q_PROPERTY(QFont iconFont READ iconFont CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(QFont sourceFont READ sourceFont CONSTANT)
    Q_PROPERTY(QFont lineFont READ lineFont CONSTANT)
    Q_PROPERTY(QFont chipFont READ chipFont CONSTANT)
    Q_PROPERTY(QFont folderFont READ folderFont CONSTANT)

public:
    using QObject::QObject;

    static QString heading();
    static QString open();
    static QString showInFolder();
    // "Show <name> in its folder".
    Q_INVOKABLE static QString showInFolderLabel(const QString& name);
    static QColor cardFill();
    static QColor barTrack();
    static double quietBarOpacity() { return 0.55; }
    static QColor failed();
    static QColor chipText();
    static QColor chipFill();
    static QFont headingFont();
    static QFont movingFont();
    static QFont iconFont();
    static QFont nameFont();
    static QFont sourceFont();
    // Equal-width digits, so a status line's figures do not jitter.
    static QFont lineFont();
    static QFont chipFont();
    static QFont folderFont();
    // A bar's fill follows its fraction over 0.4 s, easing out; at once
    // under reduced motion or in a still picture.
    Q_INVOKABLE static Motion barMotion(bool still);
    // The fill of a bar `width` wide: never narrower than 3 points.
    Q_INVOKABLE static double fillWidth(double fraction, double width);
};
