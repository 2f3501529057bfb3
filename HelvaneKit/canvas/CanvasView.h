#pragma once

#include "HelvaneKit/canvas/CanvasBlock.h"
#include "HelvaneKit/canvas/CanvasLayout.h"
#include "HelvaneKit/canvas/CanvasRegions.h"
#include "HelvaneKit/contracts/WireValue.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// A canvas: what the user's AI attaches to a reply, a titled list of typed
// blocks drawn beside the conversation. Revisions of one canvas share its
// key and differ in rev.
//
// Decoding is forgiving: only a document that is not a JSON object, or has
// no text "id" or no "blocks" array, is refused. Every other field has a
// default, at most 12 blocks are read, and an element of "blocks" that is
// not an object becomes an unsupported block of kind "unknown" in its place,
// so placements stay parallel to the blocks.
//
// Equality includes created, which defaults to the time of decoding: two
// decodes of JSON without "created" are never equal. A holder therefore
// decodes a reply's canvas once and keeps that value; it never decodes the
// same JSON again to compare.
class CanvasView {
public:
    static constexpr size_t maxBlocks = 12;

    // The memberwise constructor. A key of none means the id; placements
    // that do not match the blocks in number are replaced by as many absent
    // placements as there are blocks.
    CanvasView(QString id, std::optional<QString> title, std::vector<CanvasBlock> blocks, QDateTime created,
               std::optional<QString> layout, std::vector<std::optional<QString>> placements,
               std::optional<QString> key, qint64 rev);

    // Nothing when the bytes are not a JSON object with a text "id" and a
    // "blocks" array. A "created" that is not an RFC 3339 date and time
    // with a zone gives the current time of the product's clock.
    static std::optional<CanvasView> decode(QByteArrayView json);
    // The same from a parsed value, with the time to use for "created" when
    // it is missing or unreadable.
    static std::optional<CanvasView> fromValue(const WireValue& value, const QDateTime& now);

    const QString& id() const { return id_; }
    const QString& key() const { return key_; }
    qint64 rev() const { return rev_; }
    const std::optional<QString>& title() const { return title_; }
    const std::optional<QString>& layout() const { return layout_; }
    const std::vector<CanvasBlock>& blocks() const { return blocks_; }
    // One entry per block, entry i belonging to block i.
    const std::vector<std::optional<QString>>& placements() const { return placements_; }
    const QDateTime& created() const { return created_; }

    void setId(QString id) { id_ = std::move(id); }
    void setKey(QString key) { key_ = std::move(key); }
    void setRev(qint64 rev) { rev_ = rev; }
    void setTitle(std::optional<QString> title) { title_ = std::move(title); }
    void setLayout(std::optional<QString> layout) { layout_ = std::move(layout); }
    // Keeps the placements parallel: absent ones when the counts differ.
    void setBlocks(std::vector<CanvasBlock> blocks, std::vector<std::optional<QString>> placements);
    void setCreated(QDateTime created) { created_ = std::move(created); }

    // Which blocks stand leading, trailing and below for the layout.
    CanvasRegions regions(CanvasLayout layout) const;

    bool operator==(const CanvasView& other) const;

private:
    QString id_;
    QString key_;
    qint64 rev_ = 0;
    std::optional<QString> title_;
    std::optional<QString> layout_;
    std::vector<CanvasBlock> blocks_;
    std::vector<std::optional<QString>> placements_;
    QDateTime created_;
};
