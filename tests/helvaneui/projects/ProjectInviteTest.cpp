// The invite control against a host whose invites answer on the test's
// clock: the role the first invite is made for, one create at a time, a
// failure that keeps the earlier invite, "Copied" until the next invite,
// and "Copy code" through the real join-link reader; and the page's own
// create calling the host with the project's id.

#include "ProjectPageFixtures.h"

#include "HelvaneUI/projects/ProjectInviteControlModel.h"
#include "HelvaneUI/projects/ProjectPageModel.h"

#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
namespace fixtures = projectpagefixtures;

namespace {

// A host whose invites answer after a second of the test's clock with the
// next scripted answer.
struct InviteHost {
    // The host only borrows the clock, so the clock must outlive it. The tests fill this struct by
    // position, which makes the order of these four members matter.
    testsupport::FakeClock& clock;
    // One answer is used up for each create that gets through. The script must hold at least as
    // many as the test makes, since takeFirst needs a list that is not empty.
    QList<platform::Result<ProjectInvitation>> answers;
    QStringList roles;
    QStringList copied;

    ProjectInviteControlModel::Create create() {
        // The lambda is a coroutine that keeps only a pointer to the host, so the host must still
        // be there when the sleep ends. The role is taken by value and so survives the wait in the
        // coroutine's own frame.
        return [this](QString role) -> QCoro::Task<platform::Result<ProjectInvitation>> {
            // The role is noted and the answer taken before the wait, so the list shows a request
            // as soon as it is made, and a second one let through by mistake would be seen even if
            // its answer never came.
            roles.append(role);
            platform::Result<ProjectInvitation> answer = answers.takeFirst();
            co_await clock.sleep(1s);
            co_return answer;
        };
    }
    ProjectInviteControlModel::Copy copy() {
        return [this](const QString& text) { copied.append(text); };
    }
};

ProjectInvitation invitation(const QString& link, const QDateTime& expires) {
    return ProjectInvitation{link, expires};
}

// A missing key reads as empty text, the same as a key that holds empty text.
QString lookText(const ProjectInviteControlModel& model, const char* key) {
    return model.look().value(QString::fromLatin1(key)).toString();
}

}  // namespace

TEST(InviteControl, InvitesAreMadeOneAtATimeAndAFailureKeepsTheLastOne) {
    testsupport::FakeClock clock;
    clock.setNow(fixtures::instant());
    const QString first = u"helvane://join?server=https%3A%2F%2Fteam.example&code=FIRST-1"_s;
    // The three creates that get through take a second each, so their answers arrive one, two and
    // three seconds after the instant. The first invite then has exactly one day left, which reads
    // as "tomorrow", and the third exactly six.
    InviteHost host{clock,
                    // Each expiry counted from when its answer arrives.
                    {invitation(first, fixtures::instant().addSecs(1).addDays(1)),
                     platform::fail(u"You may not invite to this project."_s),
                     invitation(u"https://team.example/join/THIRD-3"_s, fixtures::instant().addSecs(3).addDays(6))},
                    {},
                    {}};
    ProjectInviteControlModel control;
    control.setCreate(host.create());
    control.setCopy(host.copy());
    EXPECT_EQ(lookText(control, "toggleLabel"), u"Invite teammate");
    EXPECT_FALSE(control.look().value(u"expanded"_s).toBool());
    control.createInvite();
    // A create let through here would also have used up the first answer and shifted the script
    // for everything below.
    EXPECT_TRUE(host.roles.isEmpty()) << "nothing is made while the panel is closed";
    control.toggle();
    EXPECT_EQ(lookText(control, "toggleLabel"), u"Close invitation");
    EXPECT_EQ(control.look().value(u"roleIndex"_s).toInt(), 0) << "Member is chosen";
    EXPECT_EQ(lookText(control, "createLabel"), u"Create invite");

    control.createInvite();
    EXPECT_TRUE(control.pending());
    EXPECT_EQ(lookText(control, "createLabel"), u"Creating…");
    // The first create is still waiting on the clock, so this one is dropped and not queued. The
    // roles list holds a single entry once the second has passed.
    control.createInvite();
    control.chooseRole(u"viewer"_s);
    EXPECT_EQ(control.role(), u"member") << "the role stays while a create runs";
    // Moving the clock ends the host's sleep, and draining the events lets the coroutine finish
    // and the control take in the answer. Both are needed before the outcome is checked.
    clock.advance(1s);
    testsupport::drainEvents();
    EXPECT_EQ(host.roles, QStringList{u"member"_s}) << "one request at a time";
    EXPECT_FALSE(control.pending());
    ASSERT_TRUE(control.invite());
    EXPECT_EQ(lookText(control, "expiry"), u"Single use · Expires tomorrow");
    EXPECT_EQ(lookText(control, "copyLabel"), u"Copy link");
    control.copyLink();
    EXPECT_EQ(lookText(control, "copyLabel"), u"Copied");
    // Link and code go through the same copy action, so the host's list holds them in the order
    // they were copied. Only copying the link changes the label.
    control.copyCode();
    EXPECT_EQ(lookText(control, "copyLabel"), u"Copied") << "copying the code leaves the link's mark";
    EXPECT_EQ(host.copied, (QStringList{first, u"FIRST-1"_s}));

    control.chooseRole(u"viewer"_s);
    // A role that is not offered is ignored and does not fall back to the first, so the "viewer"
    // chosen just before stays.
    control.chooseRole(u"owner"_s);
    EXPECT_EQ(control.role(), u"viewer") << "only the two roles are offered";
    control.createInvite();
    clock.advance(1s);
    testsupport::drainEvents();
    // The failure adds its text and takes nothing away: the first link and its "Copied" mark are
    // still in place and usable.
    EXPECT_EQ(lookText(control, "error"), u"You may not invite to this project.");
    EXPECT_EQ(control.invite()->link, first) << "the earlier invite stays";
    EXPECT_EQ(lookText(control, "copyLabel"), u"Copied");

    // Closing and opening again keeps everything.
    const QVariantMap before = control.look();
    // The whole look is compared, so closing the panel may not quietly reset the role, the error,
    // the invite or the mark.
    control.toggle();
    control.toggle();
    EXPECT_EQ(control.look(), before);

    control.createInvite();
    // The clock has not moved yet, so the error goes when the create starts and not when its
    // answer arrives.
    EXPECT_FALSE(control.look().value(u"hasError"_s).toBool()) << "a new try clears the error";
    clock.advance(1s);
    testsupport::drainEvents();
    // Five creates were called and three reached the host. The one on the closed panel and the one
    // made while another ran are missing, while the one that failed counts.
    EXPECT_EQ(host.roles, (QStringList{u"member"_s, u"viewer"_s, u"viewer"_s}));
    EXPECT_EQ(control.invite()->link, u"https://team.example/join/THIRD-3");
    EXPECT_EQ(lookText(control, "copyLabel"), u"Copy link") << "a new invite is not yet copied";
    EXPECT_EQ(lookText(control, "expiry"), u"Single use · Expires in 6 days");
}

TEST(InviteControl, CopyCodeReadsTheCodeOutOfTheLink) {
    testsupport::FakeClock clock;
    // The code may be a query value, the last part of a join path, or the whole text with the
    // spaces around it removed. A web address of another shape gives no code.
    const std::pair<QString, QString> links[] = {
        {u"helvane://join?server=https%3A%2F%2Fteam.example&code=AbC-12_x"_s, u"AbC-12_x"_s},
        {u"https://team.example/join/Q7-z"_s, u"Q7-z"_s},
        {u"  BARE-CODE-9 "_s, u"BARE-CODE-9"_s},
        {u"https://team.example/welcome"_s, QString()},
    };
    for (const auto& [link, code] : links) {
        // Each link gets a new host with one answer and a new control, so nothing copied for an
        // earlier link is left. The expiry plays no part in finding the code.
        InviteHost host{clock, {invitation(link, fixtures::instant())}, {}, {}};
        ProjectInviteControlModel control;
        control.setCreate(host.create());
        control.setCopy(host.copy());
        control.toggle();
        control.createInvite();
        clock.advance(1s);
        testsupport::drainEvents();
        control.copyCode();
        // For the link without a code the list still has one entry, an empty text: the copy action
        // is called even then.
        EXPECT_EQ(host.copied, QStringList{code}) << link.toStdString();
    }
}

TEST(InviteControl, ThePageCreatesThroughTheHostWithTheProjectsId) {
    testsupport::FakeClock clock;
    QStringList asked;
    QStringList copied;
    ProjectsRouteActions actions;
    // The page's action takes the project's id as well as the role, while the control's own create
    // takes only the role. The page has to add the id between the two.
    actions.invite = [&](QString id, QString role) -> QCoro::Task<platform::Result<ProjectInvitation>> {
        asked.append(id + u":"_s + role);
        co_await clock.sleep(1s);
        co_return ProjectInvitation{u"https://team.example/join/PAGE-1"_s, fixtures::instant()};
    };
    actions.copyInvite = [&copied](const QString& link) { copied.append(link); };
    ProjectPageModel page;
    page.setActions(actions);
    page.setDetail(fixtures::standardCase());
    // The invite control is looked at only once the page has both its actions and its project, and
    // the calls below go through the pointer it hands out.
    ASSERT_TRUE(page.hasInvite());
    page.invite()->toggle();
    page.invite()->chooseRole(u"viewer"_s);
    page.invite()->createInvite();
    clock.advance(1s);
    testsupport::drainEvents();
    // The role chosen in the control and the id from the project detail arrive together in a
    // single call.
    EXPECT_EQ(asked, QStringList{u"atlas:viewer"_s});
    page.invite()->copyLink();
    // Copying in the control ends in the page's copyInvite action, with the link the host
    // answered.
    EXPECT_EQ(copied, QStringList{u"https://team.example/join/PAGE-1"_s});
}
