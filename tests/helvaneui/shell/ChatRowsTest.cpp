// The rows of the Chat page over the real conversation store: paging by the
// view state's limit, messages that arrive while scrolled up, the visuals
// under a question or its answer, the live steps with their fallback, the
// empty note and the host's repository status, all changing row by row.

#include "HomeScene.h"

#include "HelvaneUI/shell/ChatRows.h"
#include "HelvaneUI/shell/ChatTexts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ChatKind = ChatRows::Kind;

namespace {

CanvasView canvas(const QString& key, const QString& title);

class ChatPageRows : public ::testing::Test {
protected:
    ChatPageRows() {
        // A bubble's look holds its text, as the message bubble's does.
        rows.setLooks({[](const ConversationMessage& message) {
                           return QVariantMap{{u"text"_s, message.text}};
                       },
                       [](const CanvasView& view) { return QVariant(view.key()); }});
        rows.setViewState(&home.view());
        rows.setStore(&home.store());
    }

    QList<ChatKind> kinds() const {
        QList<ChatKind> kinds;
        for (int row = 0; row < rows.rowCount(); ++row) {
            kinds << ChatKind(rows.data(rows.index(row), ChatRows::KindRole).toInt());
        }
        return kinds;
    }
    QVariantMap entry(int row) const { return rows.data(rows.index(row), ChatRows::EntryRole).toMap(); }
    QString key(int row) const { return rows.data(rows.index(row), ChatRows::KeyRole).toString(); }
    int firstOf(ChatKind kind) const { return int(kinds().indexOf(kind)); }
    QStringList messageKeys() const {
        QStringList keys;
        for (int row = 0; row < rows.rowCount(); ++row) {
            if (kinds().at(row) == ChatKind::Message) {
                keys << key(row);
            }
        }
        return keys;
    }
    QString earlierText() const {
        const int row = firstOf(ChatKind::Earlier);
        return row < 0 ? QString() : entry(row).value(u"text"_s).toString();
    }
    // Questions answered at once, oldest first; their ids.
    QStringList talk(int exchanges) {
        QStringList ids;
        for (int n = 0; n < exchanges; ++n) {
            const QString asked = home.say(u"question %1"_s.arg(n));
            home.deliver(asked, MessageDelivery::completed);
            ids << asked << home.answer(u"answer %1"_s.arg(n), asked);
        }
        return ids;
    }
    // A question answered, for visuals to go under the answer; gives the
    // question's and the answer's ids.
    std::pair<QString, QString> askForNumbers() {
        const QString asked = home.say(u"show me the numbers"_s);
        home.deliver(asked, MessageDelivery::completed);
        return {asked, home.answer(u"here they are"_s, asked)};
    }
    // Two canvases, "k1" and "k2", made for the question `asked`, given to
    // the rows; gives their shelf.
    VisualShelf shelveTwoVisuals(const QString& asked) {
        VisualShelf shelf;
        shelf.add(canvas(u"k1"_s, u"Revenue"_s), asked);
        shelf.add(canvas(u"k2"_s, u"Costs"_s), asked);
        rows.setShelf(shelf);
        return shelf;
    }
    // The canvas keys a row's `role` (open or seen) marks.
    QStringList visualsMarked(const QString& id, ChatRows::Role role) const {
        const int row = rows.indexOf(id);
        return row < 0 ? QStringList() : rows.data(rows.index(row), role).toMap().keys();
    }
    void scrollUp() { rows.scrolled(0, 300, 2000); }
    void reachEnd() { rows.scrolled(1700, 300, 2000); }

    HomeScene home;
    ChatRows rows;
};

CanvasView canvas(const QString& key, const QString& title) {
    return CanvasView(key, title, {}, QDateTime::currentDateTimeUtc(), {}, {}, key, 1);
}

QStringList chipKeys(const QVariantMap& entry) {
    QStringList keys;
    for (const QVariant& chip : entry.value(u"visuals"_s).toList()) {
        keys << chip.toMap().value(u"key"_s).toString();
    }
    return keys;
}

}  // namespace

TEST_F(ChatPageRows, PagesByThirtyAndTellsTheHiddenCount) {
    struct Case {
        int messages;
        QStringList earlier;
    };
    const Case cases[] = {
        {29, {u""_s}},
        {30, {u""_s}},
        {31, {u"Show earlier messages (1)"_s, u""_s}},
        {75, {u"Show earlier messages (45)"_s, u"Show earlier messages (15)"_s, u""_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messages);
        HomeScene scene;
        ChatRows paged;
        paged.setViewState(&scene.view());
        paged.setStore(&scene.store());
        for (int n = 0; n < c.messages; ++n) {
            const QString id = scene.say(u"message %1"_s.arg(n));
            scene.deliver(id, MessageDelivery::completed);
        }
        for (const QString& text : c.earlier) {
            QStringList texts;
            int messages = 0;
            for (int row = 0; row < paged.rowCount(); ++row) {
                const auto kind = ChatKind(paged.data(paged.index(row), ChatRows::KindRole).toInt());
                messages += kind == ChatKind::Message;
                if (kind == ChatKind::Earlier) {
                    texts << paged.data(paged.index(row), ChatRows::EntryRole).toMap().value(u"text"_s).toString();
                }
            }
            EXPECT_EQ(texts.value(0), text);
            EXPECT_EQ(messages, std::min(c.messages, scene.view().chatLimit()));
            const int firstShown = std::max(0, c.messages - scene.view().chatLimit());
            EXPECT_EQ(paged.showEarlier(), scene.store().shown().at(firstShown).clientRequestId);
        }
    }
}

TEST_F(ChatPageRows, TheWindowIsTheNewestThirtyShownAmongHiddenNudgesAndRemovals) {
    // The page's window at its edges, with hidden nudges at the start and
    // among the newest messages, then after the newest message and a nudge
    // are taken back.
    for (const int shownMessages : {29, 30, 31, 32}) {
        SCOPED_TRACE(shownMessages);
        HomeScene scene;
        ChatRows paged;
        paged.setViewState(&scene.view());
        paged.setStore(&scene.store());
        const auto expectNewestThirty = [&] {
            const QList<ConversationMessage> shown = scene.store().shown();
            const qsizetype first = std::max<qsizetype>(0, shown.size() - ShellViewState::chatPage);
            QStringList expected;
            for (qsizetype row = first; row < shown.size(); ++row) {
                expected << shown.at(row).clientRequestId;
            }
            QStringList keys;
            QString earlier;
            for (int row = 0; row < paged.rowCount(); ++row) {
                const auto kind = ChatKind(paged.data(paged.index(row), ChatRows::KindRole).toInt());
                if (kind == ChatKind::Message) {
                    keys << paged.data(paged.index(row), ChatRows::KeyRole).toString();
                } else if (kind == ChatKind::Earlier) {
                    earlier = paged.data(paged.index(row), ChatRows::EntryRole).toMap().value(u"text"_s).toString();
                }
            }
            EXPECT_EQ(keys, expected);
            EXPECT_EQ(earlier, first > 0 ? chattexts::showEarlier(first) : QString());
        };
        const QString hello = ConversationMessage::helloPrefix + u" hello"_s;
        scene.deliver(scene.say(hello), MessageDelivery::completed);
        QString newest;
        QString lateNudge;
        for (int n = 0; n < shownMessages; ++n) {
            newest = scene.say(u"message %1"_s.arg(n));
            if (n == shownMessages - 2) {
                lateNudge = scene.say(hello);
            }
        }
        expectNewestThirty();
        ASSERT_TRUE(scene.store().editQueued(newest, Surface::notch));
        expectNewestThirty();
        ASSERT_TRUE(scene.store().editQueued(lateNudge, Surface::notch));
        expectNewestThirty();
    }
}

TEST_F(ChatPageRows, ShowingEarlierKeepsTheFirstMessageAndInsertsAboveIt) {
    const QStringList ids = talk(20);
    ASSERT_EQ(messageKeys(), ids.mid(10));
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    const QString first = rows.showEarlier();
    EXPECT_EQ(first, ids.at(10));
    EXPECT_EQ(messageKeys(), ids);
    EXPECT_EQ(home.view().chatLimit(), 60);
    EXPECT_EQ(firstOf(ChatKind::Earlier), -1);
    EXPECT_EQ(rows.indexOf(first), 10);
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(ChatPageRows, CountsWhatArrivesWhileScrolledUpButNotTheUsersOwn) {
    const QStringList ids = talk(2);
    QSignalSpy latest(&rows, &ChatRows::latestWanted);
    scrollUp();
    EXPECT_FALSE(home.view().chatAtBottom());

    // The user's own message scrolls down and is not counted.
    const QString mine = home.say(u"one more thing"_s);
    ASSERT_EQ(latest.count(), 1);
    EXPECT_EQ(latest.at(0).at(0).toString(), mine);
    EXPECT_FALSE(latest.at(0).at(1).toBool());
    EXPECT_EQ(home.view().chatUnseen(), 0);
    EXPECT_FALSE(rows.unseenShown());

    // An assistant message counts.
    home.deliver(mine, MessageDelivery::completed);
    home.answer(u"here you are"_s, mine);
    EXPECT_EQ(home.view().chatUnseen(), 1);
    EXPECT_TRUE(rows.unseenShown());
    EXPECT_EQ(rows.unseenText(), u"New message"_s);
    // So does a system note, though it is carried as a user turn.
    home.say(u"[Helvane · Build] The nightly build finished."_s);
    EXPECT_EQ(home.view().chatUnseen(), 2);
    EXPECT_EQ(rows.unseenText(), u"2 new messages"_s);
    EXPECT_EQ(latest.count(), 1);

    // Reaching the end puts the pill away.
    reachEnd();
    EXPECT_TRUE(home.view().chatAtBottom());
    EXPECT_EQ(home.view().chatUnseen(), 0);
    EXPECT_FALSE(rows.unseenShown());

    // At the end every new message scrolls down and none counts.
    home.answer(u"and another"_s, mine);
    EXPECT_EQ(latest.count(), 2);
    EXPECT_EQ(home.view().chatUnseen(), 0);
}

TEST_F(ChatPageRows, RemovalsNeverCountAndThePillAndAppearingReset) {
    talk(1);
    scrollUp();
    const QString waiting = home.say(u"queued question"_s);
    home.answer(u"an update"_s, u"elsewhere"_s);
    EXPECT_EQ(home.view().chatUnseen(), 1);
    QSignalSpy latest(&rows, &ChatRows::latestWanted);
    ASSERT_TRUE(home.store().editQueued(waiting, Surface::notch));
    EXPECT_EQ(home.view().chatUnseen(), 1) << "a removal is no arrival";
    EXPECT_EQ(latest.count(), 0);

    rows.pillPressed();
    EXPECT_EQ(home.view().chatUnseen(), 0);
    ASSERT_EQ(latest.count(), 1);
    EXPECT_TRUE(latest.at(0).at(1).toBool()) << "the pill moves on the spring";
    EXPECT_EQ(latest.at(0).at(0).toString(), messageKeys().constLast());

    home.answer(u"later"_s, u"elsewhere"_s);
    EXPECT_EQ(home.view().chatUnseen(), 1);
    rows.appeared();
    EXPECT_EQ(home.view().chatUnseen(), 0);
    EXPECT_EQ(latest.count(), 2);
    EXPECT_FALSE(latest.at(1).at(1).toBool());
}

TEST_F(ChatPageRows, AGrowingNewestMessageIsFollowedOnlyAtTheEnd) {
    const QString asked = home.say(u"write me a poem"_s);
    QSignalSpy grew(&rows, &ChatRows::newestGrew);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    home.stream(u"Roses"_s, asked);
    const int insertions = int(inserted.count());
    home.stream(u"Roses are"_s, asked);
    home.stream(u"Roses are red"_s, asked);
    EXPECT_EQ(grew.count(), 2);
    EXPECT_EQ(inserted.count(), insertions) << "a streaming reply changes its one row";
    EXPECT_EQ(entry(rows.indexOf(messageKeys().constLast())).value(u"look"_s).toMap().value(u"text"_s),
              u"Roses are red"_s);
    EXPECT_GE(changed.count(), 2);
    EXPECT_EQ(resets.count(), 0);
    scrollUp();
    home.stream(u"Roses are red, violets"_s, asked);
    EXPECT_EQ(grew.count(), 2);
}

TEST_F(ChatPageRows, VisualsGoUnderTheNewestAnswerOrTheQuestion) {
    const QString asked = home.say(u"show me the numbers"_s);
    VisualShelf shelf;
    shelf.add(canvas(u"k1"_s, u"Revenue"_s), asked);
    shelf.add(canvas(u"k2"_s, u"Costs"_s), asked);
    rows.setShelf(shelf);
    EXPECT_EQ(chipKeys(entry(rows.indexOf(asked))), (QStringList{u"k1"_s, u"k2"_s}));
    EXPECT_EQ(entry(rows.indexOf(asked)).value(u"visuals"_s).toList().at(0).toMap().value(u"label"_s), u"Revenue"_s);

    home.deliver(asked, MessageDelivery::completed);
    const QString first = home.answer(u"first answer"_s, asked);
    EXPECT_TRUE(chipKeys(entry(rows.indexOf(asked))).isEmpty());
    EXPECT_EQ(chipKeys(entry(rows.indexOf(first))), (QStringList{u"k1"_s, u"k2"_s}));

    // An answer by the question's server id counts too, and the newer wins.
    const QString second = home.answer(u"second answer"_s, u"s-"_s + asked);
    EXPECT_TRUE(chipKeys(entry(rows.indexOf(first))).isEmpty());
    EXPECT_EQ(chipKeys(entry(rows.indexOf(second))), (QStringList{u"k1"_s, u"k2"_s}));

    // Without a shelf, or with an empty one, there are no visuals.
    rows.setShelf(std::nullopt);
    EXPECT_TRUE(chipKeys(entry(rows.indexOf(second))).isEmpty());
    rows.setShelf(VisualShelf());
    EXPECT_TRUE(chipKeys(entry(rows.indexOf(second))).isEmpty());
}

TEST(ChatVisualsMap, SearchesOnlyTheVisibleMessages) {
    HomeScene home;
    const QString asked = home.say(u"chart it"_s);
    home.deliver(asked, MessageDelivery::completed);
    home.answer(u"charted"_s, asked);
    VisualShelf shelf;
    shelf.add(canvas(u"k"_s, u"Chart"_s), asked);
    const QList<ConversationMessage> shown = home.store().shown();
    // The answer outside the window is not searched: the question keeps them.
    const auto questionOnly = ChatRows::visualsOf(shown.first(1), shelf);
    EXPECT_EQ(questionOnly.keys(), QStringList{asked});
    // A question outside the window shows nothing.
    EXPECT_TRUE(ChatRows::visualsOf(shown.mid(1), shelf).isEmpty());
    EXPECT_TRUE(ChatRows::visualsOf({}, shelf).isEmpty());
    // Two questions' canvases under one answer key collect both, in order.
    EXPECT_EQ(ChatRows::visualsOf(shown, shelf).value(shown.at(1).clientRequestId).size(), 1);
}

TEST_F(ChatPageRows, LiveStepsWithTheirFallbacks) {
    EXPECT_EQ(firstOf(ChatKind::Steps), -1);
    const QString asked = home.say(u"what is new?"_s);
    int steps = firstOf(ChatKind::Steps);
    ASSERT_EQ(steps, rows.rowCount() - 1) << "a turn in flight";
    EXPECT_EQ(entry(steps).value(u"fallback"_s), u"Thinking…"_s);
    EXPECT_TRUE(entry(steps).value(u"current"_s).isNull());
    home.store().addStep(u"Reading the repository"_s, asked);
    home.store().setLiveStatus(u"Reading the repository"_s);
    steps = firstOf(ChatKind::Steps);
    EXPECT_EQ(entry(steps).value(u"steps"_s).toStringList(), QStringList{u"Reading the repository"_s});
    EXPECT_EQ(entry(steps).value(u"current"_s), u"Reading the repository"_s);

    // The turn answered and the reply still being written: the steps stay
    // only while there are some.
    home.deliver(asked, MessageDelivery::completed);
    home.stream(u"Here is"_s, asked);
    EXPECT_EQ(firstOf(ChatKind::Steps), -1) << "no live steps outside the turn";
    home.store().setLiveSteps({u"Writing"_s});
    steps = firstOf(ChatKind::Steps);
    ASSERT_GE(steps, 0);
    EXPECT_EQ(entry(steps).value(u"fallback"_s), u"Writing the answer…"_s);
    home.endStream(asked);
}

TEST_F(ChatPageRows, TheListFollowsTheLiveStepsUnderTheNewestMessage) {
    talk(2);
    const QString asked = home.say(u"what changed?"_s);
    EXPECT_EQ(rows.turnEndOf(asked), firstOf(ChatKind::Steps)) << "the steps end the turn in flight";
    const QString first = messageKeys().constFirst();
    EXPECT_EQ(rows.turnEndOf(first), rows.indexOf(first)) << "an earlier message ends its own turn";
    EXPECT_EQ(rows.turnEndOf(u"nobody"_s), -1);

    // A step reported at the end keeps the steps' bottom in view; scrolled
    // up, the reader keeps their place.
    QSignalSpy grew(&rows, &ChatRows::newestGrew);
    home.store().addStep(u"Reading the log"_s, asked);
    home.store().setLiveStatus(u"Reading the log"_s);
    ASSERT_GE(grew.count(), 1);
    EXPECT_EQ(grew.constLast().at(0).toString(), asked);
    scrollUp();
    const qsizetype followed = grew.count();
    home.store().addStep(u"Comparing"_s, asked);
    EXPECT_EQ(grew.count(), followed);
}

TEST_F(ChatPageRows, ARowOfTheNewestTurnThatGrewAtTheEndIsBroughtToTheFootUnlessTheListWasMovedUp) {
    talk(2);
    const QString earlier = messageKeys().constFirst();
    const QString asked = home.say(u"what changed?"_s);
    const int steps = firstOf(ChatKind::Steps);
    reachEnd();
    EXPECT_FALSE(rows.turnGrew(rows.indexOf(earlier))) << "an earlier message is not the turn in flight";
    EXPECT_EQ(rows.turnEndToKeepInView(), steps) << "nothing moved the list: the turn's end";

    // A growing row pushes the content down under an unmoved list, further
    // than the end's margin: the frame still brings the steps' bottom to
    // the foot.
    EXPECT_TRUE(rows.turnGrew(rows.indexOf(asked)));
    rows.scrolled(1700, 300, 2400);
    EXPECT_FALSE(rows.atEnd());
    EXPECT_EQ(rows.turnEndToKeepInView(), steps);

    // Moved up between the growth and its frame, the list stays where the
    // reader took it.
    reachEnd();
    EXPECT_TRUE(rows.turnGrew(steps));
    rows.scrolled(0, 300, 2000);
    EXPECT_EQ(rows.turnEndToKeepInView(), -1);
    EXPECT_FALSE(rows.turnGrew(steps)) << "scrolled up, growth is not followed";
}

TEST_F(ChatPageRows, EmptyNoteAndRepositoryStatus) {
    ASSERT_EQ(kinds(), QList<ChatKind>{ChatKind::Note});
    EXPECT_EQ(entry(0).value(u"text"_s),
              u"Ask about any project. Your message goes encrypted to your own AI on this computer."_s);

    // The host's status view without its identity leaves the page blank.
    QSignalSpy wanted(&rows, &ChatRows::repositoryWanted);
    rows.setRepositoryStatus(true, std::nullopt);
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(wanted.count(), 0);

    talk(1);
    const QUuid id = QUuid::createUuid();
    rows.setRepositoryStatus(true, id);
    ASSERT_EQ(kinds().constLast(), ChatKind::Repository);
    EXPECT_EQ(rows.indexOf(id.toString(QUuid::WithoutBraces)), rows.rowCount() - 1);
    ASSERT_EQ(wanted.count(), 1);
    EXPECT_EQ(wanted.at(0).at(0).toString(), id.toString(QUuid::WithoutBraces));
    rows.setRepositoryStatus(true, id);
    EXPECT_EQ(wanted.count(), 1) << "only a new identity scrolls";
    rows.setRepositoryStatus(false, id);
    EXPECT_EQ(kinds().indexOf(ChatKind::Repository), -1);
}

TEST_F(ChatPageRows, OpenVisualsStayWithTheRowUntilItNoLongerShowsThem) {
    const auto [asked, answer] = askForNumbers();
    const VisualShelf shelf = shelveTwoVisuals(asked);
    const auto open = [&](const QString& id) { return visualsMarked(id, ChatRows::OpenRole); };
    EXPECT_TRUE(open(answer).isEmpty()) << "every visual starts closed";

    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    rows.toggleVisual(answer, u"k2"_s);
    EXPECT_EQ(open(answer), QStringList{u"k2"_s});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), rows.indexOf(answer));
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{ChatRows::OpenRole}) << "the chips stay as they are";
    rows.toggleVisual(answer, u"k1"_s);
    EXPECT_EQ(open(answer), (QStringList{u"k1"_s, u"k2"_s}));
    rows.toggleVisual(answer, u"k1"_s);
    EXPECT_EQ(open(answer), QStringList{u"k2"_s}) << "closing one leaves the other open";

    // What the row does not offer cannot be opened.
    changed.clear();
    rows.toggleVisual(answer, u"elsewhere"_s);
    rows.toggleVisual(asked, u"k1"_s);
    rows.toggleVisual(u"no such row"_s, u"k1"_s);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(open(asked).isEmpty());

    // Other messages come and go: the open visual stays.
    const QString later = home.say(u"and the costs?"_s);
    home.deliver(later, MessageDelivery::completed);
    home.answer(u"flat"_s, later);
    EXPECT_EQ(open(answer), QStringList{u"k2"_s});

    // A newer answer takes the visuals: they start closed under it, and the
    // old row keeps nothing.
    const QString newer = home.answer(u"a better answer"_s, asked);
    EXPECT_TRUE(open(answer).isEmpty());
    EXPECT_TRUE(open(newer).isEmpty());
    rows.toggleVisual(newer, u"k1"_s);
    EXPECT_EQ(open(newer), QStringList{u"k1"_s});
    // A canvas that leaves the shelf closes.
    VisualShelf fewer;
    fewer.add(canvas(u"k2"_s, u"Costs"_s), asked);
    rows.setShelf(fewer);
    EXPECT_TRUE(open(newer).isEmpty());
    rows.setShelf(shelf);
    EXPECT_TRUE(open(newer).isEmpty()) << "coming back, it comes back closed";
}

TEST_F(ChatPageRows, ACanvasDrawnWholeIsRememberedWhileTheRowOffersIt) {
    const auto [asked, answer] = askForNumbers();
    VisualShelf shelf;
    shelf.add(canvas(u"k1"_s, u"Revenue"_s), asked);
    rows.setShelf(shelf);
    const auto seen = [&](const QString& id) { return visualsMarked(id, ChatRows::SeenRole); };
    EXPECT_TRUE(seen(answer).isEmpty()) << "no canvas has been drawn yet";

    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    rows.visualSeen(answer, u"k1"_s);
    EXPECT_EQ(seen(answer), QStringList{u"k1"_s});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{ChatRows::SeenRole});
    rows.visualSeen(answer, u"k1"_s);
    EXPECT_EQ(changed.size(), 1) << "seen once is enough";

    // Closed and opened again, the canvas is still one drawn before.
    rows.toggleVisual(answer, u"k1"_s);
    rows.toggleVisual(answer, u"k1"_s);
    EXPECT_EQ(seen(answer), QStringList{u"k1"_s});

    // What the row does not offer is not remembered.
    changed.clear();
    rows.visualSeen(answer, u"elsewhere"_s);
    rows.visualSeen(asked, u"k1"_s);
    rows.visualSeen(u"no such row"_s, u"k1"_s);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(seen(asked).isEmpty());

    // A canvas that leaves the shelf and comes back is new again.
    rows.setShelf(VisualShelf());
    rows.setShelf(shelf);
    EXPECT_TRUE(seen(answer).isEmpty());
}

TEST_F(ChatPageRows, TheOrderOfACanvasBlocksStaysWithTheRowWhileItOffersTheCanvas) {
    const auto [asked, answer] = askForNumbers();
    const VisualShelf shelf = shelveTwoVisuals(asked);
    const auto orders = [&](const QString& id) {
        const int row = rows.indexOf(id);
        return row < 0 ? QVariantMap() : rows.data(rows.index(row), ChatRows::ArrangedRole).toMap();
    };
    EXPECT_TRUE(orders(answer).isEmpty()) << "every canvas starts in its own order";

    // As QML hands it over: a list of numbers.
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    rows.arrangeVisual(answer, u"k2"_s, QVariantList{2.0, 0.0, 1.0});
    EXPECT_EQ(orders(answer), (QVariantMap{{u"k2"_s, QVariantList{2, 0, 1}}}));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), rows.indexOf(answer));
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{ChatRows::ArrangedRole}) << "the chips stay";
    rows.arrangeVisual(answer, u"k2"_s, QVariantList{2, 0, 1});
    EXPECT_EQ(changed.size(), 1) << "the same order again changes nothing";

    // What the row does not offer keeps no order.
    rows.arrangeVisual(answer, u"elsewhere"_s, QVariantList{1, 0});
    rows.arrangeVisual(asked, u"k1"_s, QVariantList{1, 0});
    rows.arrangeVisual(u"no such row"_s, u"k1"_s, QVariantList{1, 0});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(orders(asked).isEmpty());

    // Other messages come and go, and the looks are made anew: the order
    // stays.
    const QString later = home.say(u"and the costs?"_s);
    home.deliver(later, MessageDelivery::completed);
    home.answer(u"flat"_s, later);
    rows.setLooks({[](const ConversationMessage& message) {
                       return QVariantMap{{u"body"_s, message.text}};
                   },
                   [](const CanvasView& view) { return QVariant(view.title().value_or(QString())); }});
    EXPECT_EQ(orders(answer), (QVariantMap{{u"k2"_s, QVariantList{2, 0, 1}}}));

    // Back in the canvas's own order, nothing is kept.
    rows.arrangeVisual(answer, u"k2"_s, QVariant::fromValue(nullptr));
    EXPECT_TRUE(orders(answer).isEmpty());

    // A canvas that leaves the shelf comes back in its own order.
    rows.arrangeVisual(answer, u"k1"_s, QVariantList{1, 0});
    rows.setShelf(VisualShelf());
    rows.setShelf(shelf);
    EXPECT_TRUE(orders(answer).isEmpty());
}

TEST(ChatRowShapes, AMessageRowHasItsBubblesFormAndOtherRowsNone) {
    HomeScene home;
    ChatRows rows;
    rows.setLooks({[](const ConversationMessage& message) {
                       const bool answer = message.author == ConversationMessage::Author::assistant;
                       return QVariantMap{{u"form"_s, answer ? u"assistant"_s : u"user"_s}};
                   },
                   [](const CanvasView& view) { return QVariant(view.key()); }});
    rows.setViewState(&home.view());
    rows.setStore(&home.store());
    const auto shape = [&](int row) { return rows.data(rows.index(row), ChatRows::ShapeRole).toString(); };
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(shape(0), QString()) << "the empty note";

    const QString asked = home.say(u"what is new?"_s);
    home.deliver(asked, MessageDelivery::completed);
    home.answer(u"The build is green."_s, asked);
    home.say(u"and the release?"_s);
    ASSERT_EQ(rows.rowCount(), 4) << "two questions, the answer and the live steps";
    EXPECT_EQ(shape(0), u"user"_s);
    EXPECT_EQ(shape(1), u"assistant"_s);
    EXPECT_EQ(shape(2), u"user"_s);
    EXPECT_EQ(shape(3), QString()) << "the live steps";
    EXPECT_EQ(rows.roleNames().value(ChatRows::ShapeRole), QByteArray("shape"));
}
