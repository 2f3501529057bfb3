/*
 * Pins which change signals the store, its attention center and its message model emit, and how
 * often. A counter puts a signal spy on each notifying property of an object, so a test can act
 * and then read one property's count or the sum. Spies record only what is emitted after they are
 * made, so they must exist before the calls they measure. Two rules meet here: assigning an equal
 * value is silent, while rewriting a turn in place notifies even when nothing in it differs.
 */
#include "HelvaneKit/conversation/MessageListModel.h"
#include "StoreFixture.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <map>
#include <memory>

namespace {

// Counts the change signal of every notifying property of an object.
class NotificationCounter {
public:
    explicit NotificationCounter(QObject* object) {
        const QMetaObject* meta = object->metaObject();
        // Starting at the offset skips properties inherited from base classes, such as objectName
        // of QObject.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal()) {
                // One spy per property, not per signal: if two properties shared a signal, one
                // emission would add two to the total.
                spies_[property.name()] = std::make_unique<QSignalSpy>(object, property.notifySignal());
            }
        }
    }

    qsizetype total() const {
        qsizetype sum = 0;
        for (const auto& [name, spy] : spies_) {
            sum += spy->count();
        }
        return sum;
    }
    // Throws std::out_of_range for a name that is misspelt or belongs to a property without a
    // change signal.
    qsizetype of(const char* name) const { return spies_.at(name)->count(); }
    qsizetype properties() const { return static_cast<qsizetype>(spies_.size()); }
    void clear() {
        for (auto& [name, spy] : spies_) {
            spy->clear();
        }
    }

private:
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies_;
};

TEST_F(StoreTest, EqualAssignmentsAreSilentForEveryProperty) {
    NotificationCounter counter(store.get());
    // A new notifying property on the store fails here until the number is raised, which also
    // proves that the counter found the properties at all.
    EXPECT_EQ(counter.properties(), 34);
    const QMetaObject* meta = store->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable()) {
            // Writes back the value just read, so a setter that notifies without comparing shows
            // up in the total below.
            ASSERT_TRUE(property.write(store.get(), property.read(store.get()))) << property.name();
        }
    }
    // These calls restate what a fresh store already holds, down to a hover release by an owner
    // that never hovered and a cursor at 0.
    store->show(Surface::notch);
    store->select(ProjectScope::autoScope());
    store->setDraft(QString(), Surface::notch, false);
    store->setDropHover(false, QStringLiteral("x"));
    store->advanceReadCursor(0);
    EXPECT_EQ(counter.total(), 0);

    store->setTalkLevel(0.5);
    store->setTalkLevel(0.5);
    store->select(ProjectScope::project(QStringLiteral("p"), QStringLiteral("A")));
    // The id is the same but the name differs, and that is enough to make it another scope, hence
    // two signals.
    store->select(ProjectScope::project(QStringLiteral("p"), QStringLiteral("B")));
    EXPECT_EQ(counter.of("talkLevel"), 1);
    EXPECT_EQ(counter.of("selectedScope"), 2);
}

TEST_F(StoreTest, InPlaceChangesAlwaysNotify) {
    NotificationCounter counter(store.get());
    const ConversationMessage turn = submitText(QStringLiteral("q"));
    EXPECT_EQ(counter.of("messages"), 1);
    counter.clear();
    // The same state and sequence again still rewrite the turn in place.
    store->reconcile(turn.clientRequestId, QStringLiteral("m1"), 4, MessageDelivery::accepted);
    // The first reconcile brings a new id, sequence and state and gives three signals; the
    // identical second one adds one more, making four.
    EXPECT_EQ(counter.of("messages"), 3);
    store->reconcile(turn.clientRequestId, QStringLiteral("m1"), 4, MessageDelivery::accepted);
    EXPECT_EQ(counter.of("messages"), 4);
    store->addStep(QStringLiteral("a"), QStringLiteral("k"));
    store->addStep(QStringLiteral("a"), QStringLiteral("k"));
    EXPECT_EQ(counter.of("turnSteps"), 1);
    // Nothing is attached, so attachedResult stays silent, yet the draft revision still moves.
    store->detachResult();
    EXPECT_EQ(counter.of("draftRevision"), 1);
    EXPECT_EQ(counter.of("attachedResult"), 0);

    AttentionCenter* attention = store->attention();
    NotificationCounter attentionCounter(attention);
    EXPECT_EQ(attentionCounter.properties(), 5);
    attention->setCooldown(std::chrono::duration<double>(30.0));
    attention->setUrgentNotificationsAllowed(false);
    EXPECT_EQ(attentionCounter.total(), 0);
}

TEST_F(StoreTest, MessagesModelReportsRowsNeverResets) {
    MessageListModel* model = store->messagesModel();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    const ConversationMessage turn = submitText(QStringLiteral("q"));
    for (int length = 1; length <= 20; ++length) {
        store->setStreaming(turn.clientRequestId, QString(length, u'x'), ProjectScope::autoScope());
    }
    // The question is row 0 and the first chunk inserts the reply as row 1; the other 19 of the 20
    // chunks only change that row.
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(changed.count(), 19);
    for (const QList<QVariant>& signal : changed) {
        // Arguments 0 and 1 of dataChanged are the first and last changed index, so both being row
        // 1 means the question is never reported.
        EXPECT_EQ(signal.at(0).toModelIndex().row(), 1);
        EXPECT_EQ(signal.at(1).toModelIndex().row(), 1);
    }
    EXPECT_EQ(model->data(model->index(1), MessageListModel::textRole).toString(), QString(20, u'x'));
    EXPECT_EQ(model->data(model->index(0), MessageListModel::deliveryLabelRole).toString(),
              QStringLiteral("Waiting to send"));

    store->endStreaming(turn.clientRequestId);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(reset.count(), 0);
}

}  // namespace
