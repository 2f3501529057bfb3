#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <utility>

namespace harnesstests {

// A 16:9 deck drawn by Qt's PDF writer: on each slide its title, a line of
// text, a filled rectangle and a note beside it.
QString slidesPdf(const QString& path, const QStringList& titles);

// The real program running the deck-to-talk scenario on the test's display,
// drawing with OpenGL, its standard output gathered as it comes.
class DeckProgram {
public:
    using Variables = QList<std::pair<QString, QString>>;

    ~DeckProgram();

    // Starts it with "CUEWELL_FLOW" set to `deck` and the variables given;
    // `bare` runs it as if no AI were linked.
    void start(const QString& deck, const Variables& more, bool bare = true);
    // What it printed so far, line by line.
    QStringList printed();
    // Waits until it ends (within the limit).
    bool ended(std::chrono::milliseconds limit = std::chrono::minutes(2));

    QProcess program;
    QString said;
};

}  // namespace harnesstests
