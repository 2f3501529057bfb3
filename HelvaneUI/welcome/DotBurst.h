#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The burst of twelve white dots under the opened notch at `progress`
// (0 to 1), drawn only while `active`.
class DotBurst : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit DotBurst(QQuickItem* parent = nullptr);

    double progress() const { return progress_; }
    void setProgress(double progress);
    bool active() const { return active_; }
    void setActive(bool active);

    void paint(QPainter* painter) override;

signals:
    void progressChanged();
    void activeChanged();

private:
    double progress_ = 0;
    bool active_ = false;
};
