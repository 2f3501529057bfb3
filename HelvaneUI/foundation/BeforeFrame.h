#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Says `due` once in its window's next polish, after it was asked, before
// that frame is drawn. A view that answers a layout settling (a row's
// height found only as its positioner lays it out in the polish) answers
// in that same frame, where a call on the next turn of the event loop lets
// one frame show the layout before the answer; and it answers outside the
// layout of any other item, where a call made from a geometry change may
// land inside a list laying its rows out. Asked again before it is due, it
// is due once.
class BeforeFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BeforeFrame(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    Q_INVOKABLE void ask();

signals:
    void due();

protected:
    void updatePolish() override;

private:
    bool asked_ = false;
};
