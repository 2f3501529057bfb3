/*
 * Resolves a stage, a slide and a part to one image and draws it with a single scene graph node.
 * The setters and the stage's slidesChanged signal lead to refresh(), which asks for a repaint
 * only when the image has changed. updatePaintNode() then uploads the image, with textureStale_
 * telling it when the texture no longer matches.
 */
#include "Cuewell/talks/views/SlidePicture.h"

#include "Cuewell/talks/views/StageModel.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

SlidePicture::SlidePicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void SlidePicture::setStage(StageModel* stage) {
    if (stage == stage_) {
        return;
    }
    disconnect(drawings_);
    stage_ = stage;
    if (stage) {
        drawings_ = connect(stage, &StageModel::slidesChanged, this, &SlidePicture::refresh);
    }
    emit stageChanged();
    refresh();
}

void SlidePicture::setSlide(int slide) {
    if (slide != slide_) {
        slide_ = slide;
        emit slideChanged();
        refresh();
    }
}

void SlidePicture::setPart(int part) {
    if (part != part_) {
        part_ = part;
        emit partChanged();
        refresh();
    }
}

void SlidePicture::refresh() {
    QImage image;
    if (stage_) {
        const auto drawing = stage_->slides().constFind(slide_);
        if (drawing != stage_->slides().cend()) {
            if (part_ == Whole) {
                image = drawing->whole;
            } else if (part_ == Plate) {
                image = drawing->plate;
            } else {
                // A piece without an entry gives a null image, for which no node is kept.
                image = drawing->pieces.value(part_).image;
            }
        }
    }
    // Copies that share their pixels have the same cacheKey, so an unchanged picture is recognised
    // without comparing pixels.
    if (image.cacheKey() != image_.cacheKey()) {
        image_ = image;
        textureStale_ = true;
        update();
    }
}

QSGNode* SlidePicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (image_.isNull() || !window() || width() <= 0 || height() <= 0) {
        // The texture goes with the node that owns it, so the flag makes the next node upload the
        // image again.
        delete node;
        textureStale_ = true;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        textureStale_ = true;
    }
    if (textureStale_) {
        // Mipmaps keep a picture drawn at several times the stage's pixels
        // smooth when it is shown smaller.
        QSGTexture* texture = window()->createTextureFromImage(image_, QQuickWindow::TextureHasMipmaps);
        node->setTexture(texture);
        node->setMipmapFiltering(QSGTexture::Linear);
        textureStale_ = false;
    }
    node->setRect(boundingRect());
    return node;
}
