#pragma once

#include "Cuewell/prompter/views/FocusLook.h"
#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fixed sizes, colours and timings of the prompter's panel view that
// its QML places things with: the live strip, the controls row, the script
// controls and the focus view.
class PanelLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor rim READ rim CONSTANT)
    Q_PROPERTY(QColor edge READ edge CONSTANT)
    Q_PROPERTY(double stripSpacing MEMBER stripSpacing CONSTANT)
    Q_PROPERTY(double leftSpacing MEMBER leftSpacing CONSTANT)
    Q_PROPERTY(double rightSpacing MEMBER rightSpacing CONSTANT)
    Q_PROPERTY(double waitingSize MEMBER waitingSize CONSTANT)
    Q_PROPERTY(double noticeSize MEMBER noticeSize CONSTANT)
    Q_PROPERTY(double statusSize MEMBER statusSize CONSTANT)
    Q_PROPERTY(double statusSpacing MEMBER statusSpacing CONSTANT)
    Q_PROPERTY(double nextSpacing MEMBER nextSpacing CONSTANT)
    Q_PROPERTY(double tagSize MEMBER tagSize CONSTANT)
    Q_PROPERTY(double dotSize MEMBER dotSize CONSTANT)
    Q_PROPERTY(double explanationIndent MEMBER explanationIndent CONSTANT)
    Q_PROPERTY(double rowHeight MEMBER rowHeight CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double dividerWidth MEMBER dividerWidth CONSTANT)
    Q_PROPERTY(double dividerHeight MEMBER dividerHeight CONSTANT)
    Q_PROPERTY(double fieldPaddingH MEMBER fieldPaddingH CONSTANT)
    Q_PROPERTY(double fieldPaddingV MEMBER fieldPaddingV CONSTANT)
    Q_PROPERTY(double fieldSpacing MEMBER fieldSpacing CONSTANT)
    Q_PROPERTY(double askSymbolSize MEMBER askSymbolSize CONSTANT)
    Q_PROPERTY(double askTextSize MEMBER askTextSize CONSTANT)
    Q_PROPERTY(double askWidth MEMBER askWidth CONSTANT)
    Q_PROPERTY(double modelSize MEMBER modelSize CONSTANT)
    Q_PROPERTY(double partSize MEMBER partSize CONSTANT)
    Q_PROPERTY(double engineSize MEMBER engineSize CONSTANT)
    Q_PROPERTY(double stopSymbolSize MEMBER stopSymbolSize CONSTANT)
    Q_PROPERTY(double focusStopSymbolSize MEMBER focusStopSymbolSize CONSTANT)
    Q_PROPERTY(QString stopLabel READ stopLabel CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(double focusSpacing MEMBER focusSpacing CONSTANT)
    Q_PROPERTY(double focusRowSpacing MEMBER focusRowSpacing CONSTANT)
    Q_PROPERTY(double focusWordSpacing MEMBER focusWordSpacing CONSTANT)
    Q_PROPERTY(double focusMinRowHeight MEMBER focusMinRowHeight CONSTANT)
    Q_PROPERTY(double focusBarHeight MEMBER focusBarHeight CONSTANT)
    Q_PROPERTY(double focusBarSpacing MEMBER focusBarSpacing CONSTANT)
    Q_PROPERTY(double focusNoteSize MEMBER focusNoteSize CONSTANT)
    Q_PROPERTY(double focusEmptySize MEMBER focusEmptySize CONSTANT)
    Q_PROPERTY(double focusEmptyTop MEMBER focusEmptyTop CONSTANT)
    Q_PROPERTY(double focusExplanationTop MEMBER focusExplanationTop CONSTANT)
    Q_PROPERTY(double focusNextSize MEMBER focusNextSize CONSTANT)
    Q_PROPERTY(Motion lineMotion READ lineMotion CONSTANT)
    Q_PROPERTY(Motion rowsMotion READ rowsMotion CONSTANT)
    Q_PROPERTY(Motion progressMotion READ progressMotion CONSTANT)
    Q_PROPERTY(Motion explanationMotion READ explanationMotion CONSTANT)
    Q_PROPERTY(Motion sizeMotion READ sizeMotion CONSTANT)
    Q_PROPERTY(Motion pulseMotion READ pulseMotion CONSTANT)
    Q_PROPERTY(double pulseLow MEMBER pulseLow CONSTANT)
    Q_PROPERTY(Motion contentIn READ contentIn CONSTANT)
    Q_PROPERTY(Motion contentOut READ contentOut CONSTANT)

public:
    using QObject::QObject;

    static QColor accent();
    static QColor fill() { return QColor(Qt::black); }
    static QColor rim() { return QColor(Qt::white); }
    static QColor edge() { return QColor(Qt::white); }
    // The faint white rim round a floating island, which the other panels
    // that float there (the update notch, the tour) draw too.
    static QColor islandRim();

    // The live strip: the line column and the two buttons at its end.
    static constexpr double stripSpacing = 14;
    static constexpr double leftSpacing = 4;
    static constexpr double rightSpacing = 6;
    static constexpr double waitingSize = 19;
    static constexpr double noticeSize = 9.5;
    static constexpr double statusSize = 10.5;
    static constexpr double statusSpacing = 6;
    static constexpr double nextSpacing = 4;
    static constexpr double tagSize = 9.5;
    static constexpr double dotSize = 6;
    static constexpr double explanationIndent = 34;
    // The stop and close symbols at the strip's end, and in the focus
    // view's bar.
    static constexpr double stopSymbolSize = 10;
    static constexpr double focusStopSymbolSize = 9;
    // What the stop and close buttons say to assistive technology.
    static QString stopLabel() { return QStringLiteral("Stop"); }
    static QString closeLabel() { return QStringLiteral("Close"); }

    // The controls row and the script controls.
    static constexpr double rowHeight = 24;
    static constexpr double rowSpacing = 6;
    static constexpr double dividerWidth = 1;
    static constexpr double dividerHeight = 14;
    static constexpr double fieldPaddingH = 9;
    static constexpr double fieldPaddingV = 4;
    static constexpr double fieldSpacing = 5;
    static constexpr double askSymbolSize = 10;
    static constexpr double askTextSize = 12;
    // The field takes the room the row leaves, at least this much.
    static constexpr double askWidth = 120;
    static constexpr double modelSize = 9.5;
    static constexpr double partSize = 10.5;
    static constexpr double engineSize = 9.5;

    // The focus view.
    static constexpr double focusSpacing = 4;
    static constexpr double focusRowSpacing = FocusLook::rowSpacing;
    static constexpr double focusWordSpacing = FocusLook::wordSpacing;
    static constexpr double focusMinRowHeight = FocusLook::minRowHeight;
    static constexpr double focusBarHeight = 20;
    static constexpr double focusBarSpacing = 8;
    static constexpr double focusNoteSize = 9.5;
    static constexpr double focusEmptySize = 18;
    static constexpr double focusEmptyTop = 8;
    static constexpr double focusExplanationTop = 4;
    static constexpr double focusNextSize = 10;

    // Lit words move smoothly, the rows slide as they change, the
    // explanation grows in place.
    static Motion lineMotion() { return Motion::easeOut(0.2); }
    static Motion rowsMotion() { return Motion::easeOut(0.22); }
    static Motion progressMotion() { return Motion::easeOut(0.12); }
    static Motion explanationMotion() { return Motion::easeOut(0.2); }
    static Motion sizeMotion();
    // The question field's symbol pulses while the AI thinks: down to this
    // opacity and back, each way in this time.
    static constexpr double pulseLow = 0.3;
    static Motion pulseMotion() { return Motion::easeInOut(0.6); }
    static Motion contentIn();
    static Motion contentOut();
};
