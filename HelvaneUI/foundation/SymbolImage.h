#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A symbol of the registry drawn in a colour in the item's square, its ink
// set as SymbolInk places it; its lines at least `leastLineWidth` wide, and
// never thinner than a device pixel.
class SymbolImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double leastLineWidth READ leastLineWidth WRITE setLeastLineWidth NOTIFY leastLineWidthChanged)
    Q_PROPERTY(bool known READ known NOTIFY nameChanged)

public:
    explicit SymbolImage(QQuickItem* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double leastLineWidth() const { return leastLineWidth_; }
    void setLeastLineWidth(double width);
    bool known() const;

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();
    void leastLineWidthChanged();

private:
    QString name_;
    QColor color_ = Qt::white;
    double leastLineWidth_ = 0;
};
