#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// A layout that places its children in order, left to right at their ideal
// sizes, and wraps onto a new row when a child would pass the width; rows
// are top-aligned, `spacing` apart, like the children in a row. It is as
// wide as it is given (380 when nothing sets its width) and as high as its
// rows; a child wider than the width stands alone on its row, unshrunk.
class Flowing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    static constexpr double openWidth = 380;

    struct Rows {
        QList<QPointF> places;
        QSizeF size;
    };
    // The rows of children of these ideal sizes in a width.
    static Rows rows(double width, const QList<QSizeF>& children, double spacing);

    explicit Flowing(QQuickItem* parent = nullptr);
    ~Flowing() override;

    double spacing() const { return spacing_; }
    void setSpacing(double spacing);

signals:
    void spacingChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void childSized();
    double givenWidth() const;

    double spacing_ = 0;
};
