/*
 * Holds fixed look values and hands them to QML as constant properties of a singleton. CONSTANT
 * properties have no change signal, so the members must keep their initial values: one changed
 * later would leave existing bindings stale.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The sizes, colours and fonts of the file tiles and the file strip.
class FileStripLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor tileFill MEMBER tileFill_ CONSTANT)
    Q_PROPERTY(double tileRadius MEMBER tileRadius_ CONSTANT)
    Q_PROPERTY(QColor tileStroke MEMBER tileStroke_ CONSTANT)
    Q_PROPERTY(double tileStrokeWidth MEMBER tileStrokeWidth_ CONSTANT)
    Q_PROPERTY(double pictureInset MEMBER pictureInset_ CONSTANT)
    Q_PROPERTY(double symbolSize MEMBER symbolSize_ CONSTANT)
    Q_PROPERTY(double itemWidth MEMBER itemWidth_ CONSTANT)
    Q_PROPERTY(double itemHeight MEMBER itemHeight_ CONSTANT)
    Q_PROPERTY(double itemSpacing MEMBER itemSpacing_ CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(double chipSpacing MEMBER chipSpacing_ CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)

public:
    // QML creates the singleton through the default constructor, so parent must keep its default
    // value.
    explicit FileStripLooks(QObject* parent = nullptr) : QObject(parent) {}

    // Static, as it reads no member; the property still reaches it through the object.
    static QFont nameFont();
    static int tooltipDelay() { return 700; }

private:
    // The same in both schemes.
    QColor tileFill_ = QColor::fromRgbF(28 / 255.0F, 28 / 255.0F, 30 / 255.0F, 1);
    double tileRadius_ = 8;
    // White at 8 per cent opacity, so the stroke only lightens what lies beneath it.
    QColor tileStroke_ = QColor::fromRgbF(1, 1, 1, 0.08F);
    double tileStrokeWidth_ = 0.5;
    double pictureInset_ = 4;
    double symbolSize_ = 20;
    double itemWidth_ = 74;
    double itemHeight_ = 92;
    double itemSpacing_ = 4;
    double rowSpacing_ = 10;
    double chipSpacing_ = 8;
};
