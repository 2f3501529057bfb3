/*
 * Builds a canvas from JSON and assigns its blocks to regions of the screen. decode() parses the
 * bytes and passes the document with the current time to fromValue(), which reads the fields and
 * calls the constructor. Blocks and placements are parallel lists matched by index; setBlocks()
 * keeps their sizes equal, and regions() relies on that.
 */
#include "HelvaneKit/canvas/CanvasView.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasReading.h"
#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/contracts/WireReader.h"
#include "HelvaneKit/text/InternetDate.h"
#include "Platform/clock/Clock.h"

#include <algorithm>

namespace {

// JSON the AI writes for one canvas is small; anything near these limits is
// not a canvas.
constexpr WireReader::Limits canvasLimits{16 * 1024 * 1024, 128};

}  // namespace

CanvasView::CanvasView(QString id, std::optional<QString> title, std::vector<CanvasBlock> blocks, QDateTime created,
                       std::optional<QString> layout, std::vector<std::optional<QString>> placements,
                       std::optional<QString> key, qint64 rev)
    : id_(std::move(id)),
      rev_(rev),
      title_(std::move(title)),
      layout_(std::move(layout)),
      created_(std::move(created)) {
    // Reads id_, not the parameter, which has been moved from by now. A canvas without a key is
    // keyed by its id.
    key_ = key.value_or(id_);
    setBlocks(std::move(blocks), std::move(placements));
}

void CanvasView::setBlocks(std::vector<CanvasBlock> blocks, std::vector<std::optional<QString>> placements) {
    // With unequal sizes there is no telling which placement belongs to which block, so all of
    // them are dropped rather than some misapplied.
    if (placements.size() != blocks.size()) {
        placements.assign(blocks.size(), std::nullopt);
    }
    blocks_ = std::move(blocks);
    placements_ = std::move(placements);
}

std::optional<CanvasView> CanvasView::decode(QByteArrayView json) {
    const platform::Result<WireValue> document = WireReader::read(json, canvasLimits);
    if (!document) {
        return std::nullopt;
    }
    return fromValue(*document, platform::Clock::shared().now());
}

// Only a missing id or block list fails the canvas; other fields fall back. The time is passed in,
// so the result depends on the arguments alone.
std::optional<CanvasView> CanvasView::fromValue(const WireValue& value, const QDateTime& now) {
    if (value.kind() != WireValue::Kind::object) {
        return std::nullopt;
    }
    const std::optional<QString> id = CanvasReading::str(value, u"id");
    const WireValue* elements = value.find(u"blocks");
    if (!id || elements == nullptr || elements->kind() != WireValue::Kind::array) {
        return std::nullopt;
    }
    std::optional<QString> key = CanvasReading::str(value, u"key");
    // An empty key counts as absent, so the constructor uses the id instead.
    if (key && key->isEmpty()) {
        key.reset();
    }
    const WireValue* rev = value.find(u"rev");
    std::optional<QDateTime> created;
    if (const std::optional<QString> stamp = CanvasReading::str(value, u"created")) {
        created = InternetDate::parse(*stamp);
    }

    std::vector<CanvasBlock> blocks;
    std::vector<std::optional<QString>> placements;
    for (const WireValue& element : elements->items()) {
        // Blocks beyond the maximum are left out without failing the canvas.
        if (blocks.size() == maxBlocks) {
            break;
        }
        std::optional<CanvasBlock> block = CanvasBlock::decode(element);
        // A block that cannot be decoded leaves a placeholder, so the later blocks keep their
        // positions and each placement stays beside its block.
        blocks.push_back(block ? std::move(*block) : CanvasBlock::unsupported(QStringLiteral("unknown"), QString()));
        placements.push_back(CanvasReading::str(element, u"placement"));
    }
    // The creation time falls back to now when the stamp is absent or unreadable, and the revision
    // to 0 when it is absent or not a whole number.
    return CanvasView(*id, CanvasReading::str(value, u"title"), std::move(blocks), created.value_or(now),
                      CanvasReading::str(value, u"layout"), std::move(placements), key,
                      rev == nullptr ? 0 : WireFields::toInteger(*rev).value_or(0));
}

// The creation time counts too, so two readings of the same JSON without a stamp can differ.
bool CanvasView::operator==(const CanvasView& other) const {
    return CanvasEquality::fields(std::tie(id_, key_, rev_, title_, layout_, blocks_, placements_),
                                  std::tie(other.id_, other.key_, other.rev_, other.title_, other.layout_,
                                           other.blocks_, other.placements_)) &&
           created_ == other.created_;
}

CanvasRegions CanvasView::regions(CanvasLayout layout) const {
    CanvasRegions regions;
    const qint64 count = qint64(blocks_.size());
    // Outside the split layout the placements are ignored and all blocks form one trailing list.
    if (layout.value() != CanvasLayout::Case::split) {
        for (qint64 i = 0; i < count; ++i) {
            regions.trailing.push_back(i);
        }
        return regions;
    }
    // "below" is not a side: a canvas that uses only that word still has its other blocks divided
    // by position.
    const bool noSide = std::none_of(placements_.begin(), placements_.end(), [](const std::optional<QString>& p) {
        return p == u"leading" || p == u"trailing";
    });
    // With five blocks and no placements the bound is (5 + 1) / 2 = 3, so 0, 1 and 2 lead and 3
    // and 4 trail. The bound counts every block: if block 0 is "below", only 1 and 2 lead. Once
    // any block names a side, those without a known placement go to trailing.
    for (qint64 i = 0; i < count; ++i) {
        const std::optional<QString>& placement = placements_[size_t(i)];
        if (placement == u"leading") {
            regions.leading.push_back(i);
        } else if (placement == u"trailing") {
            regions.trailing.push_back(i);
        } else if (placement == u"below") {
            regions.below.push_back(i);
        } else if (noSide && i < (count + 1) / 2) {
            // The larger half comes first.
            regions.leading.push_back(i);
        } else {
            regions.trailing.push_back(i);
        }
    }
    // Keeps the leading side from staying empty while trailing has blocks to spare, even if they
    // asked for trailing: 0, 1, 2 becomes 0 and 1, 2. Taking the front keeps both lists ascending,
    // and a lone trailing block stays where it is.
    if (regions.leading.empty() && regions.trailing.size() >= 2) {
        regions.leading.push_back(regions.trailing.front());
        regions.trailing.erase(regions.trailing.begin());
    }
    return regions;
}
