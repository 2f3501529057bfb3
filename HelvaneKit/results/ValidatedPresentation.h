#pragma once

#include "HelvaneKit/results/ActionKindRef.h"
#include "HelvaneKit/results/BlockKind.h"
#include "HelvaneKit/results/DescriptorBlock.h"
#include "HelvaneKit/results/FieldwiseValue.h"
#include "HelvaneKit/results/RenderSurface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A presentation descriptor after the validator: the only form the result
// renderers draw. Every block text in it is still text from an agent and is
// shown as plain text, never as rich text.
struct ValidatedPresentation : FieldwiseValue<ValidatedPresentation> {
    // How a block can be drawn.
    class BlockStatus {
    public:
        enum class Case {
            // The kind is known and everything it needs is there.
            supported,
            // The kind text is unknown, or the block's reference was unsafe.
            unsupported,
            // The kind needs a payload that is absent or does not fit.
            missingData
        };

        static BlockStatus supported(BlockKind kind) { return {Case::supported, kind, {}}; }
        static BlockStatus unsupported(QString rawKind) { return {Case::unsupported, BlockKind::headline, rawKind}; }
        static BlockStatus missingData(BlockKind kind) { return {Case::missingData, kind, {}}; }

        Case value() const { return case_; }
        // The kind of a supported or missing-data status.
        BlockKind kind() const { return kind_; }
        // The kind text, as received, of an unsupported block.
        const QString& rawKind() const { return rawKind_; }

        bool isSupported(BlockKind kind) const { return case_ == Case::supported && kind_ == kind; }

        bool operator==(const BlockStatus& other) const;

    private:
        BlockStatus(Case value, BlockKind kind, QString rawKind)
            : case_(value), kind_(kind), rawKind_(std::move(rawKind)) {}

        Case case_;
        BlockKind kind_;
        QString rawKind_;
    };

    // One checked block: the block as received with its text cleaned (and its
    // reference removed when unsafe), its status, and its checked children,
    // which are what renderers draw (never block.children).
    struct Block : FieldwiseValue<Block> {
        Block(DescriptorBlock block, BlockStatus status, std::vector<Block> children)
            : block(std::move(block)), status(std::move(status)), children(std::move(children)) {}

        DescriptorBlock block;
        BlockStatus status;
        std::vector<Block> children;

        const QString& id() const { return block.id; }

        auto fields() const { return std::tie(block, status, children); }
    };

    QString resultId;
    qint64 revision = 0;
    // Top-level blocks in descriptor order; empty when rejected.
    std::vector<Block> blocks;
    // Kept actions in descriptor order; empty when rejected.
    QList<ActionKindRef> actions;
    // The kind text of every action not kept, in descriptor order.
    QStringList droppedActions;
    // Readable problems in the order found.
    QStringList issues;
    // The presentation must not be drawn at all.
    bool rejected = false;

    // The top-level blocks to draw on a surface: everything on the desktop;
    // elsewhere the lead headline, then the alerts (supported status blocks
    // of variant "warning", "blocker" or "failed"), then as many of the rest
    // as the surface's budget allows (on the notch, the first metric or
    // metric group, else the first supported block). Nothing when rejected.
    std::vector<Block> blocksFor(RenderSurface surface) const;

    auto fields() const { return std::tie(resultId, revision, blocks, actions, droppedActions, issues, rejected); }
};

size_t qHash(const ValidatedPresentation::BlockStatus& status, size_t seed = 0);
