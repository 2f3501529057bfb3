/*
 * Pins the rules of an EventEnvelope at three points: the constructor, validate() and the JSON
 * coding. The validation rows each edit a fresh soundEvent() and compare the message that comes
 * back. Decoding insists on required keys and on types but keeps values that validate() refuses,
 * so an event from outside has to go through both steps. The exact text that the encoder writes is
 * pinned as well.
 */
#include "HelvaneKit/contracts/EventEnvelope.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The schema version is no argument here; the constructor sets it. The two nullopts and the empty
// payload show how little a valid event needs.
EventEnvelope soundEvent() {
    return EventEnvelope("e1", "p1", 0, "task.created", "2026-01-01T00:00:00Z", "a1", "c1", std::nullopt, std::nullopt,
                         {});
}

// The keys k0, k1 and so on are all different, so the object has exactly count entries; a repeated
// key would make it smaller and spoil the tests at the limit of 40.
JSONValue::Object payloadOf(int count) {
    JSONValue::Object payload;
    for (int i = 0; i < count; ++i) {
        payload.emplace(QStringLiteral("k%1").arg(i), JSONValue::number(i));
    }
    return payload;
}

TEST(EventEnvelope, ConstructorSetsSchemaVersionOne) {
    EXPECT_EQ(soundEvent().schemaVersion, 1);
    EXPECT_TRUE(soundEvent().validate().ok());
}

TEST(EventEnvelope, ValidationMessagesInCheckOrder) {
    struct Row {
        const char* what;
        std::function<void(EventEnvelope&)> change;
        QString message;
    };
    // schema_version and seq are checked before the type, and the payload size before the required
    // fields. A type is two non-empty sides around one dot, made of lower-case letters and
    // underscores. The row with a line break matters if the check is a regular expression, since $
    // can also match just before a final line break. An empty "at", an empty attempt id and a
    // negative epoch are all accepted.
    const Row rows[] = {
        {"schema 2 with bad type", [](EventEnvelope& e) { e.schemaVersion = 2, e.type = QStringLiteral("X"); },
         "event: schema_version must be 1"},
        {"seq 0", [](EventEnvelope& e) { e.seq = 0; }, {}},
        {"seq -1 with bad type", [](EventEnvelope& e) { e.seq = -1, e.type = QStringLiteral("X"); },
         "event: negative seq"},
        {"approval type", [](EventEnvelope& e) { e.type = QStringLiteral("approval.requested"); }, {}},
        {"underscores", [](EventEnvelope& e) { e.type = QStringLiteral("_a_._b_"); }, {}},
        {"capital", [](EventEnvelope& e) { e.type = QStringLiteral("Task.created"); }, "event: bad type Task.created"},
        {"digit", [](EventEnvelope& e) { e.type = QStringLiteral("task.v2"); }, "event: bad type task.v2"},
        {"no dot", [](EventEnvelope& e) { e.type = QStringLiteral("task"); }, "event: bad type task"},
        {"two dots", [](EventEnvelope& e) { e.type = QStringLiteral("a.b.c"); }, "event: bad type a.b.c"},
        {"trailing line break", [](EventEnvelope& e) { e.type = QStringLiteral("task.created\n"); },
         "event: bad type task.created\n"},
        {"empty side", [](EventEnvelope& e) { e.type = QStringLiteral(".created"); }, "event: bad type .created"},
        {"40 properties", [](EventEnvelope& e) { e.payload = payloadOf(40); }, {}},
        {"41 properties and empty ids",
         [](EventEnvelope& e) { e.payload = payloadOf(41), e.eventId.clear(), e.actorId.clear(); },
         "event: payload > 40 properties"},
        {"nested entries do not count",
         [](EventEnvelope& e) {
             // 39 entries plus "nested" make 40 at the top level, which is still allowed; the 60
             // inside are not added.
             e.payload = payloadOf(39);
             e.payload.emplace(QStringLiteral("nested"), JSONValue::object(payloadOf(60)));
         },
         {}},
        {"empty at", [](EventEnvelope& e) { e.at.clear(); }, {}},
        {"empty event id", [](EventEnvelope& e) { e.eventId.clear(); }, "event: empty required field"},
        {"empty project", [](EventEnvelope& e) { e.projectId.clear(); }, "event: empty required field"},
        {"empty actor", [](EventEnvelope& e) { e.actorId.clear(); }, "event: empty required field"},
        {"empty correlation", [](EventEnvelope& e) { e.correlationId.clear(); }, "event: empty required field"},
        {"negative epoch and empty attempt", [](EventEnvelope& e) { e.epoch = -5, e.attemptId = QString(); }, {}},
    };
    for (const Row& row : rows) {
        // Each row changes its own copy, so a fault from one row cannot hide the message of the
        // next.
        EventEnvelope event = soundEvent();
        row.change(event);
        const auto outcome = event.validate();
        if (row.message.isEmpty()) {
            EXPECT_TRUE(outcome.ok()) << row.what << ": " << outcome.error().message.toStdString();
        } else {
            // A row that wrongly passes ends the test here, before error() is read.
            ASSERT_FALSE(outcome.ok()) << row.what;
            EXPECT_EQ(outcome.error().message, row.message) << row.what;
        }
    }
}

TEST(EventEnvelope, JsonRoundTrip) {
    // Carries a null attempt_id, an unknown key "other", a number written as 1.0 and an address
    // with slashes; each of them looks different or is gone in the text written below.
    const QByteArray json = R"({"event_id":"e1","project_id":"p1","seq":12,"type":"task.started","schema_version":1,)"
                            R"("at":"","actor_id":"a","correlation_id":"c","attempt_id":null,"epoch":3,)"
                            R"("payload":{"task_id":"t1","n":1.0,"ok":true,"url":"https://x/y"},"other":5})";
    const auto event = HelvaneJSON::decoder().decode<EventEnvelope>(json);
    ASSERT_TRUE(event) << event.error().message.toStdString();
    EXPECT_EQ(event->seq, 12);
    EXPECT_EQ(event->attemptId, std::nullopt);
    EXPECT_EQ(event->epoch, 3);
    EXPECT_EQ(event->payload.at(QStringLiteral("ok")), JSONValue::boolean(true));
    const auto written = HelvaneJSON::encoder().encode(*event);
    ASSERT_TRUE(written);
    // Keys come out sorted by name, in the payload too, 1.0 becomes 1 and slashes are escaped. The
    // absent attempt_id is left out instead of being written as null.
    EXPECT_EQ(*written, R"({"actor_id":"a","at":"","correlation_id":"c","epoch":3,"event_id":"e1",)"
                        R"("payload":{"n":1,"ok":true,"task_id":"t1","url":"https:\/\/x\/y"},"project_id":"p1",)"
                        R"("schema_version":1,"seq":12,"type":"task.started"})");
    const auto again = HelvaneJSON::decoder().decode<EventEnvelope>(*written);
    ASSERT_TRUE(again);
    // Comparing the second decoding with the first shows that the changes in the text lose nothing
    // the record holds.
    EXPECT_EQ(*again, *event);
    EXPECT_EQ(qHash(*again), qHash(*event));
}

TEST(EventEnvelope, DecodedSchemaVersionIsKept) {
    // The version is read from the text and not reset to the constructor's 1. The type "bad" has
    // no dot, so this event breaks two rules.
    const QByteArray json = R"({"event_id":"e1","project_id":"p1","seq":1,"type":"bad","schema_version":2,)"
                            R"("at":"","actor_id":"a","correlation_id":"c","payload":{}})";
    const auto event = HelvaneJSON::decoder().decode<EventEnvelope>(json);
    ASSERT_TRUE(event);
    // The version is reported rather than the type, in the same order as in the table above.
    EXPECT_EQ(event->validate().error().message, QStringLiteral("event: schema_version must be 1"));
}

TEST(EventEnvelope, RequiredKeysFailDecoding) {
    // The members without their braces; each row adds the rest, and the loop closes the object.
    const QByteArray base = R"("event_id":"e1","project_id":"p1","seq":1,"type":"a.b","at":"","actor_id":"a",)"
                            R"("correlation_id":"c")";
    struct Row {
        QByteArray rest;
        const char* message;
    };
    // A null payload is reported as missing, but an array as the wrong type. epoch may be left
    // out, yet once present it must be an integer, so the text "3" fails.
    const Row rows[] = {
        {R"("schema_version":1)", "event: key \"payload\" is missing"},
        {R"("schema_version":1,"payload":null)", "event: key \"payload\" is missing"},
        {R"("schema_version":1,"payload":[])", "event: key \"payload\" is not an object"},
        {R"("payload":{})", "event: key \"schema_version\" is missing"},
        {R"("schema_version":1,"payload":{},"epoch":"3")", "event: key \"epoch\" is not a 64-bit integer"},
    };
    for (const Row& row : rows) {
        const auto event = HelvaneJSON::decoder().decode<EventEnvelope>("{" + base + "," + row.rest + "}");
        ASSERT_FALSE(event) << row.rest.toStdString();
        EXPECT_EQ(event.error().message, QString::fromUtf8(row.message));
    }
}

}  // namespace
