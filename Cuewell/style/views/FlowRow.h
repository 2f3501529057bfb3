#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Places its children left to right at their own sizes and wraps them onto
// new lines, with one spacing between items and between lines; children of
// a line are top-aligned; a child without a size takes no place. Its
// height follows its width (500 points while it has none). GUI thread only.
class FlowRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    static constexpr double unspecifiedWidth = 500;

    explicit FlowRow(QQuickItem* parent = nullptr);

    // One frame per size, in order, for an available width: a child starts
    // a new line when the line has something and it would end past the
    // width; the first child of a line never wraps, however wide.
    static QList<QRectF> place(const QList<QSizeF>& sizes, double width, double spacing);
    // The size the row takes: the width offered (500 points when none is),
    // by the bottom of the last child's frame (0 without children).
    static QSizeF fits(const QList<QSizeF>& sizes, std::optional<double> width, double spacing);

    qreal spacing() const { return spacing_; }
    void setSpacing(qreal value);

signals:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    QList<QQuickItem*> shown() const;
    QList<QSizeF> sizes(const QList<QQuickItem*>& children) const;

    qreal spacing_ = 0;
};
