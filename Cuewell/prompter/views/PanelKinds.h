#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The closed sets the prompter's panel view is drawn from, named for QML
// (`PanelKinds.Live`); QML reads enumerators by name only when they start
// with a capital, and finds them without their enumeration's name, so the
// sets share no word.
class PanelKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PanelKinds only names the faces and parts of the prompter's panel.")

public:
    // What the panel shows.
    enum class Face {
        Closed,
        Setup,
        Live,
        Focus
    };
    Q_ENUM(Face)

    // The line the drop highlight follows: the panel's outline, or the
    // notch rim upright or upside down.
    enum class DropEdge {
        Outline,
        Rim,
        RimUpsideDown
    };
    Q_ENUM(DropEdge)

    // The main line of the live strip.
    enum class MainLine {
        LargeExplanation,
        StageLine,
        Waiting
    };
    Q_ENUM(MainLine)

    // What the status slot of the live strip holds.
    enum class StatusSlot {
        HoverHint,
        NextButton,
        StatusText
    };
    Q_ENUM(StatusSlot)

    // How a line of the strip is drawn.
    enum class LineDrawing {
        Reading,
        Marked,
        Reply
    };
    Q_ENUM(LineDrawing)

    // The colour class of a word being read.
    enum class WordTone {
        Said,
        Voice,
        Coming,
        Ahead
    };
    Q_ENUM(WordTone)

    // What a press on a control of the panel does.
    enum class Press {
        Instant,
        Listen,
        Screen,
        Focus,
        FocusOff,
        LookOnce,
        Explain,
        CloseExplanation,
        TheyAsked,
        Next,
        Stop,
        Close
    };
    Q_ENUM(Press)
};
