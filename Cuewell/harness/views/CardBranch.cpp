/*
 * Walks the talk and the works through a fixed run of steps in a chain of awaited coroutines,
 * printing results through `say` as they come and passing views to ScenarioPicture. The entry
 * point applies the flow, waits out the reading of the second file and pictures the card, then
 * hands over to the works part if a documents folder is named. Listing and reading files happen on
 * pool threads, while the models are used only from the calling side. Progress is polled against
 * the shared clock. Later steps reuse the works and the current pick that earlier ones left, so
 * their order matters.
 */
#include "Cuewell/harness/views/CardBranch.h"

#include "Cuewell/harness/CardLines.h"
#include "Cuewell/harness/DeckScenario.h"
#include "Cuewell/harness/views/ScenarioPicture.h"
#include "Cuewell/prompter/CallFiles.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterRules.h"
#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/DeckCardModel.h"
#include "Cuewell/works/Files.h"
#include "Cuewell/works/FolderLook.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "Cuewell/works/views/WorkRowModel.h"
#include "Cuewell/works/views/WorkWindow.h"
#include "HelvaneKit/text/Graphemes.h"
#include "Platform/clock/Clock.h"

#include <QFileInfo>
#include <QFuture>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Each polling loop below sleeps this long between two looks at a busy flag, so a wait can overrun
// the work it waits for by about this much.
constexpr std::chrono::milliseconds cardLook{100};
constexpr std::chrono::milliseconds folderListed{1000};
constexpr std::chrono::milliseconds zipShown{1000};

QList<QUrl> fileUrls(const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    return urls;
}

// A URL that ends in a slash gives an empty name, which still takes its place in the list.
QStringList fileNames(const QList<QUrl>& urls) {
    QStringList names;
    for (const QUrl& url : urls) {
        names.append(url.fileName());
    }
    return names;
}

QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) {
        names.append(QFileInfo(path).fileName());
    }
    return names;
}

// -1 stands for no current work, which keeps it apart from 0, a current work without files.
int workFiles(const Prompter& prompter) {
    return prompter.work() ? int(prompter.work()->files.size()) : -1;
}

// A picture's name, view and the view's properties, made outside the
// coroutines, whose frames this compiler cannot build from initializer lists.
struct Shot {
    QString name;
    QUrl view;
    QVariantMap properties;
};

Shot workShot(const QString& name, WorkEditorModel& editor) {
    return {name, WorkWindow::view(), WorkWindow::properties(&editor)};
}

// The properties carry a bare pointer to the row, so the row has to outlive the picture; callers
// keep it in scope across the await.
Shot rowShot(WorkRowModel& row) {
    return {u"row"_s, QUrl(u"qrc:/qt/qml/Cuewell/harness/views/WorkRowPicture.qml"_s),
            QVariantMap{{u"row"_s, QVariant::fromValue(&row)}}};
}

Shot cardShot(DeckCardModel& card) {
    return {u"card"_s, QUrl(u"qrc:/qt/qml/Cuewell/harness/views/DeckCardPicture.qml"_s),
            QVariantMap{{u"card"_s, QVariant::fromValue(&card)}}};
}

// Everything is taken by value, so the coroutine's frame owns it and the temporaries callers pass
// may go while the picture is being taken.
QCoro::Task<> picture(QString folder, Shot shot, ScenarioPicture::Then then = {}) {
    co_await ScenarioPicture::take(folder, shot.name, shot.view, shot.properties, std::move(then));
}

// The editor is shown as the window "work" shows it, so the archives it
// lists are unpacked; the picture waits for their outcome, and at least the
// while a user would look before reading it.
ScenarioPicture::Then unpackingTheZips(WorkEditorModel& editor) {
    return [&editor]() -> QCoro::Task<> {
        platform::Clock& clock = platform::Clock::shared();
        editor.shown();
        co_await clock.sleep(zipShown);
        // The fixed sleep has already passed when this is first asked. Archives done within 1000
        // ms add no wait; ones that need 1250 ms are noticed at about 1300 ms.
        while (editor.opening()) {
            co_await clock.sleep(cardLook);
        }
    };
}

// Runs on a pool thread, so it works from its argument alone and touches no model.
QStringList zipsIn(const QString& folder) {
    QStringList zips;
    for (const ScanEntry& entry : Files::scan(folder, QSet<QString>{u"zip"_s}, std::nullopt)) {
        zips.append(entry.path);
    }
    return zips;
}

// The work editor of one work, as the window "work" shows it, with a done
// action that does nothing.
std::unique_ptr<WorkEditorModel> editorOf(Works& works, const QUuid& id) {
    return std::make_unique<WorkEditorModel>(works, id, [] {});
}

// The strings are copied into the frame, but the parts are references: the prompter and the works
// must live until the last step is done.
QCoro::Task<> worksPart(CardBranch::Parts parts, QString folder, QString ask, QString pictures, CardBranch::Say say) {
    Prompter& prompter = parts.prompter;
    Works& works = parts.works;
    platform::Clock& clock = platform::Clock::shared();

    // The folder is captured by value because the lambda runs on another thread. Awaiting the
    // future leaves the event loop free meanwhile.
    QFuture<QStringList> listing = QtConcurrent::run([folder] { return Files::inside(folder, Files::listLimit); });
    const QStringList found = co_await listing;

    const QUuid first = works.make();
    works.change(first, [](Work& work) {
        work.name = CardBranch::firstWork;
        work.notes = CardBranch::firstNotes;
    });
    // The files go to the first work alone, so the file counts printed below can tell the two
    // works apart.
    works.add(fileUrls(found), first);
    const QUuid second = works.make();
    works.change(second, [](Work& work) { work.name = CardBranch::secondWork; });

    // One brief is set before the first pick and another while the first work is current. The
    // brief is then read again after each pick, so the four lines show which brief goes with the
    // first work, the second, the first again and none.
    prompter.setBrief(CardBranch::plainBrief);
    works.pick(first);
    say(cardlines::briefWithFirst(prompter.brief(), workFiles(prompter)));
    prompter.setBrief(CardBranch::workBrief);
    works.pick(second);
    say(cardlines::briefWithSecond(prompter.brief(), workFiles(prompter)));
    works.pick(first);
    say(cardlines::briefBack(prompter.brief()));
    works.pick(std::nullopt);
    say(cardlines::briefNone(prompter.brief()));

    // The step before left no work current. The row model is given no id, only the works, so the
    // first work is picked again before the pictures.
    works.pick(first);
    {
        // The block keeps the editor alive until its picture is taken and destroys it before the
        // row is made.
        const std::unique_ptr<WorkEditorModel> editor = editorOf(works, first);
        co_await picture(pictures, workShot(u"work"_s, *editor));
    }
    {
        WorkRowModel row(works);
        co_await picture(pictures, rowShot(row));
    }

    FolderLook inFolder;
    inFolder.open(folder);
    // The pause is a minimum; the loop after it only lengthens it while the listing is still
    // going.
    co_await clock.sleep(folderListed);
    while (inFolder.busy()) {
        co_await clock.sleep(cardLook);
    }
    inFolder.setAsk(ask);
    // Taken once the listing is over, so the time printed covers the look alone. It is rounded up
    // to the next poll: a look of 230 ms is seen at about 300 ms and printed as roughly 0.3 s.
    const std::chrono::nanoseconds started = clock.uptime();
    inFolder.look();
    while (inFolder.busy()) {
        co_await clock.sleep(cardLook);
    }
    QStringList picked;
    // No result at all is treated like an empty one; the note printed beside the list can tell
    // more.
    for (const QString& document : inFolder.found().value_or(QStringList())) {
        picked.append(inFolder.path(document));
    }
    say(cardlines::lookedIn(int(inFolder.all().size()), std::chrono::duration<double>(clock.uptime() - started).count(),
                            picked, inFolder.note()));

    // The second look is the editor's own, so the editor pictured next shows
    // what it found.
    const std::unique_ptr<WorkEditorModel> finding = editorOf(works, first);
    // A reference into the editor, so `finding` has to stay alive through the search and the
    // picture after it.
    FolderLook& around = finding->look();
    around.search(inFolder.ask(), CardBranch::firstWork, QStringList{folder});
    // Not being busy is not enough to end the wait: there must also be a result or a note to
    // print.
    while (around.busy() || (!around.found() && !around.note())) {
        co_await clock.sleep(cardLook);
    }
    say(cardlines::onThisComputer(int(around.all().size()), fileNames(around.found().value_or(QStringList())),
                                  around.note()));
    co_await picture(pictures, workShot(u"work-found"_s, *finding));

    const QUuid zipped = works.make();
    works.change(zipped, [](Work& work) { work.name = CardBranch::zipWork; });
    QFuture<QStringList> scanning = QtConcurrent::run([folder] { return zipsIn(folder); });
    const QStringList zips = co_await scanning;
    works.add(fileUrls(zips), zipped);
    {
        const std::unique_ptr<WorkEditorModel> editor = editorOf(works, zipped);
        // The picture is given the unpacking step, so it is not taken while archives are still
        // being opened.
        co_await picture(pictures, workShot(u"work-zip"_s, *editor), unpackingTheZips(*editor));
    }
    // Looked up only after the picture, whose wait let the unpacking end. A work that is no longer
    // there prints an empty list.
    const std::optional<Work> zipWork = works.find(zipped);
    say(cardlines::fromTheZip(zipWork ? fileNames(zipWork->urls()) : QStringList()));

    // Built here and copied into the lambda, so the pool thread shares nothing with this one.
    const QList<QUrl> documents = fileUrls(found);
    QFuture<CallLibrary> reading =
        QtConcurrent::run([documents] { return CallFiles::library(documents, CardBranch::wholeBudget); });
    const CallLibrary library = co_await reading;
    for (const CallLibrary::Document& document : library.documents()) {
        say(cardlines::read(document.name, document.size(), document.characters()));
    }

    // Removal comes last because the editors and lookups above go by these ids.
    works.remove(first);
    works.remove(second);
    works.remove(zipped);
}

}  // namespace

QCoro::Task<> CardBranch::run(Parts parts, QProcessEnvironment environment, Say say) {
    // The talk may go away while this coroutine sleeps; the pointer turns null then, which the
    // reference in `parts` cannot show.
    const QPointer<TalkShow> show(&parts.show);
    const QString pictures = environment.value(u"CUEWELL_CARD"_s);
    platform::Clock& clock = platform::Clock::shared();
    if (environment.contains(u"CUEWELL_WITH"_s)) {
        // A file that gives no flow leaves the talk as it was.
        if (const std::optional<Flow> flow = DeckScenario::flowFile(environment.value(u"CUEWELL_WITH"_s))) {
            parts.show.use(*flow, TalkShow::Place::here);
        }
    }
    if (environment.contains(u"CUEWELL_THEN"_s)) {
        // Made absolute so that the file URL below is complete: "notes/a.txt" started from
        // "/home/me" becomes "/home/me/notes/a.txt".
        const QString path = QFileInfo(environment.value(u"CUEWELL_THEN"_s)).absoluteFilePath();
        // A file the talk does not take goes to the prompter instead, both as the script and as
        // context.
        if (!parts.show.take({path})) {
            parts.prompter.setScript(PrompterRules::plainText(path));
            parts.prompter.addContext({QUrl::fromLocalFile(path)});
        }
        // What the talk took is read first, so the line tells what came of it.
        while (show && show->reading()) {
            co_await clock.sleep(cardLook);
        }
        // The loop also ends when the talk is gone. Nothing after this point may use `parts.show`
        // then, so the branch stops without a picture.
        if (!show) {
            co_return;
        }
        const std::optional<QString> deck = show->deck() ? std::optional(show->deck()->name) : std::nullopt;
        say(cardlines::then(QFileInfo(path).fileName(), deck, Graphemes::count(parts.prompter.script()),
                            fileNames(parts.prompter.context())));
    }
    {
        DeckCardModel card(parts.show);
        co_await picture(pictures, cardShot(card));
    }
    if (environment.contains(u"CUEWELL_FILES"_s)) {
        const QString folder = QFileInfo(environment.value(u"CUEWELL_FILES"_s)).absoluteFilePath();
        // The default ask stands in only when the variable is absent; one that is set but empty is
        // passed on as an empty ask.
        co_await worksPart(parts, folder, environment.value(u"CUEWELL_ASK"_s, defaultAsk), pictures, say);
    }
}
