#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Puts the window it is shown in under the dark colour scheme, so every
// view there draws dark whatever the desktop's scheme: the phone frame
// shows a dark phone.
class DarkWindowScheme : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DarkWindowScheme(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};
