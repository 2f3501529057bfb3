// The permissions step on virtual time: its rows and dividers, the
// re-check that has the host read the statuses 20 times 0.6 s apart from
// the moment the list shows and again from each "Allow", and its end when
// the step is left. Then the ready page's mark and line.

#include "HelvaneUI/welcome/PermissionsStepModel.h"
#include "HelvaneUI/welcome/ReadyStepModel.h"

#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Step = MacWelcomeModel::Step;

// The detail sentence is built from the title, so a test can predict it: "Microphone" gives "What
// Microphone lets the platform do."
PermissionItem permission(const QString& id, const QString& title, PermissionStatus status) {
    PermissionItem item;
    item.id = id;
    item.title = title;
    item.detail = QStringLiteral("What ") + title + QStringLiteral(" lets the platform do.");
    item.status = status;
    return item;
}

MacWelcomeModel onPermissions(QList<PermissionItem> items) {
    MacWelcomeModel model;
    model.step = Step::permissions;
    model.permissions = std::move(items);
    return model;
}

// The step with everything it leans on. The clock, holder and frame are declared before the step,
// so they are built first and outlive it. The actions capture this, so an object of this type has
// to stay where it was built.
struct PermissionsHost {
    testsupport::FakeClock clock;
    MacWelcomeModelHolder holder;
    MacWelcomeFrame frame;
    std::unique_ptr<PermissionsStepModel> step = std::make_unique<PermissionsStepModel>();
    int refreshes = 0;
    QStringList opened;
    // An empty lambda rather than an unset function: the first refresh comes while the constructor
    // runs, before a test can put its own hook here, and calling an unset std::function would
    // throw.
    std::function<void()> onRefresh = [] {};

    // The order matters: the model and the actions are in place before the step gets the frame,
    // because handing over the frame already starts the re-check and its first refresh has to be
    // counted.
    explicit PermissionsHost(const MacWelcomeModel& model) {
        holder.setModel(model);
        frame.setHolder(&holder);
        frame.setActions(MacWelcomeActions([](SignInChoice) {}, [] {}, [this](const QString& id) { opened << id; },
                                           [](const QString&) {}, [](const QString&) {}, [] {}, [] {})
                             .withPermissionCheck([this] {
                                 // Counted before the hook runs, so a hook that tests for 3 acts
                                 // during the third refresh itself.
                                 ++refreshes;
                                 onRefresh();
                             }));
        step->setFrame(&frame);
    }
    // Moves virtual time on in steps small enough to run every pass.
    void wait(platform::Milliseconds span) {
        // The last step takes what is left: 250 ms go by as 100, 100 and 50, and a span of zero
        // does not move the clock.
        for (auto left = span; left > 0ms; left -= 100ms) {
            clock.advance(std::min(left, platform::Milliseconds(100)));
        }
    }
};

}  // namespace

// Two lists that show no row, one empty and one holding the runner alone. The re-check depends on
// the step being shown, not on having a row to update.
TEST(PermissionsStep, NoRowsStillTwentyRefreshes) {
    for (const auto& items :
         {QList<PermissionItem>{}, QList<PermissionItem>{permission(QStringLiteral("runner"), QStringLiteral("Runner"),
                                                                    PermissionStatus::denied)}}) {
        PermissionsHost host(onPermissions(items));
        EXPECT_TRUE(host.step->rows().isEmpty()) << "the runner never shows";
        EXPECT_EQ(host.refreshes, 1) << "the first refresh as soon as the list shows";
        // The first refresh came at 0 s, so the 20th falls 19 intervals later, at 11.4 s.
        host.wait(600ms * 19);
        EXPECT_EQ(host.refreshes, 20);
        host.wait(5s);
        EXPECT_EQ(host.refreshes, 20) << "then the re-check ends by itself";
        EXPECT_EQ(host.step->runningChecks(), 0);
    }
}

// The runner sits second in the model although it has no row, so the dividers and row numbers must
// be worked out from the shown rows. Counting model entries would shift both.
TEST(PermissionsStep, RowsDividersAndTheirSpokenNames) {
    PermissionsHost host(onPermissions(
        {permission(QStringLiteral("microphone"), QStringLiteral("Microphone"), PermissionStatus::notDetermined),
         permission(QStringLiteral("runner"), QStringLiteral("Runner"), PermissionStatus::granted),
         permission(QStringLiteral("screen"), QStringLiteral("Screen recording"), PermissionStatus::granted),
         permission(QStringLiteral("keys"), QStringLiteral("Key presses"), PermissionStatus::requiresRelaunch)}));
    const QList<PermissionRow> rows = host.step->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].id, QStringLiteral("microphone"));
    EXPECT_EQ(rows[1].id, QStringLiteral("screen"));
    EXPECT_EQ(rows[2].id, QStringLiteral("keys"));
    EXPECT_TRUE(rows[0].divider);
    EXPECT_TRUE(rows[1].divider);
    EXPECT_FALSE(rows[2].divider) << "the last row has none";
    EXPECT_FALSE(rows[0].granted);
    EXPECT_TRUE(rows[1].granted);
    EXPECT_FALSE(rows[2].granted) << "a relaunch still to come is not yet allowed";
    EXPECT_EQ(rows[0].allowName, QStringLiteral("Allow Microphone"));
    EXPECT_EQ(rows[0].detail, QStringLiteral("What Microphone lets the platform do."));

    // Three kinds of press: "keys" still waits for a relaunch and keeps its button, "screen" is
    // already granted, and "runner" has no row. The last two must not reach the host.
    host.step->allow(QStringLiteral("keys"));
    host.step->allow(QStringLiteral("screen"));
    host.step->allow(QStringLiteral("runner"));
    EXPECT_EQ(host.opened, QStringList{QStringLiteral("keys")}) << "only a row with its Allow button opens";

    // Cutting the list to the microphone makes the first row the last one too, so the divider it
    // had a moment ago has to go.
    host.holder.edit([](MacWelcomeModel& m) { m.permissions.resize(1); });
    ASSERT_EQ(host.step->rows().size(), 1);
    EXPECT_FALSE(host.step->rows()[0].divider) << "a single row has no divider";
}

TEST(PermissionsStep, AStatusGrantedDuringTheCheckSwapsTheControlOnTheSpring) {
    PermissionsHost host(onPermissions(
        {permission(QStringLiteral("microphone"), QStringLiteral("Microphone"), PermissionStatus::denied)}));
    // The hook edits the model from inside the refresh, as a host does that reads a new status and
    // stores it at once. It is set after the first refresh has already run, so the count it sees
    // starts at 2.
    host.onRefresh = [&] {
        if (host.refreshes == 3) {
            host.holder.edit([](MacWelcomeModel& m) { m.permissions[0].status = PermissionStatus::granted; });
        }
    };
    EXPECT_FALSE(host.step->rows()[0].granted);
    // Refreshes fall at 0, 0.6 and 1.2 s, so this wait ends exactly on the third, the one that
    // grants.
    host.wait(1200ms);
    EXPECT_EQ(host.refreshes, 3);
    EXPECT_TRUE(host.step->rows()[0].granted);
    EXPECT_EQ(host.step->statusMotion(), Motion::spring(0.28, 0.72));
    EXPECT_EQ(host.step->enterScale(), 0.8);

    // The setting changes on the frame while the step stays the same object, so the step has to
    // answer from the current setting and not from one taken when the frame was set.
    host.frame.setReduceMotion(true);
    EXPECT_FALSE(host.step->statusMotion().animated) << "no animation under reduce motion";
    EXPECT_EQ(host.step->enterScale(), 1.0) << "and no growing in";
}

// Timeline: the list shows at 0 s, the first press comes at 0.3 s and the second at 0.9 s. Each
// press drops the running check and starts a new one of twenty.
TEST(PermissionsStep, TwoAllowPressesLeaveOneCheckCountingFromTheSecond) {
    PermissionsHost host(onPermissions(
        {permission(QStringLiteral("microphone"), QStringLiteral("Microphone"), PermissionStatus::denied)}));
    host.wait(300ms);
    host.step->allow(QStringLiteral("microphone"));
    // This passes 0.6 s, when the first run would have refreshed again. Had it gone on beside the
    // second run, the count below would be 5 and not 4.
    host.wait(600ms);
    host.step->allow(QStringLiteral("microphone"));
    EXPECT_EQ(host.opened, (QStringList{QStringLiteral("microphone"), QStringLiteral("microphone")}));
    EXPECT_EQ(host.step->runningChecks(), 1) << "the earlier runs ended at once";
    const int before = host.refreshes;
    EXPECT_EQ(before, 1 + 2 + 1) << "the first run's one, the second run's two, the third run's first";
    // The third run started at 0.9 s and makes its 20th refresh at 12.3 s. The further 5 s would
    // bring out a run that was still going.
    host.wait(600ms * 19);
    EXPECT_EQ(host.refreshes - before, 19);
    host.wait(5s);
    EXPECT_EQ(host.refreshes - before, 19) << "twenty from the second press, its first included";
    EXPECT_EQ(host.step->runningChecks(), 0);
}

// Two ways of leaving: moving to another step with the page object still alive, and destroying the
// page. Each comes in the middle of a check, with most of its refreshes still to come.
TEST(PermissionsStep, LeavingTheStepStopsTheCalls) {
    PermissionsHost host(onPermissions(
        {permission(QStringLiteral("microphone"), QStringLiteral("Microphone"), PermissionStatus::denied)}));
    host.wait(1200ms);
    ASSERT_EQ(host.refreshes, 3);
    host.frame.go(1);
    EXPECT_EQ(host.step->runningChecks(), 0);
    // A check left running would refresh 16 more times in these 10 s.
    host.wait(10s);
    EXPECT_EQ(host.refreshes, 3);

    // A page that goes away mid-check leaves nothing running behind it.
    PermissionsHost other(onPermissions({}));
    other.wait(600ms);
    // With the step gone its running checks can no longer be asked for, so the host's count has to
    // show the end: one refresh at 0 s, one at 0.6 s and none after.
    other.step.reset();
    other.wait(10s);
    EXPECT_EQ(other.refreshes, 2);
}

// The rules are first tried on plain models through the static functions, then once through a live
// holder and frame.
TEST(ReadyStep, TheMarkAndTheLine) {
    const QString hello =
        QStringLiteral("Helvane lives at the top of your screen.\nYour AI will say hello there in a moment.");
    const QString pointer =
        QStringLiteral("Helvane lives at the top of your screen.\nMove your pointer there or press Ctrl+Alt+Space.");
    struct Case {
        const char* what;
        bool connected;
        std::optional<ProviderKind> primary;
        QString shortcut;
        QString mark;
        QString line;
    };
    // The mark follows the default tool alone and falls back to "claude" without one. The hello
    // line needs both an account and a default tool, which is why the second and third cases each
    // lack one of them. An unbound shortcut shortens the pointer line instead of leaving a gap in
    // it.
    const std::vector<Case> cases = {
        {"connected with a default tool", true, ProviderKind::codex, QStringLiteral("Ctrl+Alt+Space"),
         QStringLiteral("codex"), hello},
        {"connected with none", true, std::nullopt, QStringLiteral("Ctrl+Alt+Space"), QStringLiteral("claude"),
         pointer},
        {"a default tool without an account", false, ProviderKind::codex, QStringLiteral("Ctrl+Alt+Space"),
         QStringLiteral("codex"), pointer},
        {"neither", false, std::nullopt, QStringLiteral("Ctrl+Alt+Space"), QStringLiteral("claude"), pointer},
        {"no open key bound", false, std::nullopt, QString(), QStringLiteral("claude"),
         QStringLiteral("Helvane lives at the top of your screen.\nMove your pointer there.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MacWelcomeModel model;
        model.step = Step::ready;
        if (c.connected) {
            model.account = MacWelcomeModel::Account::Connected{QStringLiteral("Ada"), {}};
        }
        model.primary = c.primary;
        model.openShortcut = c.shortcut;
        EXPECT_EQ(ReadyStepModel::markOf(model), c.mark);
        EXPECT_EQ(ReadyStepModel::lineOf(model), c.line);
    }

    MacWelcomeModelHolder holder;
    MacWelcomeFrame frame;
    frame.setHolder(&holder);
    ReadyStepModel ready;
    ready.setFrame(&frame);
    EXPECT_EQ(ready.mark(), QStringLiteral("claude"));
    // Account and tool change in one edit, after the page has its frame, so the new mark and line
    // come from following the holder.
    holder.edit([](MacWelcomeModel& m) {
        m.account = MacWelcomeModel::Account::Connected{QStringLiteral("Ada"), {}};
        m.primary = ProviderKind::codex;
    });
    EXPECT_EQ(ready.mark(), QStringLiteral("codex")) << "the page follows the model";
    EXPECT_EQ(ready.line(), hello);
}
