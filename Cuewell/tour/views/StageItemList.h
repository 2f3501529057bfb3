#pragma once

#include "Cuewell/tour/views/StageItem.h"

#include <QAbstractListModel>

// A frame's display list as QML's repeater reads it, every value a plain
// number, colour or text. A new frame replaces the entries' values in
// place, and only the values that changed are told; a list of other
// entries (another scene, other narration) replaces the whole.
class StageItemList : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        NameRole,
        LeftRole,
        TopRole,
        WidthRole,
        HeightRole,
        AlphaRole,
        FadeRole,
        FillRole,
        RadiusRole,
        StrokeRole,
        StrokeWidthRole,
        GradedRole,
        HorizontalRole,
        FirstStopRole,
        FirstColourRole,
        MiddleStopRole,
        MiddleColourRole,
        LastStopRole,
        LastColourRole,
        TextRole,
        FontRole,
        ZoomRole,
        OriginXRole,
        OriginYRole,
        ClipsRole,
        ClipLeftRole,
        ClipTopRole,
        ClipWidthRole,
        ClipHeightRole,
        SpringsRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const StageItems& items() const { return items_; }
    void replace(StageItems items);

private:
    // The roles whose values differ between two versions of an entry.
    static QList<int> changedRoles(const StageItem& before, const StageItem& after);

    StageItems items_;
};
