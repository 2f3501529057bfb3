#pragma once

#include "HelvaneUI/conversation/HistoryBlocks.h"
#include "HelvaneUI/shell/HistoryTranscript.h"

#include <QAbstractListModel>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The transcript column of the history reader: one row per block, keyed by
// the block's id, with the open flags of its step runs and asked cards.
// The flags live here, not in the delegates, so a block scrolled away and
// back keeps its fold; a newly shown transcript starts with all closed.
class HistoryReaderModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history page makes its reader's column.")
    Q_PROPERTY(bool partial READ partial NOTIFY transcriptChanged)
    Q_PROPERTY(int count READ count NOTIFY transcriptChanged)

public:
    enum class BlockKind {
        You,
        Asked,
        Ai,
        Note,
        Steps,
        Blank
    };
    Q_ENUM(BlockKind)

    enum Role {
        BlockIdRole = Qt::UserRole + 1,
        KindRole,
        TextRole,
        StepsRole,
        FoldsRole,
        SummaryRole,
        OpenRole,
        LongRole,
        ToggleTextRole,
        ChevronRole
    };

    explicit HistoryReaderModel(QObject* parent = nullptr);

    // Shows a transcript (or none while one loads), every fold closed.
    void show(const std::optional<HistoryTranscript>& transcript);

    bool partial() const { return partial_; }
    int count() const { return int(blocks_.size()); }
    const QList<HistoryBlock>& blocks() const { return blocks_; }
    bool isOpen(qint64 blockId) const { return open_.contains(blockId); }

    // Opens or closes the step run or asked card at a row.
    Q_INVOKABLE void toggle(int row);
    // The row of a block, or -1.
    Q_INVOKABLE int rowOf(qint64 blockId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void transcriptChanged();

private:
    static BlockKind kindOf(const HistoryBlock& block);

    QList<HistoryBlock> blocks_;
    QSet<qint64> open_;
    bool partial_ = false;
};
