#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A brand mark's picture, scaled to fit the item with its proportions kept
// and drawn smoothly. Nothing is drawn when the mark has no picture.
class BrandMarkImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString assetName READ assetName WRITE setAssetName NOTIFY assetNameChanged)

public:
    explicit BrandMarkImage(QQuickItem* parent = nullptr);

    QString assetName() const { return assetName_; }
    void setAssetName(const QString& assetName);

    void paint(QPainter* painter) override;

signals:
    void assetNameChanged();

private:
    QString assetName_;
};
