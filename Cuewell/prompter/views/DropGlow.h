#pragma once

#include <QImage>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The glow of the drop highlight: the line the highlight follows stroked
// wide in pale blue and blurred, drawn beyond the item's bounds where the
// blur fades out. The blur is done on the processor, so every Qt Quick
// renderer draws it, and only again when the panel's size or outline
// changes while the glow shows: Qt Quick asks a hidden item for its
// contents too, and the panel changes its size all the time, mostly while
// no highlight shows.
class DropGlow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap frame READ frame WRITE setFrame NOTIFY frameChanged)

public:
    explicit DropGlow(QQuickItem* parent = nullptr);

    QVariantMap frame() const { return frame_; }
    void setFrame(const QVariantMap& frame);

    // The glow of the line the frame's drop highlight follows, in a panel
    // of `size`, at the device pixel ratio `scale`; it reaches
    // `margin()` beyond the panel on every side.
    static QImage picture(QSizeF size, const QVariantMap& frame, double scale);
    static double margin();

signals:
    void frameChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QVariantMap frame_;
    // What the picture last drawn was made for.
    QSizeF drawnSize_;
    QVariantMap drawnFrame_;
    double drawnScale_ = 0;
};
