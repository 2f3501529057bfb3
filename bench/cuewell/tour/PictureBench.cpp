// One frame's display list of each tour scene, worked out on the GUI
// thread at 50 moments spread over the scene's narration clip, as the
// stage does 60 times a second while a scene plays. Reports the median and
// the worst frame of the 50 (target: under 0.2 ms each). Run with
//   build/bench/bench/cuewell_tour_bench

#include "Cuewell/onboarding/NarrationPart.h"
#include "Cuewell/tour/ExplainKeys.h"
#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/TourPicture.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

int argc = 1;
char name[] = "cuewell_tour_bench";
char* argv[] = {name, nullptr};

// The GUI application whose fonts measure the pictures' texts; answers
// whether the bundled fonts are loaded.
bool application() {
    if (!QCoreApplication::instance()) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        new QGuiApplication(argc, argv);
    }
    return Fonts::loadBundledFamily().ok();
}

QMap<QString, NarrationPart> narration() {
    QFile file(QDir(QStringLiteral(TAVRO_VOICE_FOLDER)).filePath(QStringLiteral("voice.json")));
    return file.open(QIODevice::ReadOnly) ? narration::decodeIndex(file.readAll()) : QMap<QString, NarrationPart>();
}

void oneFrame(benchmark::State& state, TourScene scene) {
    if (!application()) {
        state.SkipWithError("the bundled fonts did not load");
        return;
    }
    const NarrationPart part = narration().value(tourscene::rawValue(scene));
    if (part.words.isEmpty()) {
        state.SkipWithError("the build's narration is missing");
        return;
    }
    const QStringList keys = explainKeys(QStringLiteral("Ctrl+Alt+E"));
    std::vector<double> frames;
    for (auto _ : state) {
        frames.clear();
        for (int i = 0; i < 50; ++i) {
            const double t = part.length * (i + 0.5) / 50;
            const auto began = std::chrono::steady_clock::now();
            StageItems items = TourPicture::draw(TourStage(scene, part, t), QSizeF(540, 158), keys);
            benchmark::DoNotOptimize(items);
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames.at(frames.size() / 2);
    state.counters["worst_ms"] = frames.back();
}

}  // namespace

BENCHMARK_CAPTURE(oneFrame, answers, TourScene::answers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFrame, reading, TourScene::reading)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFrame, explain, TourScene::explain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFrame, screen, TourScene::screen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFrame, presentation, TourScene::presentation)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneFrame, yours, TourScene::yours)->Unit(benchmark::kMillisecond);
