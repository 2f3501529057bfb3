#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "Platform/clock/Clock.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>

// The rows of a thread tree and their staged reveal: each row comes in 55 ms
// after the one before, on the shared clock. Rows are maps with at least
// `id` (text) and `depth` (integer); a row whose id came earlier in the list
// is left out, since the id is the row's identity.
class ThreadTreeReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY staticRenderChanged)
    Q_PROPERTY(Motion rowMotion READ rowMotion CONSTANT)

public:
    static constexpr std::chrono::milliseconds step{55};

    explicit ThreadTreeReveal(QObject* parent = nullptr);

    QVariantList rows() const { return rows_; }
    void setRows(const QVariantList& rows);
    int shown() const { return shown_; }
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);
    // The spring each revealed row enters with.
    static Motion rowMotion();

    // The tree came on screen: the reveal starts.
    Q_INVOKABLE void start();
    // The row's connector lines as SVG path data, for a row frame `height`
    // tall including its spacing.
    Q_INVOKABLE QString linesPath(int index, double avatar, double indent, double height) const;

    static QVariantList withoutRepeatedIds(const QVariantList& rows);

signals:
    void rowsChanged();
    void shownChanged();
    void staticRenderChanged();

private:
    void restart();
    void revealNext();
    void setShown(int shown);
    QStringList ids() const;

    QVariantList rows_;
    QList<int> depths_;
    int shown_ = 0;
    int revealTarget_ = 0;
    bool started_ = false;
    bool staticRender_ = false;
    platform::ScheduledWork pending_;
};
