/*
 * Pins two separate steps for a CapabilityRequest: validate(), which applies the limits to a
 * filled record, and the JSON reading, which checks keys, types and enum texts. The validation
 * test starts each row from soundRequest(), applies a change and compares the message. The JSON
 * test hands its table to expectRoundTrips from the shared helper header. Decoding does not
 * validate, so a request can decode and still be refused afterwards.
 */
#include "HelvaneKit/contracts/CapabilityRequest.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every field is within its limits, so the message a row gets comes from that row's own change.
CapabilityRequest soundRequest() {
    CapabilityRequest request;
    request.id = "r1";
    request.sourceProjectId = "p1";
    request.destinationProjectId = "p2";
    request.capabilityId = "search";
    request.grantId = "g1";
    request.title = "Find the contract";
    request.query = "Which contract covers the spring launch?";
    request.dataClass = CapabilityRequest::DataClass::projectApproved;
    request.budgetMinor = 500;
    request.currency = "EUR";
    request.deadline = "2026-12-20";
    request.hopCount = 1;
    request.outputKind = CapabilityRequest::OutputKind::structuredResult;
    return request;
}

TEST(CapabilityRequest, ValidationMessagesInCheckOrder) {
    // The escape is the ellipsis character; written this way, the expected text does not depend on
    // the encoding of the source file.
    const QString hop = QString::fromUtf16(u"capability-request: hop_count must be 0\u20261");
    const QString tooLong = "capability-request: too long";
    // e followed by a combining acute accent: two code units, one character.
    const QString accented = QString::fromUtf16(u"e\u0301");
    // change edits a sound request in place. An empty message means that validation must succeed.
    struct Row {
        const char* what;
        std::function<void(CapabilityRequest&)> change;
        QString message;
    };
    // Rows that break two rules show the order of the checks: hop count, lengths, budget,
    // currency. The limits of 8000 for the query and 200 for the title are inclusive and count
    // characters, so 8000 accented letters pass although they take 16,000 code units. Ids, title,
    // query and deadline may be empty, but the currency may not.
    const Row rows[] = {
        {"sound", [](CapabilityRequest&) {}, {}},
        {"hop 0", [](CapabilityRequest& r) { r.hopCount = 0; }, {}},
        {"hop 2 with a long query", [](CapabilityRequest& r) { r.hopCount = 2, r.query = QString(9000, u'q'); }, hop},
        {"hop -1", [](CapabilityRequest& r) { r.hopCount = -1; }, hop},
        {"query of 8000", [](CapabilityRequest& r) { r.query = QString(8000, u'q'); }, {}},
        {"query of 8001", [](CapabilityRequest& r) { r.query = QString(8001, u'q'); }, tooLong},
        {"query of 8000 accented characters",
         [accented](CapabilityRequest& r) { r.query = accented.repeated(8000); },
         {}},
        {"title of 200", [](CapabilityRequest& r) { r.title = QString(200, u't'); }, {}},
        {"title of 201", [](CapabilityRequest& r) { r.title = QString(201, u't'); }, tooLong},
        {"title of 200 accented characters",
         [accented](CapabilityRequest& r) { r.title = accented.repeated(200); },
         {}},
        {"too long before a negative budget",
         [](CapabilityRequest& r) { r.title = QString(201, u't'), r.budgetMinor = -1; }, tooLong},
        {"negative budget with a lower-case currency",
         [](CapabilityRequest& r) { r.budgetMinor = -1, r.currency = "eur"; }, "capability-request: negative budget"},
        {"budget 0 in EUR", [](CapabilityRequest& r) { r.budgetMinor = 0; }, {}},
        {"lower-case currency", [](CapabilityRequest& r) { r.currency = "eur"; },
         "currency must be ISO 4217 uppercase"},
        {"empty currency", [](CapabilityRequest& r) { r.currency.clear(); }, "currency must be ISO 4217 uppercase"},
        {"empty ids, title, query and deadline",
         [](CapabilityRequest& r) { r.id.clear(), r.title.clear(), r.query.clear(), r.deadline.clear(); },
         {}},
    };
    for (const Row& row : rows) {
        // A fresh request for each row, so that no change carries over to the next.
        CapabilityRequest request = soundRequest();
        row.change(request);
        const auto outcome = request.validate();
        if (row.message.isEmpty()) {
            // The streamed part is evaluated only when the expectation fails, so error() is not
            // asked of a successful outcome.
            EXPECT_TRUE(outcome.ok()) << row.what << ": " << outcome.error().message.toStdString();
        } else {
            // Ends the test when validation succeeded, because the next line reads error().
            ASSERT_FALSE(outcome.ok()) << row.what;
            EXPECT_EQ(outcome.error().message, row.message) << row.what;
        }
    }
}

// The deadline is empty but present, which is enough to decode; leaving the key out or setting it
// to null is an error in the table below.
const QByteArray sound = R"({"id":"r1","source_project_id":"p1","destination_project_id":"p2","capability_id":"c",
    "grant_id":"g1","title":"T","query":"Q","data_class":"project-approved","budget_minor":0,"currency":"EUR",
    "deadline":"","hop_count":0,"output_kind":"structured_result"})";

TEST(CapabilityRequest, JsonTable) {
    // The second text is decoded, and the third is either the JSON expected back or "error: " with
    // the message. The enum texts mix styles, a hyphen in project-approved and an underscore in
    // structured_result, and swapping them is refused. A hop count of 5 decodes although
    // validate() wants 0 or 1, whereas 0.5 fails because it is no integer.
    const RoundTripRow rows[] = {
        {"sound", sound, sound},
        {"public data as a file", withKeys(sound, R"({"data_class":"public","output_kind":"file","extra":null})"),
         withKeys(sound, R"({"data_class":"public","output_kind":"file"})")},
        {"underscore for the hyphen", withKeys(sound, R"({"data_class":"project_approved"})"),
         R"(error: capability-request: key "data_class" is not one of "public", "project-approved")"},
        {"hyphen for the underscore", withKeys(sound, R"({"output_kind":"structured-result"})"),
         R"(error: capability-request: key "output_kind" is not one of "report", "file", "structured_result")"},
        {"case name publicData", withKeys(sound, R"({"data_class":"publicData"})"),
         R"(error: capability-request: key "data_class" is not one of "public", "project-approved")"},
        {"no deadline", without(sound, {"deadline"}), R"(error: capability-request: key "deadline" is missing)"},
        {"deadline null", withKeys(sound, R"({"deadline":null})"),
         R"(error: capability-request: key "deadline" is missing)"},
        {"hop 5 decodes", withKeys(sound, R"({"hop_count":5})"), withKeys(sound, R"({"hop_count":5})")},
        {"fractional hop", withKeys(sound, R"({"hop_count":0.5})"),
         R"(error: capability-request: key "hop_count" is not a 64-bit integer)"},
    };
    expectRoundTrips<CapabilityRequest>(rows);
    EXPECT_TRUE(decoded<CapabilityRequest>(sound).validate().ok());
}

}  // namespace
