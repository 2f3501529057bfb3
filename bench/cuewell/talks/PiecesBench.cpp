// Finding the pieces of slides: per slide of a 40-slide deck (its page drawn
// 640 pixels wide, then the finding), reported as the median and the worst
// slide; and a white slide strewn with hundreds of dots, whose merging goes
// on until 14 pieces are left.

#include "Cuewell/talks/Deck.h"
#include "Cuewell/talks/views/Pieces.h"
#include "Platform/pdf/PdfDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// QApplication holds a reference to argc and uses argv for as long as it lives, so these stay at
// namespace scope. The name is a writable array because argv takes char*, not const char*.
int argc = 1;
char name[] = "cuewell_talks_bench";
char* argv[] = {name, nullptr};

// Creates the application on the first call; later calls find the instance and leave it alone. It
// is never deleted, so fonts and painters can rely on it in every benchmark. The platform has to
// be set before construction, which is when Qt reads it.
void application() {
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// A deck of 40 slides: a title, three points, a chart of bars and a logo.
QString fortySlides(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("forty.pdf"));
    QPdfWriter writer(path);
    // At 72 dots an inch one painter unit is one point, so the coordinates below run over 960 by
    // 540.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    QPainter painter(&writer);
    for (int slide = 0; slide < 40; ++slide) {
        // The writer starts out on a first page, so a new one is asked for only from the second
        // slide on; otherwise the deck would open with a blank page.
        if (slide > 0) {
            writer.newPage();
        }
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setPointSize(36);
        painter.setFont(title);
        painter.drawText(QPointF(60, 90), QStringLiteral("Part %1 of the plan").arg(slide + 1));
        QFont body(QStringLiteral("DejaVu Sans"));
        body.setPointSize(20);
        painter.setFont(body);
        for (int point = 0; point < 3; ++point) {
            painter.drawText(QPointF(80, 180 + 40.0 * point), QStringLiteral("• Point %1 of this part").arg(point + 1));
        }
        for (int bar = 0; bar < 6; ++bar) {
            // Heights run from 40 to 190 and move on one step per slide: slide 0 has 40, 65 and so
            // on to 165, slide 3 has 115, 140, 165, 190, 40, 65.
            const double height = 40 + 25.0 * ((slide + bar) % 7);
            painter.fillRect(QRectF(560 + 55.0 * bar, 460 - height, 40, height), QColor(31, 78, 121));
        }
        painter.fillRect(QRectF(860, 30, 60, 40), QColor(200, 60, 40));
    }
    // Ending the painter completes the PDF, so it comes before the path is handed to a reader.
    painter.end();
    return path;
}

void findOnEachSlide(benchmark::State& state) {
    application();
    QTemporaryDir folder;
    const auto document = platform::PdfDocument::open(fortySlides(folder));
    if (!document) {
        state.SkipWithError("the deck did not open");
        return;
    }
    // Pages and their text blocks are read ahead of the loop, which leaves only Pieces::find
    // inside the timer.
    std::vector<platform::PdfPage> pages;
    std::vector<QList<DeckBlock>> texts;
    for (int index = 0; index < document->pageCount(); ++index) {
        pages.push_back(*document->page(index));
        texts.push_back(Deck::blocks(pages.back()));
    }
    std::vector<double> times;
    for (auto _ : state) {
        // Each pass drops the times of the one before, so the counters describe the last of the
        // three iterations.
        times.clear();
        for (size_t index = 0; index < pages.size(); ++index) {
            QElapsedTimer clock;
            clock.start();
            benchmark::DoNotOptimize(Pieces::find(pages[index], texts[index]));
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    // Of 40 sorted times this takes index 20, the upper of the two middle ones.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}
BENCHMARK(findOnEachSlide)->Unit(benchmark::kMillisecond)->Iterations(3);

void mergeDots(benchmark::State& state) {
    application();
    QImage slide(Pieces::pictureWidth, 360, QImage::Format_RGBA8888_Premultiplied);
    slide.fill(Qt::white);
    QPainter painter(&slide);
    // A fixed seed strews the same dots on every run, so timings can be compared.
    QRandomGenerator random(20261219);
    for (int dot = 0; dot < int(state.range(0)); ++dot) {
        // The bounds keep each 3 by 3 dot inside the slide: the largest y is 355, whose dot ends
        // at row 357 of 360.
        painter.fillRect(QRect(random.bounded(Pieces::pictureWidth - 4), random.bounded(356), 3, 3), Qt::black);
    }
    painter.end();
    qsizetype pieces = 0;
    for (auto _ : state) {
        pieces = Pieces::find(slide, {}).size();
    }
    state.counters["pieces"] = double(pieces);
}
BENCHMARK(mergeDots)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
