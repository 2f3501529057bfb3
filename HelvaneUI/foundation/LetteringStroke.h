#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One stroke of the hello lettering ("word" or "flick"), fitted into the
// item and drawn from its start up to `trim` of its length, 5 wide with
// round ends whatever the lettering's scale.
class LetteringStroke : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString part READ part WRITE setPart NOTIFY partChanged)
    Q_PROPERTY(double trim READ trim WRITE setTrim NOTIFY trimChanged)

public:
    explicit LetteringStroke(QQuickItem* parent = nullptr);

    QString part() const { return part_; }
    void setPart(const QString& part);
    double trim() const { return trim_; }
    void setTrim(double trim);

    static QColor ink();
    static constexpr double lineWidth = 5;

    void paint(QPainter* painter) override;

signals:
    void partChanged();
    void trimChanged();

private:
    QString part_ = QStringLiteral("word");
    double trim_ = 1;
};
