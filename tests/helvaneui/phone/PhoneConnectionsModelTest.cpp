// What the phone's connections screen shows of a project's accounts and
// skills, and what its one button calls.

#include "HelvaneUI/phone/PhoneConnectionsModel.h"
#include "HelvaneUI/phone/PhoneMoreLooks.h"
#include "RowFields.h"

#include "HelvaneUI/foundation/Palette.h"

#include <QHashFunctions>

#include <gtest/gtest.h>

namespace {

// Feeds accounts and skills to the connections model and reads them back as rows, then checks the
// parts around the lists: the subtitle, the tool callback, the provenance and the fixed texts. The
// two helpers build complete values from an id that is also the end of the name, so "c1" gives
// "GitHub c1" and rows can be told apart by either. A row is a map read by string keys, so those
// keys are part of what the tests fix.
PhoneConnection account(const QString& id, bool healthy = true) {
    return {id,
            QStringLiteral("github"),
            QStringLiteral("GitHub ") + id,
            QStringLiteral("Morlan · repo read"),
            QStringLiteral("Connected"),
            healthy};
}

// The id also ends the title, so "s1" gives "Release notes s1"; the detail and the symbol are the
// same for every skill.
PhoneSkill skill(const QString& id) {
    return {id, QStringLiteral("Release notes ") + id, QStringLiteral("v3 · shared"), QStringLiteral("doc.text")};
}

}  // namespace

TEST(PhoneConnection, EqualOnlyWhenEveryFieldIsAndHashedAlike) {
    const PhoneConnection base = account(QStringLiteral("c1"));
    EXPECT_EQ(base, account(QStringLiteral("c1")));
    EXPECT_EQ(qHash(base), qHash(account(QStringLiteral("c1"))));
    // Each function changes one field of an account. They are stored as std::function because
    // every lambda has a type of its own and an array needs a single one.
    const std::function<void(PhoneConnection&)> changes[] = {
        [](PhoneConnection& c) { c.id = QStringLiteral("c2"); },
        [](PhoneConnection& c) { c.brand = QStringLiteral("slack"); },
        [](PhoneConnection& c) { c.name = QStringLiteral("Slack"); },
        [](PhoneConnection& c) { c.detail = QString(); },
        [](PhoneConnection& c) { c.status = QStringLiteral("Expired"); },
        [](PhoneConnection& c) { c.healthy = false; },
    };
    for (const auto& change : changes) {
        // The copy is made anew for each change, so exactly one field differs from the base and a
        // field left out of the comparison is caught.
        PhoneConnection other = base;
        change(other);
        EXPECT_NE(other, base);
        // Unequal values may in general share a hash; for these values a difference is expected,
        // which shows that each field takes part in it.
        EXPECT_NE(qHash(other), qHash(base));
    }
    PhoneSkill renamed = skill(QStringLiteral("s1"));
    EXPECT_EQ(renamed, skill(QStringLiteral("s1")));
    EXPECT_EQ(qHash(renamed), qHash(skill(QStringLiteral("s1"))));
    // For a skill only the symbol is changed, while the id and the title stay equal.
    renamed.symbol = QStringLiteral("star");
    EXPECT_NE(renamed, skill(QStringLiteral("s1")));
    EXPECT_NE(qHash(renamed), qHash(skill(QStringLiteral("s1"))));
}

TEST(PhoneConnectionsModel, EachListPutsHairlinesOnAllButItsLastRow) {
    // Each case holds the number of accounts, the number of skills and the expected hairlines of
    // both. With 1 and 3, the single account is also the last and gets none, while the skills give
    // true, true, false. A count of zero gives an empty list.
    const std::tuple<int, int, QList<bool>, QList<bool>> cases[] = {
        {1, 3, {false}, {true, true, false}},
        {3, 1, {true, true, false}, {false}},
        {0, 2, {}, {true, false}},
        {2, 0, {true, false}, {}},
    };
    for (const auto& [connections, skills, connectionLines, skillLines] : cases) {
        PhoneConnectionsModel model;
        QList<PhoneConnection> accounts;
        for (int at = 0; at < connections; ++at) {
            accounts.append(account(QString::number(at)));
        }
        QList<PhoneSkill> instructions;
        for (int at = 0; at < skills; ++at) {
            instructions.append(skill(QString::number(at)));
        }
        // Both lists are filled before either is read, so the length of one would show if it
        // affected the last row of the other.
        model.setConnections(accounts);
        model.setSkills(instructions);
        EXPECT_EQ(rowfields::separators(model.connectionRows()), connectionLines) << connections << " and " << skills;
        EXPECT_EQ(rowfields::separators(model.skillRows()), skillLines) << connections << " and " << skills;
    }
}

TEST(PhoneConnectionsModel, RowsShowTheValuesAsGivenInTheirOrder) {
    PhoneConnectionsModel model;
    // The ids come in the order b, a, so a model that sorted its rows would fail. The first
    // account is unhealthy while its status still reads "Connected", which shows that the flag and
    // the text are passed on separately.
    model.setConnections({account(QStringLiteral("b"), false), account(QStringLiteral("a"))});
    model.setSkills({skill(QStringLiteral("s"))});
    const QVariantMap first = model.connectionRows().first().toMap();
    EXPECT_EQ(first.value(QStringLiteral("id")).toString(), QStringLiteral("b"));
    EXPECT_EQ(first.value(QStringLiteral("brand")).toString(), QStringLiteral("github"));
    EXPECT_EQ(first.value(QStringLiteral("title")).toString(), QStringLiteral("GitHub b"));
    EXPECT_EQ(first.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Morlan · repo read"));
    EXPECT_EQ(first.value(QStringLiteral("status")).toString(), QStringLiteral("Connected"));
    EXPECT_FALSE(first.value(QStringLiteral("healthy")).toBool());
    EXPECT_EQ(model.connectionRows().last().toMap().value(QStringLiteral("id")).toString(), QStringLiteral("a"));
    const QVariantMap instructions = model.skillRows().first().toMap();
    EXPECT_EQ(instructions.value(QStringLiteral("symbol")).toString(), QStringLiteral("doc.text"));
    EXPECT_EQ(instructions.value(QStringLiteral("title")).toString(), QStringLiteral("Release notes s"));
    EXPECT_EQ(instructions.value(QStringLiteral("subtitle")).toString(), QStringLiteral("v3 · shared"));
}

TEST(PhoneConnectionsModel, TheSubtitleIsTheProjectNameAndItsScopeAsWritten) {
    // The name is neither trimmed nor replaced. An empty name leaves the subtitle starting with a
    // space, and the trailing space of " Spaced " stands next to the separator's own, which makes
    // two.
    const std::pair<const char*, const char*> cases[] = {
        {"Brackwell", "Brackwell · project-scoped"},
        {"", " · project-scoped"},
        {" Spaced ", " Spaced  · project-scoped"},
    };
    for (const auto& [name, subtitle] : cases) {
        PhoneConnectionsModel model;
        model.setProjectName(QString::fromUtf8(name));
        // The expected text holds a character outside ASCII, so it is decoded as UTF-8 before it
        // is compared.
        EXPECT_EQ(model.subtitle(), QString::fromUtf8(subtitle));
        // The back label is the bare project name, without the scope that the subtitle adds.
        EXPECT_EQ(model.back(), QString::fromUtf8(name));
        EXPECT_EQ(model.title(), QStringLiteral("Connections"));
    }
}

TEST(PhoneConnectionsModel, FindAToolCallsItsCallbackOnceAndNothingWithoutOne) {
    PhoneConnectionsModel model;
    // With no callback set the call must simply return. The final count of 1 also shows that this
    // early call is not kept and delivered later.
    model.findTool();
    int asked = 0;
    model.setOnFindTool([&asked] { ++asked; });
    model.findTool();
    EXPECT_EQ(asked, 1);
}

TEST(PhoneConnectionsModel, TheDotFollowsHealthAndTheBadgeTheProvenance) {
    const Palette palette = Palette::dark();
    // The dot's colour depends only on the health flag and the palette passed in, so no model is
    // needed for it.
    EXPECT_EQ(PhoneMoreLooks::statusDot(true, palette), palette.success);
    EXPECT_EQ(PhoneMoreLooks::statusDot(false, palette), palette.warning);
    PhoneConnectionsModel model;
    // A model that was given no provenance reports "fixture".
    EXPECT_EQ(model.provenance(), QStringLiteral("fixture"));
    // Only the kind of provenance is shown; the address given with it does not appear in the text.
    model.setProvenance(DataProvenance::connect(QStringLiteral("https://connect.example")));
    EXPECT_EQ(model.provenance(), QStringLiteral("connect"));
    model.setProvenance(DataProvenance::localRunner());
    EXPECT_EQ(model.provenance(), QStringLiteral("localRunner"));
}

TEST(PhoneConnectionsModel, TheFixedTextsAreTheScreensOwn) {
    // The texts come from a static function, so they are the same for every project and need no
    // model.
    const QVariantMap texts = PhoneConnectionsModel::texts();
    EXPECT_EQ(texts.value(QStringLiteral("accountsHeader")).toString(), QStringLiteral("Accounts"));
    EXPECT_EQ(texts.value(QStringLiteral("accountsFooter")).toString(),
              QStringLiteral("Credentials are never displayed. Each connection shows its owner and scope."));
    EXPECT_EQ(texts.value(QStringLiteral("skillsHeader")).toString(), QStringLiteral("Tools & skills"));
    EXPECT_EQ(texts.value(QStringLiteral("findTool")).toString(), QStringLiteral("Find a tool"));
}
