/*
 * Keeps nine image nodes that show parts of one shared texture. `show` swaps the texture when the
 * key changes, and `place` sets where each piece lands and which part of the picture it takes.
 * Source positions use the shown key's scale, so `place` belongs after `show`, and again when the
 * scale changes.
 */
#include "HelvaneUI/foundation/ShadowNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

ShadowNode::ShadowNode(QQuickWindow* window) {
    for (QSGImageNode*& piece : pieces_) {
        piece = window->createImageNode();
        piece->setFiltering(QSGTexture::Linear);
        // Nine pieces share one texture, so none of them may delete it; `texture_` does.
        piece->setOwnsTexture(false);
        appendChildNode(piece);
    }
}

// The pieces go with this node (they are owned by their parent); the
// texture they share goes after them.
ShadowNode::~ShadowNode() {
    // Detaching first leaves the base class no children to handle; `texture_`, a member, is
    // destroyed after this body.
    removeAllChildNodes();
    for (QSGImageNode* piece : pieces_) {
        delete piece;
    }
}

void ShadowNode::show(QQuickWindow* window, const ShadowPictures::Key& key) {
    if (shown_ == key) {
        return;
    }
    const QImage picture = ShadowPictures::picture(key);
    std::unique_ptr<QSGTexture> texture(window->createTextureFromImage(picture));
    // Every piece gets the new texture before the move below frees the old one, so none is left
    // pointing at a deleted texture.
    for (QSGImageNode* piece : pieces_) {
        piece->setTexture(texture.get());
    }
    texture_ = std::move(texture);
    shown_ = key;
}

void ShadowNode::place(const ShadowPatch& patch, QPointF origin) {
    const double scale = shown_ ? shown_->scale : 1;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Pieces are stored row by row: row 1, column 2 is piece 5.
            QSGImageNode* piece = pieces_[row * 3 + column];
            const QRectF target(
                QPointF(origin.x() + patch.across.target[column], origin.y() + patch.down.target[row]),
                QPointF(origin.x() + patch.across.target[column + 1], origin.y() + patch.down.target[row + 1]));
            // Texture positions are in the picture's pixels.
            const QRectF source(QPointF(patch.across.source[column] * scale, patch.down.source[row] * scale),
                                QPointF(patch.across.source[column + 1] * scale, patch.down.source[row + 1] * scale));
            piece->setRect(target);
            piece->setSourceRect(source);
        }
    }
}
