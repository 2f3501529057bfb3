#pragma once

#include "HelvaneUI/canvas/HeightPreference.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The measuring item a view places behind the region whose height it
// reports: it reports its own height under its key, with itself as the
// source, again at every change of height; it takes the report back from a
// key it leaves, and the report goes with it.
//
//     HeightReport { anchors.fill: content; key: heightKeys.canvas }
class HeightReport : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HeightPreference* key READ key WRITE setKey NOTIFY keyChanged)

public:
    explicit HeightReport(QQuickItem* parent = nullptr);
    ~HeightReport() override;

    HeightPreference* key() const { return key_; }
    void setKey(HeightPreference* key);

signals:
    void keyChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void report();

    QPointer<HeightPreference> key_;
};
