/*
 * Draws the test decks and runs the real program on them as a child process. A test calls `start`
 * once, then `printed` or `ended`; both add the child's new output to `said`, which grows for the
 * whole run, so line indexes stay valid between calls. The destructor stops a child that is still
 * running.
 */
#include "DeckProgram.h"

#include "HarnessProcess.h"

#include "support/EventLoop.h"

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace harnesstests {

QString slidesPdf(const QString& path, const QStringList& titles) {
    QPdfWriter writer(path);
    // At 72 dots an inch one painter unit is one point, and with no margins the origin is the
    // page's corner, so the title at x 80 starts at 80/960, about 0.08 of the width.
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (qsizetype page = 0; page < titles.size(); ++page) {
        // The writer already stands on its first page; a new page before it would add a blank
        // slide.
        if (page > 0) {
            writer.newPage();
        }
        painter.setFont(QFont(QStringLiteral("Inter"), 48));
        painter.drawText(QRectF(80, 60, 800, 90), titles[page]);
        painter.setFont(QFont(QStringLiteral("Inter"), 24));
        painter.drawText(QRectF(80, 300, 800, 60),
                         QStringLiteral("Slide %1 of %2, with words on it").arg(page + 1).arg(titles.size()));
        painter.fillRect(QRectF(600, 400, 200, 80), QColor(30, 90, 200));
        painter.setFont(QFont(QStringLiteral("Inter"), 18));
        painter.drawText(QRectF(80, 420, 400, 40), QStringLiteral("Made for the room"));
    }
    return path;
}

DeckProgram::~DeckProgram() {
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
}

void DeckProgram::start(const QString& deck, const Variables& more, bool bare) {
    Variables variables{{QStringLiteral("CUEWELL_FLOW"), deck},
                        {QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl")}};
    if (bare) {
        variables.append({QStringLiteral("CUEWELL_BARE"), QString()});
    }
    variables.append(more);
    onDisplay(program, variables);
    program.start();
    // A failed assertion leaves `start` alone, not the test that called it.
    ASSERT_TRUE(program.waitForStarted());
}

QStringList DeckProgram::printed() {
    said += QString::fromUtf8(program.readAllStandardOutput());
    return said.split(u'\n', Qt::SkipEmptyParts);
}

bool DeckProgram::ended(std::chrono::milliseconds limit) {
    const bool done = testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }, limit);
    // One last read, so that `said` is up to date for failure messages even when the limit ran
    // out.
    printed();
    return done;
}

}  // namespace harnesstests
