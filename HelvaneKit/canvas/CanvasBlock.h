#pragma once

#include "HelvaneKit/canvas/CanvasBlockCases.h"
#include "HelvaneKit/canvas/CanvasMail.h"
#include "HelvaneKit/canvas/CanvasPreview.h"
#include "HelvaneKit/canvas/GitEvent.h"
#include "HelvaneKit/contracts/WireValue.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// One typed block of a canvas, decoded forgivingly from the AI's JSON: any
// JSON object yields a block, missing or malformed fields take fixed
// defaults, lists and long texts are cut to fixed limits, and a kind word
// outside the known ones becomes an unsupported block that keeps the word
// and the block's text. A "diagram" becomes an html block holding the page
// Diagram::page builds.
//
// Blocks are plain values: copies never share anything that can change.
//
// Security: the files, repository, diff and media blocks name paths that
// the AI wrote, and the other side of a conversation can steer the AI.
// Nothing here opens them. Every reader of a canvas-named file or folder
// must pass it through CanvasPaths::confine and show nothing outside the
// allowed roots.
class CanvasBlock {
public:
    using Card = CanvasCard;
    using Item = CanvasItem;
    using Metric = CanvasMetric;
    using Point = CanvasPoint;
    using Idea = CanvasIdea;
    using Option = CanvasOption;
    using Moment = CanvasMoment;
    using Mail = CanvasMail;
    using Preview = CanvasPreview;
    using MediaItem = CanvasMediaItem;
    using Group = CanvasGroup;

    // The thirty kinds, in declaration order.
    using Payload = std::variant<canvasblocks::Text, canvasblocks::Cards, canvasblocks::Checklist, canvasblocks::Steps,
                                 canvasblocks::Metrics, canvasblocks::Chart, canvasblocks::Table, canvasblocks::Files,
                                 canvasblocks::Agents, canvasblocks::Repository, canvasblocks::Costs,
                                 canvasblocks::Masters, canvasblocks::Bubble, CanvasMail, canvasblocks::Ideas,
                                 canvasblocks::Compare, canvasblocks::Timeline, canvasblocks::Code, canvasblocks::Html,
                                 CanvasPreview, canvasblocks::ProjectSection, canvasblocks::Widget, canvasblocks::Media,
                                 canvasblocks::Diff, canvasblocks::Activity, GitEvent, canvasblocks::Group,
                                 canvasblocks::Unsupported, canvasblocks::Skills, canvasblocks::Health>;

    // Groups nest at most this deep; a group deeper down becomes an
    // unsupported block of kind "group", so hostile nesting cannot exhaust
    // the stack of the decoder or of the views that draw the blocks.
    static constexpr int maxGroupDepth = 8;

    template <typename Case>
    requires std::is_constructible_v<Payload, Case> CanvasBlock(Case payload) : payload_(std::move(payload)) {}

    static CanvasBlock group(CanvasGroup group);
    static CanvasBlock unsupported(QString kind, QString text);

    // Nothing only when the value is not a JSON object.
    static std::optional<CanvasBlock> decode(const WireValue& value);

    const Payload& payload() const { return payload_; }
    template <typename Case>
    const Case* as() const {
        return std::get_if<Case>(&payload_);
    }
    // The group's record, for a group block.
    const CanvasGroup* groupRecord() const;

    // The kind word: the word the block was read from ("html" for a
    // diagram), "project_" and the section for a project section, the
    // widget's own name for a widget, and the word as read for an
    // unsupported block.
    QString kind() const;

    // The 41 keys a block object may use; every other key is ignored.
    static const QStringList& keys();

    bool operator==(const CanvasBlock& other) const;

private:
    Payload payload_;
};
