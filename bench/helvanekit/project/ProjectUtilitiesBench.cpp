// A project of 20,000 entries described and searched for its icon, and the
// tile of a 4000 × 3000 photo and of a large SVG logo.

#include "HelvaneKit/project/ProjectAnatomy.h"
#include "HelvaneKit/project/ProjectIcon.h"
#include "Platform/images/QtImageCodec.h"
#include "bench/helvanekit/contracts/AllocationMeter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int entries = 20000;

// 200 folders of 99 files each (source, pictures, documents), in four levels.
const QTemporaryDir& generatedProject() {
    static const auto project = [] {
        auto dir = std::make_unique<QTemporaryDir>();
        const QStringList names{QStringLiteral("Button%1.tsx"), QStringLiteral("shot%1.png"),
                                QStringLiteral("plan%1.md"), QStringLiteral("data%1.json")};
        for (int folder = 0; folder < 200; ++folder) {
            const QString relative =
                QStringLiteral("src/area%1/part%2/items%3").arg(folder % 5).arg(folder % 20).arg(folder);
            QDir().mkpath(dir->filePath(relative));
            for (int file = 0; file < 99; ++file) {
                QFile out(dir->filePath(relative + u'/' + names[file % names.size()].arg(file)));
                if (out.open(QIODevice::WriteOnly)) {
                    out.write(file % 4 == 2 ? "# A plan\nbody\n" : "x");
                }
            }
        }
        return dir;
    }();
    return *project;
}

void Scan(benchmark::State& state) {
    const QUrl root = QUrl::fromLocalFile(generatedProject().path());
    AllocationMeter::resetPeak();
    const std::size_t before = AllocationMeter::inUse();
    int total = 0;
    for (auto _ : state) {
        total = ProjectAnatomy::scan(root, entries).total;
    }
    state.counters["files"] = total;
    state.counters["peak_bytes"] = double(AllocationMeter::peak() - before);
}
BENCHMARK(Scan)->Unit(benchmark::kMillisecond);

void Candidates(benchmark::State& state) {
    const QUrl root = QUrl::fromLocalFile(generatedProject().path());
    AllocationMeter::resetPeak();
    const std::size_t before = AllocationMeter::inUse();
    qsizetype found = 0;
    for (auto _ : state) {
        found = ProjectIcon::candidates(root, QStringLiteral("Orbit"), 6, entries).size();
    }
    state.counters["candidates"] = double(found);
    state.counters["peak_bytes"] = double(AllocationMeter::peak() - before);
}
BENCHMARK(Candidates)->Unit(benchmark::kMillisecond);

const QTemporaryDir& pictures() {
    static const auto dir = [] {
        auto made = std::make_unique<QTemporaryDir>();
        QProcess::execute(QStringLiteral("convert"),
                          {QStringLiteral("-size"), QStringLiteral("4000x3000"), QStringLiteral("gradient:red-blue"),
                           QStringLiteral("-attenuate"), QStringLiteral("0.3"), QStringLiteral("+noise"),
                           QStringLiteral("Gaussian"), made->filePath(QStringLiteral("photo.jpg"))});
        QFile svg(made->filePath(QStringLiteral("logo.svg")));
        if (svg.open(QIODevice::WriteOnly)) {
            svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="4000">)");
            for (int i = 0; i < 400; ++i) {
                svg.write(QStringLiteral(R"(<circle cx="%1" cy="%2" r="40" fill="#203060"/>)")
                              .arg(1000 + (i % 20) * 100)
                              .arg(1000 + (i / 20) * 100)
                              .toUtf8());
            }
            svg.write("</svg>");
        }
        return made;
    }();
    return *dir;
}

// The process's own peak resident memory so far, in KiB (VmHWM): ImageMagick,
// which makes the pictures, runs as a child and is not counted.
double residentPeakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
        }
    }
    return 0;
}

void Prepare(benchmark::State& state, const QString& name) {
    platform::installImageCodec(std::make_shared<platform::QtImageCodec>());
    const QUrl file = QUrl::fromLocalFile(pictures().filePath(name));
    const double peakBefore = residentPeakKiB();
    bool made = false;
    for (auto _ : state) {
        const auto picture = ProjectIcon::load(file, 1024);
        made = picture && ProjectIcon::prepare(*picture).has_value();
    }
    state.counters["tile"] = made ? 1 : 0;
    state.counters["resident_peak_kib"] = residentPeakKiB();
    state.counters["resident_peak_before_kib"] = peakBefore;
}
BENCHMARK_CAPTURE(Prepare, photo_4000x3000, QStringLiteral("photo.jpg"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Prepare, svg_logo_4000, QStringLiteral("logo.svg"))->Unit(benchmark::kMillisecond);

}  // namespace
