// The records of what an agent asks of the user: their equality, and which
// stored key best fits a key request.

#include "HelvaneUI/shell/ApprovalPrompt.h"
#include "HelvaneUI/shell/HandoffPrompt.h"
#include "HelvaneUI/shell/KeyShareRequest.h"
#include "HelvaneUI/shell/SecretPrompt.h"
#include "HelvaneUI/shell/SignInPrompt.h"

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Candidate = KeyShareRequest::Candidate;

}  // namespace

// The request is cut into words and lower-cased; common words such as "API" and "key" and words
// under three characters are dropped. Each word left scores one for a candidate whose name or
// purpose contains it. The highest score wins, and a score of zero gives no match.
TEST(AgentPrompts, BestMatchPicksTheCandidateHoldingMostWords) {
    struct Row {
        const char* name;
        QString request;
        QList<Candidate> candidates;
        std::optional<QString> match;
    };
    // Both candidates contain "key" in their names, so the rows below also show that an ignored
    // word does not score.
    const QList<Candidate> openAI{{u"OPENAI_KEY"_s, std::nullopt}, {u"ANTHROPIC_KEY"_s, std::nullopt}};
    // Traced for "Stripe secret": STRIPE_LIVE holds "stripe" only and scores 1, STRIPE_SECRET_KEY
    // holds both words and scores 2, though it comes second. On equal scores the earlier candidate
    // stays, so the order of the list matters. In the last row "İz" is two characters, even though
    // lower-casing adds a combining mark, and so it is dropped as too short.
    const std::vector<Row> rows{
        {"one word left", u"OpenAI API key"_s, openAI, u"OPENAI_KEY"_s},
        {"two words beat one",
         u"Stripe secret"_s,
         {{u"STRIPE_LIVE"_s, u"payments"_s}, {u"STRIPE_SECRET_KEY"_s, std::nullopt}},
         u"STRIPE_SECRET_KEY"_s},
        {"equal scores keep the first",
         u"stripe"_s,
         {{u"STRIPE_A"_s, std::nullopt}, {u"STRIPE_B"_s, std::nullopt}},
         u"STRIPE_A"_s},
        {"only ignored words", u"API key"_s, openAI, std::nullopt},
        {"only ignored and short words", u"the key for it"_s, openAI, std::nullopt},
        {"no candidates", u"OpenAI"_s, {}, std::nullopt},
        {"through the purpose", u"stripe"_s, {{u"PAY_1"_s, u"Stripe billing"_s}}, u"PAY_1"_s},
        {"inside a longer word", u"git token"_s, {{u"GITHUB_PAT"_s, std::nullopt}}, u"GITHUB_PAT"_s},
        {"two-letter words are dropped", u"s3 db"_s, {{u"S3_DB"_s, std::nullopt}}, std::nullopt},
        {"a word twice counts once",
         u"stripe stripe payments"_s,
         {{u"STRIPE_A"_s, std::nullopt}, {u"STRIPE_LIVE"_s, u"live payments"_s}},
         u"STRIPE_LIVE"_s},
        {"underscores, dots and hyphens cut",
         u"aws_s3.upload-bucket"_s,
         {{u"UPLOADS"_s, u"bucket of the upload job"_s}},
         u"UPLOADS"_s},
        {"no word found", u"twilio"_s, openAI, std::nullopt},
        // Root lower-casing keeps the dot of a Turkish İ as a combining
        // mark: "i̇zmir" is found in a purpose written with İ only.
        {"a Turkish capital I",
         u"İzmir bucket"_s,
         {{u"IZMIR_DATA"_s, std::nullopt}, {u"S3_MAIN"_s, u"İzmir bucket uploads"_s}},
         u"S3_MAIN"_s},
        {"a dotted capital counts as one character", u"İz"_s, {{u"IZ"_s, u"İz"_s}}, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(KeyShareRequest::bestMatch(row.request, row.candidates), row.match) << row.name;
    }
}

// Each record is copied and changed in a single field, so an inequality can only come from that
// field. A field left out of the comparison would make such a copy equal.
TEST(AgentPrompts, RecordsAreEqualWhenEveryFieldIs) {
    const QDateTime created = QDateTime::fromString(u"2026-03-01T10:00:00Z"_s, Qt::ISODate);
    const ApprovalPrompt approval{u"a1"_s, u"Push to main"_s, std::nullopt, true, created};
    ApprovalPrompt later = approval;
    // One millisecond is enough to make two prompts differ: times are compared in full, not by the
    // second.
    later.created = created.addMSecs(1);
    EXPECT_EQ(approval, (ApprovalPrompt{u"a1"_s, u"Push to main"_s, std::nullopt, true, created}));
    EXPECT_NE(approval, later);

    using Phase = SignInPrompt::Phase;
    // The phase is a case together with its text, and both take part: one copy changes only the
    // text, the other only the case.
    const SignInPrompt code{u"s1"_s, u"GitHub"_s, Phase{Phase::Case::code, u"AB12-CD34"_s}, u"Open GitHub"_s};
    SignInPrompt otherCode = code;
    otherCode.phase.text = u"ZZ99-YY88"_s;
    SignInPrompt waiting = code;
    waiting.phase.kind = Phase::Case::waiting;
    EXPECT_NE(code, otherCode);
    EXPECT_NE(code, waiting) << "the same text in another phase";
    EXPECT_EQ(code, (SignInPrompt{u"s1"_s, u"GitHub"_s, Phase{Phase::Case::code, u"AB12-CD34"_s}, u"Open GitHub"_s}));

    const SecretPrompt secret{u"k1"_s, u"STRIPE_KEY"_s, u"Charge cards"_s, std::nullopt};
    SecretPrompt hinted = secret;
    // The optional now holds a string, if an empty one, and that is not equal to an optional
    // holding nothing.
    hinted.hint = QString();
    EXPECT_NE(secret, hinted) << "an empty hint is not none";

    // The values are given by position, so they must follow the order in which the record declares
    // its fields.
    const HandoffPrompt handoff{u"h1"_s,      u"captcha"_s, u"example.com"_s, u"Solve the puzzle"_s, std::nullopt,
                                u"Firefox"_s, std::nullopt, std::nullopt,     std::nullopt};
    HandoffPrompt problem = handoff;
    problem.problem = u"The page timed out"_s;
    EXPECT_NE(handoff, problem);

    // The two candidates share a name and differ only in their purpose, so the checks below rest
    // on the purpose being compared.
    const KeyShareRequest request{u"r1"_s,         u"Ada"_s,
                                  u"OpenAI key"_s, u"For the demo"_s,
                                  u"Atlas"_s,      {{u"OPENAI_KEY"_s, std::nullopt}, {u"OPENAI_KEY"_s, u"demo"_s}},
                                  u"OPENAI_KEY"_s, std::nullopt,
                                  std::nullopt,    std::nullopt};
    KeyShareRequest reordered = request;
    std::swap(reordered.candidates[0], reordered.candidates[1]);
    EXPECT_NE(request, reordered) << "candidates compare in order";
    // After the swap the first reordered candidate equals the second of the request, so three go
    // in and two remain. This needs the hash to agree with equality: equal candidates must hash
    // alike.
    const QSet<Candidate> candidates{request.candidates[0], request.candidates[1], reordered.candidates[0]};
    EXPECT_EQ(candidates.size(), 2);
}
