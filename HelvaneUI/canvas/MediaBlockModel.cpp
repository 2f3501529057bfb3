/*
 * Turns a media block into rows of tile records for the view and carries out a tile's click. A
 * change to any input rebuilds everything: items become tiles in their order, the layout picks
 * indices into them, and the records are published. The "index" in a record leads back to its tile
 * through open().
 */
#include "HelvaneUI/canvas/MediaBlockModel.h"

#include "HelvaneKit/canvas/CanvasBlockCases.h"
#include "HelvaneUI/canvas/MediaLayout.h"

// Building at once gives a defined layout before any input: without tiles there are no rows and
// the height is 170.
MediaBlockModel::MediaBlockModel(QObject* parent) : QObject(parent) {
    build();
}

void MediaBlockModel::setBlock(const CanvasBlockValue& block) {
    if (block_ == block) {
        return;
    }
    block_ = block;
    emit blockChanged();
    build();
}

void MediaBlockModel::setStyle(const QString& style) {
    if (style_ == style) {
        return;
    }
    style_ = style;
    emit blockChanged();
    build();
}

void MediaBlockModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit blockChanged();
    build();
}

void MediaBlockModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit blockChanged();
    build();
}

void MediaBlockModel::build() {
    // A block of another kind leaves the list empty, so no tiles of the previous block survive.
    tiles_.clear();
    if (const auto* media = block_.block().as<canvasblocks::Media>()) {
        for (const CanvasMediaItem& item : media->items) {
            tiles_.push_back(MediaTile::of(item, context_, staticRender_));
        }
    }
    const MediaLayout layout = MediaLayout::of(style_, static_cast<int>(tiles_.size()));
    QVariantList rows;
    for (const QList<int>& row : layout.rows) {
        QVariantList tiles;
        for (int index : row) {
            QVariantMap record = tiles_[static_cast<size_t>(index)].record();
            record.insert(QStringLiteral("index"), index);
            tiles.append(record);
        }
        // The QVariant wrapper keeps the row as one element; appending the bare list would pour
        // its tiles straight into rows.
        rows.append(QVariant(tiles));
    }
    // Equal results spare the view a rebuild. tiles_ has been replaced by now, so open() already
    // follows the new clicks.
    if (rows == rows_ && layout.tileHeight == tileHeight_) {
        return;
    }
    rows_ = rows;
    tileHeight_ = layout.tileHeight;
    emit tilesChanged();
}

void MediaBlockModel::open(int index) const {
    // The negative test must precede the cast, which would turn -1 into a huge unsigned number.
    if (index >= 0 && static_cast<size_t>(index) < tiles_.size()) {
        MediaTile::perform(tiles_[static_cast<size_t>(index)].click, context_);
    }
}

double MediaBlockModel::tileWidth(double width, int tiles) {
    return MediaLayout::tileWidth(width, tiles);
}
