#pragma once

#include "HelvaneKit/canvas/HealthCheck.h"
#include "HelvaneUI/canvas/BlockLoads.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The health block's state: the host's checks, read each time the block
// comes on screen, at "Check again" and a few seconds after each fix the
// user asks for. Loads may overlap; each one's list replaces the shown one
// when it returns, so the last to return wins. Without a loader the block
// stays on its checking row. A still picture loads nothing and shows the
// host's preloaded checks, or the checking row when it has none.
class HealthModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY checksChanged)
    // healthcontent::summary, cards and fineTitles of the checks shown.
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY checksChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY checksChanged)
    Q_PROPERTY(QStringList fine READ fine NOTIFY checksChanged)
    // The fix ids whose fix is running.
    Q_PROPERTY(QStringList running READ running NOTIFY fixingChanged)

public:
    // How long a fix runs before the checks are read again.
    static constexpr platform::Milliseconds fixWait{4000};

    explicit HealthModel(QObject* parent = nullptr);

    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    bool shown() const { return shown_; }
    void setShown(bool shown);

    bool loaded() const { return shownChecks().has_value(); }
    QVariantMap summary() const;
    QVariantList cards() const;
    QStringList fine() const;
    QSet<QString> fixing() const { return fixing_; }
    QStringList running() const;

    // Reads the checks again.
    Q_INVOKABLE void checkAgain();
    // Asks the host to run the fix, shows it running, and reads the checks
    // again once it had its time.
    Q_INVOKABLE void fix(const QString& fixID);

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void contextChanged();
    void staticRenderChanged();
    void shownChanged();
    void checksChanged();
    void fixingChanged();

private:
    std::optional<QList<HealthCheck>> shownChecks() const;
    void appear();
    QCoro::Task<> reload();
    QCoro::Task<> reloadAfterFix(QString fixID);

    CanvasContext context_;
    bool staticRender_ = false;
    bool shown_ = false;
    std::optional<QList<HealthCheck>> checks_;
    QSet<QString> fixing_;
    BlockLoads appearances_;
    bool complete_ = true;
};
