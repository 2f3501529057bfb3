#pragma once

#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/CanvasWidgetRecords.h"
#include "HelvaneUI/widgets/BreakableWait.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The Today widget's list: loaded whole through the host's `today` loader
// each time the widget comes on screen, kept in the loader's order, the
// first six shown. Without a loader the list stays as it is. The wait for
// the loader is broken off when the widget leaves the screen or goes.
class TodayModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY itemsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY itemsChanged)

public:
    struct Row {
        QString id;
        QColor marker;
        QString time;
        QString title;
        bool operator==(const Row&) const = default;
    };

    static constexpr int mostRows = 6;

    explicit TodayModel(QObject* parent = nullptr);
    ~TodayModel() override;

    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    static QString heading();
    static QString emptyText();
    bool empty() const { return items_.isEmpty(); }
    const QList<TodayItem>& items() const { return items_; }
    QVariantList rows() const;

    // A row as drawn, its time in the locale's short format.
    static Row rowOf(const TodayItem& item, const QLocale& locale);

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void contextChanged();
    void shownChanged();
    void itemsChanged();

private:
    void reload();
    void stop();
    QCoro::Task<> load(quint64 generation);

    CanvasContext context_;
    bool shown_ = false;
    bool complete_ = true;
    QList<TodayItem> items_;
    quint64 generation_ = 0;
    std::shared_ptr<breakablewait::Wake> waiting_;
};

// The Today widget's fonts and sizes.
class TodayLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double markerWidth READ markerWidth CONSTANT)
    Q_PROPERTY(double markerHeight READ markerHeight CONSTANT)
    Q_PROPERTY(double markerRadius READ markerRadius CONSTANT)
    Q_PROPERTY(double timeWidth READ timeWidth CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)

public:
    using QObject::QObject;

    static double spacing() { return 7; }
    static double rowSpacing() { return 8; }
    static double markerWidth() { return 3; }
    static double markerHeight() { return 16; }
    static double markerRadius() { return 1.5; }
    static double timeWidth() { return 52; }
    // Equal-width digits, so the times line up.
    static QFont timeFont();
    static QFont titleFont();
    static QFont emptyFont();
};
