// The cost the panel's view adds to the session's changes. An answer
// streaming into the strip: every piece of the answer changes the
// session's lines, and the view model recomputes its looks from them. A
// change of the panel's open side, against a new word in the strip: the GUI
// thread's work until the first frame that shows it, in the real panel
// window drawn by the OpenGL renderer (or the software renderer, with
// TAVRO_BENCH_RENDERER=software). The panel cases need an X display and
// a process of their own:
//   scripts/test-session env QT_QPA_PLATFORM=xcb
//       build/bench/bench/cuewell_prompter_bench --benchmark_filter=panel

#include "BenchApplication.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "PanelFrames.h"
#include "Platform/defaults/Defaults.h"

#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(CuewellPlugin)
Q_IMPORT_QML_PLUGIN(HelvaneUIPlugin)

namespace {

using namespace std::chrono_literals;

// One answer of `state.range(0)` words arriving word by word into the line
// on stage, with or without the view following the session.
void streamIntoTheStrip(benchmark::State& state, bool withView) {
    coreApplication();
    QTemporaryDir folder;
    platform::Defaults defaults(folder.filePath(QStringLiteral("defaults.conf")));
    Prompter prompter(defaults);
    prompter.setActive(true);
    prompter.setShown(true);
    std::unique_ptr<PrompterViewModel> view;
    if (withView) {
        view = std::make_unique<PrompterViewModel>(prompter);
    }
    Prompter::Line line = Prompter::Line::make(QString(), PrompterKind::say);
    prompter.setStage(line.id);
    const int words = int(state.range(0));
    for (auto _ : state) {
        line.text.clear();
        for (int i = 0; i < words; ++i) {
            line.text += QStringLiteral("word%1 ").arg(i);
            prompter.setLines({line});
        }
    }
    state.SetItemsProcessed(state.iterations() * words);
}

void withoutTheView(benchmark::State& state) {
    streamIntoTheStrip(state, false);
}
void withTheView(benchmark::State& state) {
    streamIntoTheStrip(state, true);
}

// The faces the panel cases show.
enum class Face {
    setup,
    live,
    focus
};

// A session shown in its real panel window, in a call or before one.
class ShownPanel {
public:
    explicit ShownPanel(Face face) : defaults_(folder_.filePath(QStringLiteral("defaults.conf"))) {
        PrompterHost::makePanel = &NotchPanel::make;
        prompter_ = std::make_unique<Prompter>(defaults_);
        prompter_->show();
        prompter_->stopWatchingPointer();
        if (face != Face::setup) {
            prompter_->setActive(true);
            line_ = Prompter::Line::make(QStringLiteral("We can start in May at the pilot price"), PrompterKind::say);
            prompter_->setLines(
                {Prompter::Line::make(QStringLiteral("Ask them about the timeline"), PrompterKind::note), line_});
            prompter_->setStage(line_.id);
        }
        if (face == Face::focus) {
            prompter_->setMode(PrompterMode::script);
            prompter_->setScript(QStringLiteral("Thanks for making the time today. We can start in May. The pilot "
                                                "runs for six weeks. After that the price holds for a year."));
            prompter_->setFocus(true);
        }
        auto* panel = static_cast<NotchPanel*>(prompter_->panel());
        window_ = panel ? &panel->window() : nullptr;
        if (window_) {
            frames_ = std::make_unique<PanelFrames>(*window_);
            // The panel grows open after the window first shows.
            frames_->settle(3s);
            content_ = itemNamed(window_->contentItem(), "content");
        }
    }
    ~ShownPanel() {
        prompter_.reset();
        PrompterHost::makePanel = nullptr;
    }
    ShownPanel(const ShownPanel&) = delete;
    ShownPanel& operator=(const ShownPanel&) = delete;

    // Why the panel cannot be measured, if it cannot.
    const char* fault() const {
        if (!window_ || !content_) {
            return "the panel's view did not show";
        }
        if (window_->rendererInterface()->graphicsApi() != quickRenderer()) {
            return "the panel is not drawn by the renderer asked for";
        }
        return nullptr;
    }

    Prompter& prompter() { return *prompter_; }
    Prompter::Line& line() { return line_; }
    PanelFrames& frames() { return *frames_; }
    QQuickItem& content() { return *content_; }

private:
    QTemporaryDir folder_;
    platform::Defaults defaults_;
    std::unique_ptr<Prompter> prompter_;
    Prompter::Line line_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<PanelFrames> frames_;
    QQuickItem* content_ = nullptr;
};

double millis(std::chrono::nanoseconds span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Median and 90th percentile of each change's figures, as counters.
void report(benchmark::State& state, const std::vector<PanelFrames::Cost>& costs) {
    std::vector<double> work;
    std::vector<double> shown;
    for (const PanelFrames::Cost& cost : costs) {
        work.push_back(millis(cost.work));
        shown.push_back(millis(cost.shown));
    }
    const auto rank = [](std::vector<double> values, double share) {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5))];
    };
    state.counters["changes"] = double(costs.size());
    state.counters["gui_ms_median"] = rank(work, 0.5);
    state.counters["gui_ms_p90"] = rank(work, 0.9);
    state.counters["shown_ms_median"] = rank(shown, 0.5);
    state.counters["shown_ms_p90"] = rank(shown, 0.9);
}

// Shows the face and makes one change per iteration, each measured until a
// frame for which `shows` holds; between two changes the panel settles.
void measureChanges(benchmark::State& state, Face face, const std::function<void(ShownPanel&)>& change,
                    const std::function<bool(ShownPanel&)>& shows) {
    if (!guiApplication()) {
        state.SkipWithError("needs a process of its own: --benchmark_filter=panel");
        return;
    }
    if (!Fonts::loadBundledFamily().ok()) {
        state.SkipWithError("the bundled font did not load");
        return;
    }
    ShownPanel panel(face);
    if (const char* fault = panel.fault()) {
        state.SkipWithError(fault);
        return;
    }
    std::vector<PanelFrames::Cost> costs;
    for (auto _ : state) {
        const auto cost = panel.frames().measure([&] { change(panel); }, [&] { return shows(panel); });
        state.PauseTiming();
        if (!cost) {
            state.SkipWithError("no frame showed the change");
            break;
        }
        costs.push_back(*cost);
        panel.frames().settle(500ms);
        state.ResumeTiming();
    }
    report(state, costs);
}

// Each iteration moves the open side on (left, none, right, none); the
// change shows in the frame in which the content stands clear of the new
// side (moved, or narrowed).
void panelOpenSide(benchmark::State& state) {
    const std::array<std::optional<Prompter::Side>, 4> sides{Prompter::Side::left, std::nullopt, Prompter::Side::right,
                                                             std::nullopt};
    size_t next = 0;
    QRectF before;
    const auto stands = [](ShownPanel& panel) { return QRectF(panel.content().position(), panel.content().size()); };
    measureChanges(
        state, Face(state.range(0)),
        [&](ShownPanel& panel) {
            before = stands(panel);
            panel.prompter().setOpen(sides.at(next++ % sides.size()));
        },
        [&](ShownPanel& panel) { return stands(panel) != before; });
}

// Each iteration adds a word to the line on stage; the first frame after
// it shows it.
void panelNewWord(benchmark::State& state) {
    int word = 0;
    measureChanges(
        state, Face::live,
        [&](ShownPanel& panel) {
            panel.line().text += QStringLiteral(" and then%1").arg(word++);
            panel.prompter().setLines({panel.line()});
        },
        [](ShownPanel&) { return true; });
}

}  // namespace

BENCHMARK(withoutTheView)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(withTheView)->Arg(60)->Unit(benchmark::kMicrosecond);
// Faces: 0 the setup card, 1 the live strip, 2 the read-along rows.
BENCHMARK(panelOpenSide)->DenseRange(0, 2)->Iterations(24)->Unit(benchmark::kMillisecond);
BENCHMARK(panelNewWord)->Iterations(24)->Unit(benchmark::kMillisecond);
