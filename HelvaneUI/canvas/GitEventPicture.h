#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The git event block's picture: the action's two lanes and commits drawn
// by gitevent::draw at `progress`, at its 150 × 64 points, centred in the
// item.
class GitEventPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    explicit GitEventPicture(QQuickItem* parent = nullptr);

    QString action() const { return action_; }
    void setAction(const QString& action);
    double progress() const { return progress_; }
    void setProgress(double progress);

    void paint(QPainter* painter) override;

signals:
    void actionChanged();
    void progressChanged();

private:
    QString action_;
    double progress_ = 0;
};
