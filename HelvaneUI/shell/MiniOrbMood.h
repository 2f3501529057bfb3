#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The looks of the small orb mark, named for QML (`MiniOrbMood.Working`):
// drifting eyes, eyes right and swaying, wide eyes and a bounce, smiling
// closed eyes, and rising with the voice.
class MiniOrbMood : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MiniOrbMood only names the moods of the mini orb.")

public:
    enum class Mood {
        Idle,
        Working,
        NeedsYou,
        Happy,
        Listening
    };
    Q_ENUM(Mood)
};
