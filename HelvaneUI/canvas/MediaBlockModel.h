#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/MediaTile.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The tiles of a media block as its view lays them out: the rows of the
// block's layout, each tile's record (with its item's "index"), and the
// click of a tile.
class MediaBlockModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CanvasBlockValue block READ block WRITE setBlock NOTIFY blockChanged)
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY blockChanged)
    Q_PROPERTY(CanvasContext context READ context WRITE setContext NOTIFY blockChanged)
    Q_PROPERTY(bool staticRender READ staticRender WRITE setStaticRender NOTIFY blockChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY tilesChanged)
    Q_PROPERTY(double tileHeight READ tileHeight NOTIFY tilesChanged)

public:
    explicit MediaBlockModel(QObject* parent = nullptr);

    CanvasBlockValue block() const { return block_; }
    void setBlock(const CanvasBlockValue& block);
    QString style() const { return style_; }
    void setStyle(const QString& style);
    CanvasContext context() const { return context_; }
    void setContext(const CanvasContext& context);
    bool staticRender() const { return staticRender_; }
    void setStaticRender(bool staticRender);

    QVariantList rows() const { return rows_; }
    double tileHeight() const { return tileHeight_; }
    const std::vector<MediaTile>& tiles() const { return tiles_; }

    // Opens the tile's file or address, when it has one it may open.
    Q_INVOKABLE void open(int index) const;
    Q_INVOKABLE static double tileWidth(double width, int tiles);

signals:
    void blockChanged();
    void tilesChanged();

private:
    void build();

    CanvasBlockValue block_;
    QString style_;
    CanvasContext context_;
    bool staticRender_ = false;
    std::vector<MediaTile> tiles_;
    QVariantList rows_;
    double tileHeight_ = 0;
};
