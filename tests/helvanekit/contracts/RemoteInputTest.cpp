/*
 * Checks RemoteInput from three sides: what validate() accepts and with which message it refuses
 * the rest, what the JSON decoder takes and writes back, and how values compare and hash.
 * Validation and equality tests start from the small sound value that tap() builds and change it,
 * while the JSON rows start from soundInput and edit its keys. Coordinate range belongs to
 * validate(), not to decoding, so an input can decode and still be refused afterwards.
 */
#include "HelvaneKit/contracts/RemoteInput.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

RemoteInput tap() {
    RemoteInput input;
    input.leaseId = "l1";
    input.surfaceId = "s1";
    input.action = RemoteInput::Action::tap;
    return input;
}

// Appends whole strings because the repeating QString constructor takes a single UTF-16 unit, and
// one family emoji needs eleven. A count of 0 or less gives an empty string.
QString repeated(const QString& character, int times) {
    QString text;
    for (int i = 0; i < times; ++i) {
        text += character;
    }
    return text;
}

TEST(RemoteInput, ValidationMessagesInCheckOrder) {
    const QString coordinates = QString::fromUtf16(u"remote-input: coordinates must be normalized 0\u20261");
    // A family of four joined by zero-width joiners: seven code points, one
    // character.
    const QString family = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    struct Row {
        const char* what;
        std::function<void(RemoteInput&)> change;
        // Empty means the changed input must pass; otherwise validate() must give exactly this
        // text.
        QString message;
    };
    // The key limit counts characters as a reader sees them: 32 families are 352 UTF-16 units and
    // pass, while 33 plain letters fail. NaN needs its own row because it compares false with both
    // bounds, so a test for "below 0 or above 1" would let it through. The row with two bad
    // coordinates and a 40-character key fixes that coordinates are reported before the key.
    const Row rows[] = {
        {"nothing present", [](RemoteInput&) {}, {}},
        {"x 0 and y 1", [](RemoteInput& i) { i.x = 0.0, i.y = 1.0; }, {}},
        {"negative zero", [](RemoteInput& i) { i.x = -0.0; }, {}},
        {"x 1.0000001", [](RemoteInput& i) { i.x = 1.0000001; }, coordinates},
        {"y -0.5 after x passed", [](RemoteInput& i) { i.x = 0.5, i.y = -0.5; }, coordinates},
        {"x not a number", [](RemoteInput& i) { i.x = std::numeric_limits<double>::quiet_NaN(); }, coordinates},
        {"y infinite", [](RemoteInput& i) { i.y = std::numeric_limits<double>::infinity(); }, coordinates},
        {"both wrong and a 40-character key", [](RemoteInput& i) { i.x = 2.0, i.y = -1.0, i.key = QString(40, u'k'); },
         coordinates},
        {"key of 32", [](RemoteInput& i) { i.key = QString(32, u'k'); }, {}},
        {"key of 33", [](RemoteInput& i) { i.key = QString(33, u'k'); }, "remote-input: key too long"},
        {"empty key", [](RemoteInput& i) { i.key = QString(); }, {}},
        {"32 family emoji", [family](RemoteInput& i) { i.key = repeated(family, 32); }, {}},
        {"33 family emoji", [family](RemoteInput& i) { i.key = repeated(family, 33); }, "remote-input: key too long"},
        {"a key action without a key", [](RemoteInput& i) { i.action = RemoteInput::Action::key; }, {}},
        {"a scroll with a key", [](RemoteInput& i) { i.action = RemoteInput::Action::scroll, i.key = "Enter"; }, {}},
        {"negative sequence numbers are not looked at",
         [](RemoteInput& i) { i.seq = -1, i.frameSeq = -2, i.geometryRevision = -3; },
         {}},
    };
    for (const Row& row : rows) {
        // Built anew for each row so that no change carries over to the next.
        RemoteInput input = tap();
        row.change(input);
        const auto outcome = input.validate();
        if (row.message.isEmpty()) {
            EXPECT_TRUE(outcome.ok()) << row.what << ": " << outcome.error().message.toStdString();
        } else {
            // Stops the test here, since a successful outcome has no error for the next line to
            // read.
            ASSERT_FALSE(outcome.ok()) << row.what;
            EXPECT_EQ(outcome.error().message, row.message) << row.what;
        }
    }
}

const QByteArray soundInput =
    R"({"lease_id":"l1","surface_id":"s1","geometry_revision":3,"frame_seq":40,"seq":7,"action":"pointer_move"})";

TEST(RemoteInput, JsonTable) {
    const QByteArray actions = R"(error: remote-input: key "action" is not one of "tap", "pointer_move", )"
                               R"("pointer_down", "pointer_up", "scroll", "key")";
    // Each row gives a name, the input and either the JSON expected back or the expected message
    // after "error: ". In the row with both a textual seq and no lease_id, the message names seq,
    // which pins the reading order. An x of 7.5 comes back unchanged although validate() would
    // refuse it.
    const RoundTripRow rows[] = {
        {"no x, y or key", soundInput, soundInput},
        {"nulls are none", withKeys(soundInput, R"({"x":null,"y":null,"key":null})"), soundInput},
        {"coordinates and key", withKeys(soundInput, R"({"x":0.25,"y":1,"key":"a"})"),
         withKeys(soundInput, R"({"x":0.25,"y":1,"key":"a"})")},
        {"a coordinate out of range still decodes", withKeys(soundInput, R"({"x":7.5})"),
         withKeys(soundInput, R"({"x":7.5})")},
        {"case name for the action", withKeys(soundInput, R"({"action":"pointerMove"})"), actions},
        {"x as text", withKeys(soundInput, R"({"x":"0.5"})"), R"(error: remote-input: key "x" is not a number)"},
        {"fractional seq", withKeys(soundInput, R"({"seq":1.5})"),
         R"(error: remote-input: key "seq" is not a 64-bit integer)"},
        {"seq read before the lease", without(withKeys(soundInput, R"({"seq":"7"})"), {"lease_id"}),
         R"(error: remote-input: key "seq" is not a 64-bit integer)"},
        {"no frame_seq", without(soundInput, {"frame_seq"}), R"(error: remote-input: key "frame_seq" is missing)"},
    };
    expectRoundTrips<RemoteInput>(rows);
}

TEST(RemoteInput, CoordinatesCompareAsNumbers) {
    RemoteInput a = tap();
    RemoteInput b = tap();
    a.x = 0.0;
    // The two zeros differ in their sign bit but compare equal, so a hash taken over the raw bits
    // would break the rule that equal values hash alike.
    b.x = -0.0;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // No coordinate at all is a different input from a coordinate of zero.
    b.x.reset();
    EXPECT_NE(a, b);
    RemoteInput notANumber = tap();
    notANumber.x = std::numeric_limits<double>::quiet_NaN();
    // JSON has no way to write NaN, so encoding must fail rather than produce a document.
    EXPECT_FALSE(HelvaneJSON::encoder().encode(notANumber));
}

}  // namespace
