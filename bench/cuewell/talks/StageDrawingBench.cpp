// Drawing the slide on stage on the GUI thread (its PDF page's picture cut
// into plate and pieces) at the width of a 1728-point screen at scale 2 and
// at the 5,120-pixel cap, median and worst over a 20-slide deck; and the
// resident memory while the stage steps through the deck with its cache.

#include "Cuewell/talks/views/StageModel.h"
#include "Cuewell/talks/views/StagePages.h"
#include "Platform/pdf/PdfDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Sets the PDF's page count, the deck's slide list and the beats alike, so the three stay in step.
constexpr int benchSlides = 20;

// Makes the one application on the first call and returns the same one afterwards. The arguments
// are static because QGuiApplication refers to them for its whole life.
QGuiApplication& benchApplication() {
    static int argc = 1;
    static char name[] = "stage-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *application;
}

// A deck of 20 slides, each a title, three lines and a chart of bars, with
// the four pieces later beats bring in.
struct BenchDeck {
    // Holds the PDF that deck.pdf points to. The directory is removed when this member is
    // destroyed, so it has to live as long as the deck.
    QTemporaryDir folder;
    Deck deck;
    Flow flow;

    // Draws the PDF first, then describes the same slides as pieces and beats. The two halves are
    // tied by hand: piece rectangles are fractions of the 960 by 540 page and must be moved along
    // with the drawing.
    BenchDeck() {
        benchApplication();
        const QString path = folder.filePath(QStringLiteral("deck.pdf"));
        QPdfWriter writer(path);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
        QPainter painter(&writer);
        for (int slide = 0; slide < benchSlides; ++slide) {
            if (slide > 0) {
                writer.newPage();
            }
            painter.fillRect(QRectF(0, 0, 960, 540), QColor(250, 248, 240));
            painter.setPen(QColor(20, 30, 70));
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
            painter.drawText(QPointF(60, 100), QStringLiteral("Slide %1 of the plan").arg(slide + 1));
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 22));
            for (int line = 0; line < 3; ++line) {
                painter.drawText(QPointF(80, 190 + line * 60),
                                 QStringLiteral("A point of the talk, line %1").arg(line));
            }
            for (int bar = 0; bar < 5; ++bar) {
                // Bars stand on y 460 and grow by 40: bar 0 is 80 high, bar 4 is 240 high with its
                // top at 220.
                painter.fillRect(QRectF(600 + bar * 60, 460 - (bar + 2) * 40, 40, (bar + 2) * 40),
                                 QColor::fromHsv(bar * 50, 180, 200));
            }
        }
        painter.end();
        deck.name = QStringLiteral("bench");
        deck.pdf = path;
        for (int slide = 0; slide < benchSlides; ++slide) {
            DeckSlide page;
            // Piece 0 frames the title: y 0.1 to 0.2 of 540 is 54 to 108, around the baseline at
            // 100.
            page.pieces = {{QString(), QRectF(0.05, 0.1, 0.7, 0.1), std::nullopt}};
            for (int line = 0; line < 3; ++line) {
                page.pieces.append({QString(), QRectF(0.07, (160 + line * 60) / 540.0, 0.5, 0.08), std::nullopt});
            }
            // Piece 4 frames the chart, about 595 to 902 across and 119 to 464 down, which holds
            // all five bars.
            page.pieces.append({QString(), QRectF(0.62, 0.22, 0.32, 0.64), std::nullopt});
            deck.slides.append(page);
            // Each slide gets exactly two beats, the title and then the other four pieces.
            // stepThroughDeck relies on that when it looks up a slide's first beat at slide * 2.
            Beat first;
            first.slide = slide;
            first.show = {0};
            Beat second;
            second.slide = slide;
            second.show = {1, 2, 3, 4};
            flow.beats.append(first);
            flow.beats.append(second);
        }
    }
};

// Built on first use and shared by both benchmarks, which call it ahead of their timed loops so
// that drawing the PDF is not measured.
BenchDeck& benchDeck() {
    static BenchDeck* deck = new BenchDeck;
    return *deck;
}

// Reads the process's resident memory from Linux's /proc, where it is given in kB: "VmRSS: 123456
// kB" loses its six-character label and yields 123456 * 1024 = 126418944. Answers 0 when the file
// can't be opened or has no such line.
qint64 residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
        }
    }
    return 0;
}

void drawOnStage(benchmark::State& state) {
    BenchDeck& bench = benchDeck();
    const double width = double(state.range(0));
    auto document = platform::PdfDocument::open(*bench.deck.pdf);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int slide = 0; slide < benchSlides; ++slide) {
            QElapsedTimer timer;
            timer.start();
            auto drawn = PdfStagePages::drawPage(document.value(), slide, bench.flow.waiting(slide),
                                                 bench.deck.slides[slide].pieces, width);
            benchmark::DoNotOptimize(drawn);
            milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    // Index 10 of 20 sorted times, the upper of the two middle ones.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK(drawOnStage)->Arg(4320)->Arg(5120)->Iterations(1)->Unit(benchmark::kMillisecond);

// The stage stepping through the deck: the slide on stage drawn at once,
// the two ahead on the worker, the cache trimmed at each change.
void stepThroughDeck(benchmark::State& state) {
    BenchDeck& bench = benchDeck();
    // Works back from the wanted drawing width to a screen width in points by taking off the scale
    // of 2, passed to load below, and the overscan. For 4320 that is 2160 points before the
    // overscan is divided out.
    const double screenWidth = double(state.range(0)) / 2 / StageModel::drawingOverscan;
    qint64 before = 0;
    qint64 most = 0;
    qint64 cached = 0;
    for (auto _ : state) {
        StageModel model;
        // Taken before load, so the growth includes opening the document and the first drawings.
        // It is overwritten on each pass while the maxima carry on, so the counters fit together
        // because the benchmark is held to one iteration.
        before = residentBytes();
        model.load(bench.deck, bench.flow, PdfStagePages::open(*bench.deck.pdf),
                   QSizeF(screenWidth, screenWidth * 9 / 16), 2);
        for (int slide = 1; slide < benchSlides; ++slide) {
            model.go(slide, {}, bench.flow.beats[slide * 2], Beat::Enter::push);
            const int last = std::min(slide + 2, benchSlides - 1);
            // No event loop runs during a benchmark, so events are turned here until the slide two
            // ahead is in the model. Near the end the target stays at the last slide: 17, 18 and
            // 19 all wait for 19.
            while (!model.slides().contains(last)) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
            qint64 bytes = 0;
            for (const StageModel::Drawn& drawn : model.slides()) {
                bytes += drawn.whole.sizeInBytes();
                // Equal cache keys mean both images share one pixel buffer, which must be counted
                // once.
                if (drawn.plate.cacheKey() != drawn.whole.cacheKey()) {
                    bytes += drawn.plate.sizeInBytes();
                }
                for (const auto& piece : drawn.pieces) {
                    bytes += piece.image.sizeInBytes();
                }
            }
            cached = std::max(cached, bytes);
            // Sampled after the slides ahead have arrived, once per step; a shorter peak between
            // samples does not show.
            most = std::max(most, residentBytes());
        }
    }
    state.counters["resident_growth_MiB"] = double(most - before) / (1024 * 1024);
    state.counters["cache_MiB"] = double(cached) / (1024 * 1024);
}
BENCHMARK(stepThroughDeck)->Arg(4320)->Arg(5120)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
