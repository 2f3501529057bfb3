// The sharing settings card: the notes under each row, the marked chips,
// what a tap hands the host (and that the marked chip hands nothing), the
// daily limit's steps and bounds, the keys and the files exchanged.

#include "HelvaneUI/projects/SharingSettingsModel.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads one row out of a card fetched anew, so it shows the model as it stands after the latest
// setSharing or pick. The tests count on the row order: 0 is documents, 1 is results, 2 is jobs. A
// missing "rows" entry would become an empty list, and at() needs a valid index.
QVariantMap rowOf(const SharingSettingsModel& model, int index) {
    return model.card().value(u"rows"_s).toList().at(index).toMap();
}

// Collects the values of all marked chips instead of stopping at the first, so a test can tell no
// mark at all, one mark and two marks apart.
QStringList markedOf(const QVariantMap& row) {
    QStringList marked;
    for (const QVariant& chip : row.value(u"chips"_s).toList()) {
        if (chip.toMap().value(u"marked"_s).toBool()) {
            marked.append(chip.toMap().value(u"value"_s).toString());
        }
    }
    return marked;
}

}  // namespace

TEST(SharingSettings, NotesFollowTheChoices) {
    struct Case {
        QString documents;
        QString jobs;
        qint64 today;
        QString filesNote;
        QString jobsNote;
        bool limit;
    };
    // The files note has its own wording for "ask" alone; "allow", "never" and the unknown "odd"
    // share the other one. Today's count appears in the jobs note for "full" and "allow", and the
    // limit is shown for "allow" alone.
    const Case cases[] = {
        {u"ask"_s, u"full"_s, 3, u"A card shows the files and who gets them"_s,
         u"Their AI can use yours as much as it needs · 3 today"_s, false},
        {u"allow"_s, u"allow"_s, 0, u"Files outside the project or holding keys always ask you"_s,
         u"0 used today · then it asks you"_s, true},
        {u"never"_s, u"ask"_s, 0, u"Files outside the project or holding keys always ask you"_s,
         u"A card before their AI starts work on your allowance"_s, false},
        {u"odd"_s, u"never"_s, 0, u"Files outside the project or holding keys always ask you"_s,
         u"Their requests wait in the thread for you"_s, false},
    };
    for (const Case& each : cases) {
        SharingSettingsModel model;
        // The arguments run documents, results, jobs, jobs per day, used today. Results stays at
        // "allow" here, and its row is expected to carry no note.
        model.setSharing(ProjectSharing(each.documents, u"allow"_s, each.jobs, 20, each.today));
        EXPECT_EQ(rowOf(model, 0).value(u"note"_s).toString(), each.filesNote);
        EXPECT_EQ(rowOf(model, 1).value(u"note"_s).toString(), QString());
        EXPECT_EQ(rowOf(model, 2).value(u"note"_s).toString(), each.jobsNote);
        EXPECT_EQ(model.card().value(u"limit"_s).toMap().value(u"shown"_s).toBool(), each.limit);
    }
    SharingSettingsModel model;
    // "never" is a real choice for documents and jobs but is not offered for results, so row 1
    // marks nothing, just as the unknown "odd" does in row 0.
    model.setSharing(ProjectSharing(u"odd"_s, u"never"_s, u"allow"_s, 20));
    EXPECT_EQ(markedOf(rowOf(model, 0)), QStringList()) << "a value not offered marks nothing";
    EXPECT_EQ(markedOf(rowOf(model, 1)), QStringList());
    EXPECT_EQ(markedOf(rowOf(model, 2)), QStringList{u"allow"_s});
    EXPECT_EQ(model.card().value(u"limit"_s).toMap().value(u"text"_s).toString(), u"20 a day");
}

TEST(SharingSettings, ATapHandsTheHostAWholeNewRecord) {
    const ProjectSharing shown(u"ask"_s, u"never"_s, u"full"_s, 20, 4);
    QList<ProjectSharing> set;
    SharingSettingsModel model;
    model.setSharing(shown);
    // The host's callback collects each record it is handed, so the list's size tells how many
    // picks got through.
    model.setSet([&set](const ProjectSharing& sharing) { set.append(sharing); });
    model.pick(u"documents"_s, u"ask"_s);
    model.pick(u"jobs"_s, u"full"_s);
    EXPECT_TRUE(set.isEmpty()) << "the marked chip hands nothing";
    model.pick(u"results"_s, u"allow"_s);
    // Neither of these may reach the host: "sometimes" is no value of jobs, and "keys" is no row
    // that can be picked. The count below therefore stays at the one record from results.
    model.pick(u"jobs"_s, u"sometimes"_s);
    model.pick(u"keys"_s, u"allow"_s);
    ASSERT_EQ(set.size(), 1);
    // Starting from the shown record makes the comparison cover the untouched fields too: the
    // limit of 20 and the 4 used today must come back unchanged.
    ProjectSharing expected = shown;
    expected.results = u"allow"_s;
    EXPECT_EQ(set.first(), expected) << "one field differs";
    // Had the model applied the pick itself, "allow" would be marked here. It still holds the old
    // "never", which has no chip in this row.
    EXPECT_EQ(markedOf(rowOf(model, 1)), QStringList()) << "the change shows once the host hands it back";
}

TEST(SharingSettings, TheDailyLimitStepsByOnesThenTens) {
    struct Case {
        qint64 from;
        bool up;
        std::optional<qint64> sent;
    };
    // From 20 the step up is ten (30) and the step down is one (19), while 25 goes down by ten to
    // 15. Results are held between 1 and 500: 499 up gives 500 instead of 509, and 600 down gives
    // 500 instead of 590. Where no step is left, as at 1 down or 500 up, nothing is sent.
    const Case cases[] = {
        {20, true, 30},
        {30, false, 20},
        {20, false, 19},
        {25, false, 15},
        {19, true, 20},
        {0, true, 1},
        {600, false, 500},
        {1, false, std::nullopt},
        {500, true, std::nullopt},
        {499, true, 500},
        {600, true, std::nullopt},
        {2, false, 1},
    };
    for (const Case& each : cases) {
        // Declared afresh for each case, so a step that sends nothing can't pass on the number of
        // the case before.
        std::optional<qint64> sent;
        SharingSettingsModel model;
        model.setSharing(ProjectSharing(u"ask"_s, u"allow"_s, u"allow"_s, each.from));
        model.setSet([&sent](const ProjectSharing& sharing) { sent = sharing.jobs_per_day; });
        const QVariantMap limit = model.card().value(u"limit"_s).toMap();
        // The button's enabled state must agree with the step itself: it is on exactly when the
        // call below sends a number.
        EXPECT_EQ(limit.value(each.up ? u"canRaise"_s : u"canLower"_s).toBool(), each.sent.has_value()) << each.from;
        each.up ? model.raise() : model.lower();
        EXPECT_EQ(sent, each.sent) << each.from << (each.up ? " up" : " down");
    }
    std::optional<qint64> sent;
    SharingSettingsModel model;
    // The same 20 would go up to 30 under "allow"; under "full" the limit isn't shown, and raise()
    // must send nothing.
    model.setSharing(ProjectSharing(u"ask"_s, u"allow"_s, u"full"_s, 20));
    model.setSet([&sent](const ProjectSharing& sharing) { sent = sharing.jobs_per_day; });
    model.raise();
    EXPECT_FALSE(sent) << "no limit row, no step";
}

TEST(SharingSettings, KeysAndFilesSayWhoHasThem) {
    // Set before any card is read, so that number text such as "1.5 MB" keeps its decimal point on
    // a machine with another language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProjectSharing sharing(u"ask"_s, u"allow"_s, u"allow"_s, 20);
    SharingSettingsModel model;
    model.setSharing(sharing);
    QVariantMap keys = model.card().value(u"keys"_s).toMap();
    EXPECT_TRUE(keys.value(u"empty"_s).toBool());
    EXPECT_EQ(keys.value(u"emptyText"_s).toString(),
              u"Never in chat. Tell your AI \"share my OpenAI key with the project\": one tap, each member gets a "
              "copy in their own vault, no AI sees it.");
    EXPECT_FALSE(model.card().value(u"files"_s).toMap().value(u"shown"_s).toBool()) << "no files, no row";

    // The lines below follow this order. An outgoing key with neither flag nor member list counts
    // 0 members, a list of three counts 3, and the flag set to true reads "everyone". The last
    // item, written "OUT" and held by Kim, reads as coming from Kim.
    sharing.keys = {
        ProjectKeyItem{u"openai"_s, u"OpenAI key"_s, u"out"_s, u"me"_s, std::nullopt, std::nullopt},
        ProjectKeyItem{u"openai"_s, u"OpenAI key"_s, u"out"_s, u"me"_s, false, QStringList{u"a"_s, u"b"_s, u"c"_s}},
        ProjectKeyItem{u"stripe"_s, u"Stripe"_s, u"out"_s, u"me"_s, true, std::nullopt},
        ProjectKeyItem{u"maps"_s, u"Maps"_s, u"in"_s, u"Lee"_s, std::nullopt, std::nullopt},
        ProjectKeyItem{u"db"_s, u"Database"_s, u"OUT"_s, u"Kim"_s, std::nullopt, std::nullopt},
    };
    // Seven files go in and five lines are expected. The first alone is incoming and has a path,
    // which gives one line of each direction and of each tooltip form to check.
    for (int index = 0; index < 7; ++index) {
        sharing.files.append(SharedFileItem{
            u"f%1"_s.arg(index), index == 0 ? u"in"_s : u"out"_s, u"Lee"_s, u"file%1.pdf"_s.arg(index), 1'500'000,
            index == 0 ? std::optional(u"/tmp/file0.pdf"_s) : std::nullopt, std::nullopt, QDateTime()});
    }
    model.setSharing(sharing);
    keys = model.card().value(u"keys"_s).toMap();
    QStringList holders;
    for (const QVariant& line : keys.value(u"lines"_s).toList()) {
        holders.append(line.toMap().value(u"holders"_s).toString());
    }
    EXPECT_EQ(holders, (QStringList{u"you · 0 member(s)"_s, u"you · 3 member(s)"_s, u"you · everyone"_s, u"from Lee"_s,
                                    u"from Kim"_s}))
        << "two keys of one id are two lines";
    EXPECT_EQ(keys.value(u"lines"_s).toList().first().toMap().value(u"vault"_s).toString(), u"vault:openai");
    const QVariantList files = model.card().value(u"files"_s).toMap().value(u"lines"_s).toList();
    ASSERT_EQ(files.size(), 5);
    const QVariantMap incoming = files.at(0).toMap();
    EXPECT_TRUE(incoming.value(u"incoming"_s).toBool());
    EXPECT_EQ(incoming.value(u"party"_s).toString(), u"from Lee");
    EXPECT_EQ(incoming.value(u"tooltip"_s).toString(), u"/tmp/file0.pdf");
    // 1'500'000 bytes divided by a million gives 1.5; counted in steps of 1024 it would read about
    // 1.4.
    EXPECT_EQ(incoming.value(u"size"_s).toString(), u"1.5 MB") << "decimal units";
    EXPECT_EQ(files.at(1).toMap().value(u"party"_s).toString(), u"to Lee");
    EXPECT_EQ(files.at(1).toMap().value(u"tooltip"_s).toString(), u"file1.pdf") << "no path: the name";
}
