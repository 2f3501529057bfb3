#pragma once

#include "HelvaneUI/results/PresentedBlock.h"

#include <QAbstractListModel>
#include <QMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The drawn blocks of a presentation, or of one layout block, one row per
// block, keyed by block id. A new list changes the rows one by one (removed,
// moved, inserted, changed) and never resets them, so the view of a block
// that keeps its id keeps its own state (a chart's table, a comparison's
// split), and a block under a new id starts afresh. The model of a layout
// block's children is updated the same way.
class PresentedBlocks : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the presentation model")

public:
    enum Role {
        BlockRole = Qt::UserRole + 1
    };

    explicit PresentedBlocks(QObject* parent = nullptr);
    ~PresentedBlocks() override;

    void show(const std::vector<ValidatedPresentation::Block>& blocks, const QMap<QString, ResultData>& data,
              RenderSurface surface);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows' keys in order, for tests.
    QStringList keys() const;

private:
    struct Row {
        // The block's id, with its place among blocks of the same id.
        QString key;
        PresentedBlock block;
        PresentedBlocks* children = nullptr;
    };

    // Builds the row's block and its children's rows; true when the block
    // changed.
    bool refresh(Row& row, const ValidatedPresentation::Block& block, const QMap<QString, ResultData>& data,
                 RenderSurface surface);
    static bool isLayout(const BlockDispatch& dispatch);

    std::vector<Row> rows_;
};
