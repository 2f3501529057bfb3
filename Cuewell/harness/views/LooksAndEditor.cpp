/*
 * Pictures the prompter's panel and then drives the flow editor, in coroutines that await one
 * another and share the prompter, show and works handed in as parts. `run` lets `looks` finish
 * first, so the sample works are removed before the editor is made. It then goes one of two ways:
 * a rehearsal when the environment variable is set, or `editorChecks`, where each edit works on
 * what the one before left. Lines are counted from 0 in the calls and from 1 in the printed
 * sentences.
 */
#include "Cuewell/harness/views/LooksAndEditor.h"

#include "Cuewell/harness/DeckLines.h"
#include "Cuewell/harness/views/CardBranch.h"
#include "Cuewell/harness/views/ScenarioPicture.h"
#include "Cuewell/harness/views/ScenarioPictureLook.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/FlowEditorModel.h"
#include "Cuewell/talks/views/FlowWindow.h"
#include "Cuewell/talks/views/StageModel.h"
#include "Cuewell/works/Works.h"
#include "HelvaneKit/text/Graphemes.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fixed measures that `looks` gives the prompter as its top and notch width, rather than any read
// from a screen.
constexpr double housingHeight = 38;
constexpr double housingWidth = 209;
constexpr qsizetype scriptShown = 40;

// Becomes part of a picture's file name, after "prompter-".
QString modeWord(PrompterMode mode) {
    return promptersets::rawValue(mode);
}

// The pictures' names, views and properties, made outside the coroutines,
// whose frames this compiler cannot build from initializer lists.
QVariantMap panelOf(PrompterViewModel& view) {
    // The variant holds a bare pointer, so the view model has to outlive the window that shows it.
    return {{u"prompter"_s, QVariant::fromValue(&view)}};
}

QUrl panelPicture() {
    return QUrl(u"qrc:/qt/qml/Cuewell/harness/views/PrompterPicture.qml"_s);
}

// Takes its strings by value, as a coroutine's frame must own what it reads after a suspension;
// `view` stays a reference, so the caller keeps it alive until this has been awaited.
QCoro::Task<> panel(QString folder, QString name, PrompterViewModel& view) {
    co_await ScenarioPicture::take(folder, name, panelPicture(), panelOf(view), {}, ScenarioPicture::Scheme::dark,
                                   ScenarioPictureLook::backdrop());
}

// `then` runs while the editor is on show and before the picture, so the picture holds what it
// changed.
QCoro::Task<> editorPicture(QString folder, QString name, FlowEditorModel& editor, ScenarioPicture::Then then = {}) {
    co_await ScenarioPicture::take(folder, name, FlowWindow::view(), FlowWindow::properties(&editor), std::move(then));
}

// Takes five pictures: one for each of the two modes, and three more for the places in script
// mode.
QCoro::Task<> looks(LooksAndEditor::Parts parts, QString folder) {
    Prompter& prompter = parts.prompter;
    Works& works = parts.works;
    const QUuid first = works.make();
    works.change(first, [](Work& work) { work.name = CardBranch::firstWork; });
    const QUuid second = works.make();
    works.change(second, [](Work& work) { work.name = CardBranch::secondWork; });
    // Made last, the second work need not be the picked one, so the first is picked by name.
    works.pick(first);
    prompter.setShown(true);
    prompter.setPlacement(PrompterPlacement::notch);
    prompter.setTop(housingHeight);
    prompter.setNotchWidth(housingWidth);
    const QList<PrompterMode> modes{PrompterMode::script, PrompterMode::meeting};
    const QList<TalkShow::Place> places{TalkShow::Place::here, TalkShow::Place::there, TalkShow::Place::text};
    for (const PrompterMode mode : modes) {
        prompter.setMode(mode);
        {
            // Each picture gets a view model of its own; the block ends it only after the awaited
            // picture has closed its window.
            PrompterViewModel view(prompter);
            co_await panel(folder, u"prompter-"_s + modeWord(mode), view);
        }
        if (mode != PrompterMode::script) {
            continue;
        }
        for (const TalkShow::Place place : places) {
            parts.show.setPlace(place);
            PrompterViewModel view(prompter);
            co_await panel(folder, u"prompter-place-"_s + TalkShow::rawValue(place), view);
        }
        // Undoes the loop's last place, so that the meeting picture and the editor after it start
        // from `here`.
        parts.show.setPlace(TalkShow::Place::here);
    }
    works.remove(first);
    works.remove(second);
}

// Awaits happen only in the first half, up to the end of the playing. The edits below them run in
// one go, without letting the event loop in between.
QCoro::Task<> editorChecks(LooksAndEditor::Parts parts, FlowEditorModel& editor, QString folder,
                           LooksAndEditor::Say say) {
    FlowRun& run = editor.run();
    // The run and the show can go away while this coroutine is suspended, so both are held weakly
    // and looked at again after a wait before they are used.
    const QPointer<FlowRun> alive(&run);
    const QPointer<TalkShow> show(&parts.show);
    co_await editorPicture(folder, u"editor-0"_s, editor);
    // The step captures the weak pointer and not `run`, because it is called only after the window
    // has been set up.
    co_await editorPicture(folder, u"editor-1"_s, editor, [alive]() -> QCoro::Task<> {
        if (alive) {
            alive->go(2);
        }
        co_return;
    });
    if (!alive) {
        co_return;
    }
    run.play(LooksAndEditor::playedFrom);
    co_await platform::Clock::shared().sleep(LooksAndEditor::playing);
    if (!alive || !show) {
        co_return;
    }
    say(LooksAndEditor::played(run.at() + 1, int(run.beats().size()), run.playing()));
    run.pause();
    // Taken before any edit, as the number that the kept lines are compared with at the end.
    const int before = int(run.beats().size());
    // The edits that read the second and the third line need them.
    const bool three = before >= 3;
    if (three) {
        run.bring(LooksAndEditor::broughtPiece, LooksAndEditor::broughtWith, LooksAndEditor::broughtOn);
        // Indices 1 and 2 are the second and third line, hence the need for three beats.
        say(LooksAndEditor::brought(run.beats()[1].show, run.beats()[2].show));
    }
    // Edits a copy of the list and sets it back whole; the run sees the new first line only
    // through `setBeats`.
    QList<Beat> beats = run.beats();
    beats.first().say = LooksAndEditor::newFirstLine;
    run.setBeats(beats);
    if (three) {
        run.remove(2);
    }
    // Runs for a short flow too, while the removal above it is left out when there were fewer than
    // three lines.
    run.add(0);
    run.pause();
    run.keep();
    if (StageModel* stage = editor.stage()) {
        stage->unload();
    }
    // A show without a flow is reported as 0 kept lines. `show` was checked after the last wait
    // and nothing has suspended since.
    say(LooksAndEditor::kept(show->flow() ? int(show->flow()->beats.size()) : 0, before, parts.prompter.script()));
}

}  // namespace

QString LooksAndEditor::played(int line, int lines, bool playing) {
    return u"played to line "_s + QString::number(line) + u" of "_s + QString::number(lines) + u", playing "_s +
           (playing ? u"true"_s : u"false"_s);
}

QString LooksAndEditor::brought(const QList<int>& second, const QList<int>& third) {
    return u"brought in with line 2: "_s + decklines::numbers(second) + u", line 3 now "_s + decklines::numbers(third);
}

QString LooksAndEditor::kept(int kept, int before, const QString& script) {
    return u"kept "_s + QString::number(kept) + u" of "_s + QString::number(before) + u", text starts "_s +
           Graphemes::left(script, scriptShown);
}

// Without an editor this ends quietly after the looks, with nothing said.
QCoro::Task<> LooksAndEditor::run(Parts parts, QString folder, QProcessEnvironment environment, Say say) {
    co_await looks(parts, folder);
    const std::unique_ptr<FlowEditorModel> editor = FlowEditorModel::make(parts.show, parts.permissions, [] {});
    if (!editor) {
        co_return;
    }
    if (environment.contains(u"CUEWELL_ALOUD"_s)) {
        FlowRun& run = editor->run();
        const QString rehearsal = environment.value(u"CUEWELL_ALOUD"_s);
        const SoundFeeds sounds = parts.sounds;
        // `run` may be captured by reference because `editor`, which it comes from, stays in this
        // coroutine's frame until the picture is done.
        co_await editorPicture(folder, u"editor-aloud-end"_s, *editor, [&run, rehearsal, sounds]() -> QCoro::Task<> {
            co_await EditorRehearsal::run(run, rehearsal, sounds);
        });
        co_return;
    }
    co_await editorChecks(parts, *editor, folder, say);
}
