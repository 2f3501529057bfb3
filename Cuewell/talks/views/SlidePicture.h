#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "Cuewell/talks/views/StageModel.h"

// A picture of a stage's drawing (a slide's whole picture, its plate or one
// of its pieces) drawn to the item's size from one texture, smoothly
// scaled; the texture is made again only when the picture changes.
class SlidePicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StageModel* stage READ stage WRITE setStage NOTIFY stageChanged)
    Q_PROPERTY(int slide READ slide WRITE setSlide NOTIFY slideChanged)
    Q_PROPERTY(int part READ part WRITE setPart NOTIFY partChanged)

public:
    // The parts of a drawing other than its pieces (0 and up).
    enum Part {
        Plate = -1,
        Whole = -2
    };
    Q_ENUM(Part)

    explicit SlidePicture(QQuickItem* parent = nullptr);

    StageModel* stage() const { return stage_; }
    void setStage(StageModel* stage);
    int slide() const { return slide_; }
    void setSlide(int slide);
    int part() const { return part_; }
    void setPart(int part);

    // The picture drawn now.
    const QImage& image() const { return image_; }

signals:
    void stageChanged();
    void slideChanged();
    void partChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void refresh();

    QPointer<StageModel> stage_;
    QMetaObject::Connection drawings_;
    int slide_ = 0;
    int part_ = Plate;
    QImage image_;
    bool textureStale_ = true;
};
