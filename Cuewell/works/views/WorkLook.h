#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The measures of the work row and the work editor, in points, and the
// fills of their boxes and rows.
class WorkLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor boxFill READ boxFill CONSTANT)
    Q_PROPERTY(QColor rowFill READ rowFill CONSTANT)
    Q_PROPERTY(QColor unlitFill READ unlitFill CONSTANT)
    Q_PROPERTY(QColor addFill READ addFill CONSTANT)
    // How a chip lights up or goes out when tapped.
    Q_PROPERTY(Motion tap READ tap CONSTANT)
    // The row of work chips.
    Q_PROPERTY(double chipHeight MEMBER chipHeight CONSTANT)
    Q_PROPERTY(double chipPadding MEMBER chipPadding CONSTANT)
    Q_PROPERTY(double addPadding MEMBER addPadding CONSTANT)
    Q_PROPERTY(double chipSpacing MEMBER chipSpacing CONSTANT)
    Q_PROPERTY(double addSpacing MEMBER addSpacing CONSTANT)
    Q_PROPERTY(double chipFont MEMBER chipFont CONSTANT)
    Q_PROPERTY(double pencil MEMBER pencil CONSTANT)
    Q_PROPERTY(double litMark MEMBER litMark CONSTANT)
    Q_PROPERTY(double litMarkLineWidth MEMBER litMarkLineWidth CONSTANT)
    Q_PROPERTY(double plus MEMBER plus CONSTANT)
    // The editor's frame.
    Q_PROPERTY(double windowWidth MEMBER windowWidth CONSTANT)
    Q_PROPERTY(double windowHeight MEMBER windowHeight CONSTANT)
    Q_PROPERTY(double padding MEMBER padding CONSTANT)
    Q_PROPERTY(double paddingTop MEMBER paddingTop CONSTANT)
    Q_PROPERTY(double spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(double boxRadius MEMBER boxRadius CONSTANT)
    Q_PROPERTY(double nameFont MEMBER nameFont CONSTANT)
    Q_PROPERTY(double nameHeight MEMBER nameHeight CONSTANT)
    Q_PROPERTY(double namePadding MEMBER namePadding CONSTANT)
    Q_PROPERTY(double notesHeight MEMBER notesHeight CONSTANT)
    Q_PROPERTY(double notesFont MEMBER notesFont CONSTANT)
    Q_PROPERTY(double notesPaddingH MEMBER notesPaddingH CONSTANT)
    Q_PROPERTY(double notesPaddingV MEMBER notesPaddingV CONSTANT)
    Q_PROPERTY(double hintPaddingH MEMBER hintPaddingH CONSTANT)
    // The documents section.
    Q_PROPERTY(double sectionSpacing MEMBER sectionSpacing CONSTANT)
    Q_PROPERTY(double titleFont MEMBER titleFont CONSTANT)
    Q_PROPERTY(double smallFont MEMBER smallFont CONSTANT)
    Q_PROPERTY(double statusSpacing MEMBER statusSpacing CONSTANT)
    Q_PROPERTY(double listSpacing MEMBER listSpacing CONSTANT)
    Q_PROPERTY(double listRadius MEMBER listRadius CONSTANT)
    Q_PROPERTY(double dash MEMBER dash CONSTANT)
    Q_PROPERTY(double gap MEMBER gap CONSTANT)
    Q_PROPERTY(double rowHeight MEMBER rowHeight CONSTANT)
    Q_PROPERTY(double rowPadding MEMBER rowPadding CONSTANT)
    Q_PROPERTY(double rowRadius MEMBER rowRadius CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double icon MEMBER icon CONSTANT)
    Q_PROPERTY(double noteFont MEMBER noteFont CONSTANT)
    Q_PROPERTY(double removeSize MEMBER removeSize CONSTANT)
    Q_PROPERTY(double removeSymbol MEMBER removeSymbol CONSTANT)
    // The folder sections.
    Q_PROPERTY(double askHeight MEMBER askHeight CONSTANT)
    Q_PROPERTY(double fieldHeight MEMBER fieldHeight CONSTANT)
    Q_PROPERTY(double fieldPadding MEMBER fieldPadding CONSTANT)
    Q_PROPERTY(double fieldSpacing MEMBER fieldSpacing CONSTANT)
    Q_PROPERTY(double sparkles MEMBER sparkles CONSTANT)
    Q_PROPERTY(double busyWidth MEMBER busyWidth CONSTANT)
    Q_PROPERTY(double checkHeight MEMBER checkHeight CONSTANT)
    Q_PROPERTY(double checkFont MEMBER checkFont CONSTANT)
    Q_PROPERTY(double checkSpacing MEMBER checkSpacing CONSTANT)

public:
    using QObject::QObject;

    // Behind the text areas: black at 35 %.
    static QColor boxFill();
    // Behind a listed document: white at 4.5 %.
    static QColor rowFill();
    // An unlit work chip: white at 10 %; the add chip: white at 6 %.
    static QColor unlitFill();
    static QColor addFill();
    // Eased out over 0.16 s.
    static Motion tap();

    static constexpr double chipHeight = 24;
    static constexpr double chipPadding = 10;
    static constexpr double addPadding = 9;
    static constexpr double chipSpacing = 6;
    static constexpr double addSpacing = 5;
    static constexpr double chipFont = 11.5;
    static constexpr double pencil = 9.5;
    // The check mark that leads the lit chip's name, so the current work
    // reads by more than its fill, in points: the symbol's size, and its
    // lines drawn bolder than the icon set's.
    static constexpr double litMark = 12;
    static constexpr double litMarkLineWidth = 1.5;
    static constexpr double plus = 9;

    static constexpr double windowWidth = 600;
    static constexpr double windowHeight = 600;
    static constexpr double padding = 28;
    static constexpr double paddingTop = 44;
    static constexpr double spacing = 16;
    static constexpr double boxRadius = 10;
    static constexpr double nameFont = 17;
    static constexpr double nameHeight = 44;
    static constexpr double namePadding = 11;
    static constexpr double notesHeight = 104;
    static constexpr double notesFont = 13.5;
    static constexpr double notesPaddingH = 6;
    static constexpr double notesPaddingV = 9;
    static constexpr double hintPaddingH = 11;

    static constexpr double sectionSpacing = 10;
    static constexpr double titleFont = 13;
    static constexpr double smallFont = 12;
    static constexpr double statusSpacing = 6;
    static constexpr double listSpacing = 4;
    static constexpr double listRadius = 10;
    static constexpr double dash = 5;
    static constexpr double gap = 4;
    static constexpr double rowHeight = 32;
    static constexpr double rowPadding = 10;
    static constexpr double rowRadius = 8;
    static constexpr double rowSpacing = 9;
    static constexpr double icon = 18;
    static constexpr double noteFont = 11.5;
    static constexpr double removeSize = 20;
    static constexpr double removeSymbol = 9;

    static constexpr double askHeight = 34;
    static constexpr double fieldHeight = 32;
    static constexpr double fieldPadding = 10;
    static constexpr double fieldSpacing = 8;
    static constexpr double sparkles = 12;
    static constexpr double busyWidth = 60;
    static constexpr double checkHeight = 24;
    static constexpr double checkFont = 12.5;
    static constexpr double checkSpacing = 2;
};
