// The shell's observable state: when the save hook runs and observers are
// told, capturing, ticking and confirming to-dos, and a hook that writes.

#include "HelvaneUI/shell/ShellState.h"

#include "support/FakeClock.h"
#include "support/HostZone.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using State = QuickTask::State;

// Drives ShellState through its setters, in-place edits and to-do actions, then checks the values,
// the number of save hook calls and the number of change signals. A write to a saved property runs
// persist first and tells observers afterwards, and only if the value changed; transient
// properties never reach the hook. Observed bundles a state with a counting hook and signal spies,
// and several tests put their own hook in its place to look at the state in the middle of a save.
// Times are passed in or come from a fake clock, so limits can be tested to the second.
QDateTime instant(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// The creation time is fixed, so two to-dos built from the same arguments compare equal. The rows
// that write equal to-dos depend on this.
QuickTask shellTodo(QString id, QString text, State state = State::captured) {
    QuickTask task;
    task.id = std::move(id);
    task.text = std::move(text);
    task.createdAt = instant("2026-03-01T08:00:00Z");
    task.state = state;
    return task;
}

ShellProject project(QString id, QString name) {
    return ShellProject{std::move(id), std::move(name), u"P"_s, {}, std::nullopt};
}

// A state with a hook that counts its calls and notes, at each call, how
// often the saved properties had told their observers.
struct Observed {
    // The hook captures this, so an Observed has to stay where it was built: a copy's hook would
    // go on counting into the first object. It is installed in the body, when the spies already
    // exist and can be read from it.
    explicit Observed(QList<QuickTask> todos = {}, ShellState::ProjectBlocks blocks = {})
        : state(ShellLayout{}, std::move(todos), std::move(blocks)) {
        state.persist = [this](ShellState&) {
            ++calls;
            signalsAtCalls.push_back(signalsSeen());
        };
    }
    // Adds up the signals of the three saved properties only, so transient signals do not disturb
    // the counts.
    qsizetype signalsSeen() const { return layout.count() + todos.count() + blocks.count(); }

    // Declared before the spies because they connect to it while being initialised, and members
    // are built in order of declaration.
    ShellState state;
    int calls = 0;
    // Holds one entry per hook call, with the signal total at that moment.
    std::vector<qsizetype> signalsAtCalls;
    QSignalSpy layout{&state, &ShellState::layoutChanged};
    QSignalSpy todos{&state, &ShellState::todosChanged};
    QSignalSpy blocks{&state, &ShellState::projectBlocksChanged};
};

}  // namespace

TEST(ShellState, AFreshStateStartsEmptyAndShowsTheDefaultBlocks) {
    // One project has an empty set and one has a set that is not among the defaults, so a lookup
    // that merged entries with the defaults would fail on either.
    ShellState state(ShellLayout{}, {}, {{u"bare"_s, {}}, {u"wide"_s, {ProjectBlock::results}}});
    EXPECT_EQ(state.todoDraft(), QString());
    EXPECT_EQ(state.importPhase(), ImportPhase::idle());
    EXPECT_FALSE(state.unreadResultsOnly());
    EXPECT_EQ(state.celebrating(), std::nullopt);
    EXPECT_EQ(state.selectedTab(), std::nullopt);
    EXPECT_EQ(state.todoProject(), std::nullopt);
    EXPECT_EQ(state.openResult(), std::nullopt);
    EXPECT_EQ(state.openProject(), std::nullopt);
    EXPECT_EQ(state.asked(), std::nullopt);
    EXPECT_FALSE(state.persist);
    EXPECT_EQ(state.route(), ShellRoute::home);
    const QSet<ProjectBlock> defaults{ProjectBlock::work, ProjectBlock::files, ProjectBlock::git, ProjectBlock::plans,
                                      ProjectBlock::log};
    EXPECT_EQ(ShellState::defaultBlocks(), defaults);
    // An id without an entry gets the defaults.
    EXPECT_EQ(state.blocks(u"any"_s), defaults);
    EXPECT_EQ(state.blocks(u"bare"_s), QSet<ProjectBlock>()) << "an empty entry is not the defaults";
    EXPECT_EQ(state.blocks(u"wide"_s), QSet<ProjectBlock>{ProjectBlock::results});
}

TEST(ShellState, SavedPropertiesCallPersistOnEveryWriteAndTellObserversOfChangesOnly) {
    struct Row {
        const char* name;
        std::function<void(ShellState&)> write;
        int calls;
        qsizetype signalCount;
    };
    ShellLayout other;
    other.presenting = true;
    // The two numbers of a row are hook calls and signals. A setter given an equal value gives 1
    // and 0: it saves but stays quiet. Going to the current page or toggling an unknown id gives 0
    // and 0, because those actions return without writing at all. In-place edits give 1 and 1 like
    // the setters.
    const std::vector<Row> rows{
        {"an equal layout", [](ShellState& s) { s.setLayout(ShellLayout{}); }, 1, 0},
        {"another layout", [&](ShellState& s) { s.setLayout(other); }, 1, 1},
        {"equal to-dos", [](ShellState& s) { s.setTodos({shellTodo(u"a"_s, u"Buy milk"_s)}); }, 1, 0},
        {"other to-dos", [](ShellState& s) { s.setTodos({}); }, 1, 1},
        {"equal blocks", [](ShellState& s) { s.setProjectBlocks({}); }, 1, 0},
        {"other blocks",
         [](ShellState& s) {
             s.setProjectBlocks({{u"p"_s, {ProjectBlock::git}}});
         },
         1, 1},
        {"a layout member in place", [](ShellState& s) { s.editLayout([](ShellLayout& l) { l.haptics = false; }); }, 1,
         1},
        {"a to-do in place", [](ShellState& s) { s.editTodos([](QList<QuickTask>& t) { t[0].text = u"Tea"_s; }); }, 1,
         1},
        {"a block entry in place",
         [](ShellState& s) { s.editProjectBlocks([](ShellState::ProjectBlocks& b) { b[u"p"_s] = {}; }); }, 1, 1},
        {"go to another page", [](ShellState& s) { s.go(ShellRoute::todo); }, 1, 1},
        {"go to the current page", [](ShellState& s) { s.go(ShellRoute::home); }, 0, 0},
        {"toggle a to-do", [](ShellState& s) { s.toggleDone(u"a"_s); }, 1, 1},
        {"toggle an unknown id", [](ShellState& s) { s.toggleDone(u"zz"_s); }, 0, 0},
        {"ask about a to-do", [](ShellState& s) { s.askAbout(u"a"_s, instant("2026-03-01T10:00:00Z")); }, 0, 0},
        {"transient writes",
         [](ShellState& s) {
             s.setTodoDraft(u"x"_s);
             s.setCelebrating(u"a"_s);
             s.setSelectedTab(u"tab"_s);
             s.setTodoProject(u"p"_s);
             s.setImportPhase(ImportPhase::scanning(u"~/code"_s));
             s.setOpenResult(u"r"_s);
             s.setUnreadResultsOnly(true);
             s.setOpenProject(u"p"_s);
             s.setAsked(ShellState::Asked{u"a"_s, instant("2026-03-01T10:00:00Z")});
             // Assigning the hook is not a write to the state, so it must not run the hook either.
             s.persist = s.persist;
         },
         0, 0},
    };
    for (const Row& row : rows) {
        // Every row starts from a fresh state with one to-do, so no row depends on those before
        // it, and "equal to-dos" means exactly this list.
        Observed observed({shellTodo(u"a"_s, u"Buy milk"_s)});
        row.write(observed.state);
        EXPECT_EQ(observed.calls, row.calls) << row.name;
        EXPECT_EQ(observed.signalsSeen(), row.signalCount) << row.name;
        // Rows that expect no hook call leave the list empty and skip this loop. For the others a
        // total of 0 proves the order, since the row's only signal had not yet been sent.
        for (const qsizetype seen : observed.signalsAtCalls) {
            EXPECT_EQ(seen, 0) << row.name << ": persist runs before observers are told";
        }
    }
}

TEST(ShellState, GoRemembersThePageInTheLayout) {
    Observed observed;
    observed.state.go(ShellRoute::results);
    // The page has no second home: route() and the layout's lastRoute must agree, and so the page
    // is saved with the layout.
    EXPECT_EQ(observed.state.route(), ShellRoute::results);
    EXPECT_EQ(observed.state.layout().lastRoute, ShellRoute::results);
}

TEST(ShellState, TransientPropertiesNotifyOnRealChangesAndAskedOnEveryWrite) {
    ShellState state(ShellLayout{}, {}, {});
    QSignalSpy draft(&state, &ShellState::todoDraftChanged);
    QSignalSpy phase(&state, &ShellState::importPhaseChanged);
    QSignalSpy unread(&state, &ShellState::unreadResultsOnlyChanged);
    QSignalSpy project(&state, &ShellState::openProjectChanged);
    QSignalSpy asked(&state, &ShellState::askedChanged);
    state.setTodoDraft(u"milk"_s);
    state.setTodoDraft(u"milk"_s);
    state.setImportPhase(ImportPhase::failed(u"No folder"_s));
    state.setImportPhase(ImportPhase::failed(u"No folder"_s));
    // The text is the same as in the failed phase before it, so the comparison has to look at the
    // kind of phase too. With the repeated failure ignored, the phase signals twice.
    state.setImportPhase(ImportPhase::scanning(u"No folder"_s));
    // The value starts as false, so this write changes nothing and sends no signal.
    state.setUnreadResultsOnly(false);
    state.setOpenProject(u"p"_s);
    state.setOpenProject(u"p"_s);
    state.setOpenProject(std::nullopt);
    state.setAsked(std::nullopt);
    // Even writing none over none signals, which gives asked a count of 2 where a property that
    // compares first would give 0.
    state.setAsked(std::nullopt);
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(phase.count(), 2);
    EXPECT_EQ(unread.count(), 0);
    EXPECT_EQ(project.count(), 2);
    EXPECT_EQ(asked.count(), 2);
}

TEST(ShellState, CaptureFilesTheTrimmedDraftAtTheFront) {
    // The phrase "5pm" is read in the host's zone. Istanbul is three hours ahead of UTC, so 17:00
    // on 11 March becomes the 14:00Z expected below.
    const testsupport::HostZone istanbul("Europe/Istanbul");
    testsupport::FakeClock clock;
    clock.setNow(instant("2026-03-10T09:00:00Z"));  // 12:00 in Istanbul
    Observed observed({shellTodo(u"old"_s, u"Older"_s)});
    ShellState& state = observed.state;
    QString draftDuringPersist;
    // Replaces the hook set by Observed, so this one has to count its calls itself. It also notes
    // the draft as the hook sees it.
    state.persist = [&](ShellState& s) {
        ++observed.calls;
        draftDuringPersist = s.todoDraft();
    };
    QSignalSpy draft(&state, &ShellState::todoDraftChanged);
    state.setTodoDraft(u"  call the bank tomorrow at 5pm \n"_s);
    state.capture({});
    ASSERT_EQ(state.todos().size(), 2);
    const QuickTask& captured = state.todos().front();
    // Only the ends are trimmed. The words that gave the due time stay in the text.
    EXPECT_EQ(captured.text, u"call the bank tomorrow at 5pm"_s);
    EXPECT_EQ(captured.due, instant("2026-03-11T14:00:00Z"));  // 17:00 there
    EXPECT_EQ(captured.allDay, false);
    EXPECT_EQ(captured.state, State::captured);
    EXPECT_EQ(captured.createdAt, clock.now());
    EXPECT_EQ(captured.projectId, std::nullopt);
    EXPECT_EQ(captured.remindedAt, std::nullopt);
    EXPECT_EQ(captured.byAI, std::nullopt);
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s)
                    .match(captured.id)
                    .hasMatch())
        << qPrintable(captured.id);
    EXPECT_EQ(state.todos()[1].id, u"old"_s);
    EXPECT_EQ(observed.calls, 1);
    EXPECT_EQ(draftDuringPersist, u"  call the bank tomorrow at 5pm \n"_s) << "persist runs before the draft empties";
    EXPECT_EQ(state.todoDraft(), QString());
    // One signal for typing the draft and one for emptying it after the capture.
    EXPECT_EQ(draft.count(), 2);

    state.setTodoDraft(u"plain note"_s);
    state.capture({});
    // Without a time phrase both due and allDay stay unset; allDay is not simply false.
    EXPECT_EQ(state.todos().front().due, std::nullopt);
    EXPECT_EQ(state.todos().front().allDay, std::nullopt);
    EXPECT_NE(state.todos().front().id, state.todos()[1].id);
}

TEST(ShellState, CaptureOfABlankDraftChangesNothing) {
    Observed observed;
    observed.state.setTodoDraft(u" \n\t \n"_s);
    observed.state.capture({project(u"p"_s, u"Atlas"_s)});
    EXPECT_TRUE(observed.state.todos().isEmpty());
    // The blank draft is kept exactly as typed, so a refused capture does not clear the field.
    EXPECT_EQ(observed.state.todoDraft(), u" \n\t \n"_s);
    EXPECT_EQ(observed.calls, 0);
}

TEST(ShellState, CaptureFilesUnderTheFirstListedProjectOfThatId) {
    testsupport::FakeClock clock;
    clock.setNow(instant("2026-03-10T09:00:00Z"));
    ShellState state(ShellLayout{}, {}, {});
    state.setTodoProject(u"p2"_s);
    state.setTodoDraft(u"Write the notes"_s);
    // The chosen p2 is not in this list. The to-do is still captured, just without a project, and
    // the choice survives for the second capture.
    state.capture({project(u"p1"_s, u"Atlas"_s)});
    EXPECT_EQ(state.todos().front().projectId, std::nullopt) << "a project not listed";
    EXPECT_EQ(state.todos().front().projectName, std::nullopt);

    state.setTodoDraft(u"Write the notes"_s);
    // Two projects share the id p2, and the name is taken from the first, Borealis.
    state.capture({project(u"p1"_s, u"Atlas"_s), project(u"p2"_s, u"Borealis"_s), project(u"p2"_s, u"Cirrus"_s)});
    EXPECT_EQ(state.todos().front().projectId, u"p2"_s);
    EXPECT_EQ(state.todos().front().projectName, u"Borealis"_s);
    EXPECT_EQ(state.todoProject(), u"p2"_s) << "the next to-do goes to the same project";
}

TEST(ShellState, ToggleDoneReturnsAnUntickedToDoToCaptured) {
    // Both to-dos have the id a, so a toggle that ran over all matches would also change the twin.
    Observed observed(
        {shellTodo(u"a"_s, u"Share the deck"_s, State::shared), shellTodo(u"a"_s, u"Twin"_s, State::proposed)});
    observed.state.toggleDone(u"a"_s);
    EXPECT_EQ(observed.state.todos()[0].state, State::done);
    EXPECT_EQ(observed.state.todos()[1].state, State::proposed) << "the first of a shared id is acted on";
    observed.state.toggleDone(u"a"_s);
    // The to-do began as shared and comes back as captured: the state it had before being ticked
    // is not remembered.
    EXPECT_EQ(observed.state.todos()[0].state, State::captured);
    EXPECT_EQ(observed.calls, 2);
}

TEST(ShellState, UnplannedCountsCapturedToDos) {
    const ShellState state(ShellLayout{},
                           {shellTodo(u"a"_s, u"One"_s), shellTodo(u"b"_s, u"Two"_s),
                            shellTodo(u"c"_s, u"Three"_s, State::proposed), shellTodo(u"d"_s, u"Four"_s, State::done)},
                           {});
    // Only captured counts, so the proposed and done to-dos are left out: 2 of 4.
    EXPECT_EQ(state.unplanned(), 2);
}

TEST(ShellState, ABareConfirmationMeansTheAskedToDoForThirtyMinutes) {
    struct Row {
        const char* answeredAt;
        std::optional<QString> confirmed;
    };
    // The question is asked at 10:00:00. An answer after 29 minutes 59 seconds counts and one
    // after exactly 30 minutes does not, so the limit is exclusive. An answer stamped a minute
    // before the question still counts, which allows for a clock that steps back.
    const std::vector<Row> rows{
        {"2026-03-01T10:29:59Z", u"b"_s}, {"2026-03-01T10:30:00Z", std::nullopt}, {"2026-03-01T09:59:00Z", u"b"_s}};
    for (const Row& row : rows) {
        Observed observed({shellTodo(u"a"_s, u"Buy milk"_s), shellTodo(u"b"_s, u"Call the bank"_s)});
        ShellState& state = observed.state;
        // Starts from a marker text, so finding it empty later proves that the hook ran and saw no
        // celebration.
        std::optional<QString> celebratingDuringPersist = u"unset"_s;
        state.persist = [&](ShellState& s) {
            ++observed.calls;
            celebratingDuringPersist = s.celebrating();
        };
        QSignalSpy asked(&state, &ShellState::askedChanged);
        state.askAbout(u"b"_s, instant("2026-03-01T10:00:00Z"));
        EXPECT_EQ(state.confirmTodo(u"done"_s, instant(row.answeredAt)), row.confirmed) << row.answeredAt;
        EXPECT_EQ(state.asked(), std::nullopt) << row.answeredAt;
        // The question signals once when asked and once when cleared, also when the answer came
        // too late.
        EXPECT_EQ(asked.count(), 2) << row.answeredAt;
        EXPECT_EQ(state.celebrating(), row.confirmed) << row.answeredAt;
        if (row.confirmed) {
            EXPECT_EQ(state.todos()[1].state, State::done);
            EXPECT_EQ(observed.calls, 1);
            EXPECT_EQ(celebratingDuringPersist, std::nullopt) << "persist runs before celebrating is set";
        } else {
            EXPECT_EQ(state.todos()[1].state, State::captured);
            EXPECT_EQ(observed.calls, 0);
        }
    }
}

TEST(ShellState, AConfirmationThatMatchesNothingChangesNothing) {
    Observed observed({shellTodo(u"a"_s, u"Buy milk"_s, State::done), shellTodo(u"b"_s, u"Call the bank"_s)});
    ShellState& state = observed.state;
    // Asking about a done to-do is allowed, but a bare "done" then finds nothing to confirm, even
    // though b is open.
    state.askAbout(u"a"_s, instant("2026-03-01T10:00:00Z"));
    EXPECT_EQ(state.confirmTodo(u"done"_s, instant("2026-03-01T10:01:00Z")), std::nullopt)
        << "a done to-do is not offered as open";
    EXPECT_EQ(state.confirmTodo(u"what is the weather"_s, instant("2026-03-01T10:02:00Z")), std::nullopt);
    EXPECT_EQ(state.asked(), std::nullopt);
    EXPECT_EQ(observed.calls, 0);
    EXPECT_EQ(state.todos()[0].state, State::done);
    EXPECT_EQ(state.todos()[1].state, State::captured);
    EXPECT_EQ(state.celebrating(), std::nullopt);

    // A sentence that names the to-do works without any question being pending.
    EXPECT_EQ(state.confirmTodo(u"call the bank is done"_s, instant("2026-03-01T10:03:00Z")), u"b"_s);
    EXPECT_EQ(observed.calls, 1);
}

TEST(ShellState, AHookThatWritesTheLayoutEndsAfterOneMoreCall) {
    struct Row {
        const char* name;
        // What the hook writes on each of its calls.
        std::function<void(ShellState&)> write;
        // The total for one outer write, including the call that write itself causes.
        int calls;
    };
    const std::vector<Row> rows{
        {"an equal layout", [](ShellState& s) { s.setLayout(s.layout()); }, 1},
        {"a normalised layout",
         [](ShellState& s) {
             // The first call clears the hidden pages, which is a change and leads to a second
             // call. By then nothing is left to clear, the write is equal and the chain stops at
             // 2. Inside the hook an equal write must not call it again, or this would never end.
             ShellLayout normal = s.layout();
             normal.hidden.clear();
             s.setLayout(normal);
         },
         2},
        {"a normalised page in place",
         [](ShellState& s) { s.editLayout([](ShellLayout& l) { l.lastRoute = ShellRoute::home; }); }, 2},
        {"to-dos normalised too",
         [](ShellState& s) {
             // Two properties are written here, yet the total stays 2: both changes together cost
             // one further call, not one each.
             s.setTodos({});
             s.setLayout(ShellLayout{});
         },
         2},
    };
    for (const Row& row : rows) {
        ShellState state(ShellLayout{}, {shellTodo(u"a"_s, u"Buy milk"_s)}, {});
        int calls = 0;
        state.persist = [&](ShellState& s) {
            ++calls;
            row.write(s);
        };
        QSignalSpy layout(&state, &ShellState::layoutChanged);
        // Sets both a hidden page and a page other than home, so each normalising row has
        // something to change on its first call.
        ShellLayout hiding;
        hiding.hidden = {ShellRoute::usage};
        hiding.lastRoute = ShellRoute::todo;
        state.setLayout(hiding);
        EXPECT_EQ(calls, row.calls) << row.name;
        // Only a lower bound is held here, because how many signals the nested writes send is left
        // open.
        EXPECT_GE(layout.count(), 1) << row.name;
    }
}
