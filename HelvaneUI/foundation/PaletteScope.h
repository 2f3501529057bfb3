#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A part of the scene drawn on a dark ground in either scheme of its
// window (the notch shell's black outline, a board's dark tile): while
// `dark`, the scope and every view inside it read the dark palette through
// `Environment.palette`; otherwise they read the palette from above it.
class PaletteScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    explicit PaletteScope(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    bool dark() const { return dark_; }
    void setDark(bool dark);

    // Whether the item or an item above it is a dark scope.
    static bool darkAround(const QQuickItem* item);

signals:
    void darkChanged();

private:
    bool dark_ = true;
};
