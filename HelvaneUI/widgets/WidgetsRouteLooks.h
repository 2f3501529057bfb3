#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The Widgets page's sizes, fonts and fixed colours: the tab strip with
// its pills, and the empty page.
class WidgetsRouteLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double stripSpacing READ stripSpacing CONSTANT)
    Q_PROPERTY(QFont pillFont READ pillFont CONSTANT)
    Q_PROPERTY(double pillSymbolSize READ pillSymbolSize CONSTANT)
    Q_PROPERTY(double pillLabelSpacing READ pillLabelSpacing CONSTANT)
    Q_PROPERTY(double pillHorizontalInset READ pillHorizontalInset CONSTANT)
    Q_PROPERTY(double pillVerticalInset READ pillVerticalInset CONSTANT)
    Q_PROPERTY(double contentSpacing READ contentSpacing CONSTANT)
    Q_PROPERTY(double emptyTop READ emptyTop CONSTANT)
    Q_PROPERTY(double emptySpacing READ emptySpacing CONSTANT)
    Q_PROPERTY(double emptySymbolSize READ emptySymbolSize CONSTANT)
    Q_PROPERTY(QFont emptyTitleFont READ emptyTitleFont CONSTANT)
    Q_PROPERTY(QFont emptyHintFont READ emptyHintFont CONSTANT)
    Q_PROPERTY(double emptyHintWidth READ emptyHintWidth CONSTANT)

public:
    using QObject::QObject;

    // Between the tab strip and the content.
    static double spacing() { return 12; }
    static double stripSpacing() { return 6; }
    static QFont pillFont();
    static double pillSymbolSize() { return 12; }
    static double pillLabelSpacing() { return 4; }
    static double pillHorizontalInset() { return 11; }
    static double pillVerticalInset() { return 6; }
    // The shown tab's pill is white with a black label on the dark window,
    // and on a light one, where white would not show, near-black with a
    // white label; the others are a faint veil of the window with the
    // palette's primary label.
    Q_INVOKABLE static QColor currentFill(const Palette& palette);
    Q_INVOKABLE static QColor currentLabel(const Palette& palette);
    Q_INVOKABLE static QColor otherFill(const Palette& palette);
    // Between the board and the other blocks.
    static double contentSpacing() { return 12; }
    static double emptyTop() { return 50; }
    static double emptySpacing() { return 8; }
    static double emptySymbolSize() { return 26; }
    static QFont emptyTitleFont();
    static QFont emptyHintFont();
    static double emptyHintWidth() { return 380; }
};
