#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The rules of the flow editor's preview side: the sentence under the
// controls and its colour, the talk's minutes, the progress bar and the
// labels of the read and preview buttons.
namespace editorlooks {

// The talk's length in whole minutes, halves away from zero, at least 1.
int minutes(double seconds);

struct Info {
    QString text;
    QColor colour;
};
// What the run is doing: a rehearsal (whose reader hears nothing yet, or
// words not in the text), a playing preview, the run's note.
struct State {
    bool rehearsing = false;
    bool silent = false;
    bool away = false;
    bool playing = false;
    std::optional<QString> note;
    double length = 0;
};
Info info(const State& state);

// The share of the talk behind the current point, from 0 to 1.
double progress(int at, double said, int lines);

struct Button {
    QString label;
    QString symbol;
};
Button readButton(bool rehearsing);
Button previewButton(bool playing);

}  // namespace editorlooks
