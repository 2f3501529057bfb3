// The six scenes' words and lengths, and the record of the scenes seen in
// a real settings file: what is unseen for each stored value, how recording
// grows it, and that a run of the tour that does not count writes nothing.

#include "Cuewell/tour/TourSeen.h"
#include "Cuewell/tour/TourScene.h"
#include "Platform/defaults/Defaults.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

// The tests compare scenes as their stored strings, so a failure prints readable names. Order and
// repeats are kept, which makes a wrong order or a scene listed twice fail the comparison.
QStringList names(const QList<TourScene>& scenes) {
    QStringList all;
    for (const TourScene scene : scenes) {
        all.append(tourscene::rawValue(scene));
    }
    return all;
}

// Stands for two things below: what is unseen when there is no record, and the list that recordAll
// stores. QStringList equality depends on order, so both must come out in tour order.
const QStringList six{"answers", "reading", "explain", "screen", "presentation", "yours"};

// folder is declared before defaults because the initialiser of defaults asks it for a path.
// Members are destroyed in reverse order, so the directory is removed after the settings object
// has gone.
class SeenRecord : public testing::Test {
protected:
    // The settings file read afresh, as a later launch reads it.
    platform::Defaults reopened() const { return platform::Defaults(folder.filePath("defaults.conf")); }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("defaults.conf")};
};

}  // namespace

TEST(TourScenes, TitlesLengthsAndNamesInTourOrder) {
    struct Row {
        TourScene scene;
        const char* name;
        const char* title;
        double quiet;
    };
    const Row rows[] = {
        {TourScene::answers, "answers", "They ask. Your answer is there.", 9.0},
        {TourScene::reading, "reading", "It follows your voice", 9.0},
        {TourScene::explain, "explain", "Lost the thread? Ask for it", 7.5},
        {TourScene::screen, "screen", "It sees what they're showing", 6.5},
        {TourScene::presentation, "presentation", "Giving a talk? Bring your slides", 7.0},
        {TourScene::yours, "yours", "Always here, only for you", 6.5},
    };
    // ASSERT and not EXPECT: with a count that differs, the loop below would index past the end of
    // one of the two lists.
    ASSERT_EQ(std::size(rows), tourscene::allCases.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(tourscene::allCases.at(i), rows[i].scene);
        EXPECT_EQ(tourscene::rawValue(rows[i].scene), rows[i].name);
        EXPECT_EQ(tourscene::fromRawValue(rows[i].name), rows[i].scene);
        EXPECT_EQ(tourscene::title(rows[i].scene), rows[i].title);
        EXPECT_DOUBLE_EQ(tourscene::quietLength(rows[i].scene), rows[i].quiet);
    }
    // A stored name has to match to the letter. Another case, the empty string, an unknown word
    // and a leading space each give no scene.
    for (const char* other : {"Answers", "", "later", " yours"}) {
        EXPECT_FALSE(tourscene::fromRawValue(other).has_value()) << other;
    }
}

// The explain scene takes the first title and the yours scene the second; a missing title shortens
// the sentence instead of leaving a gap in it. The other four scenes have fixed text, so their
// rows pass both titles or neither and expect no trace of them.
TEST(TourScenes, DetailsNameTheShortcutsOnlyWhenTheyHaveTitles) {
    struct Row {
        TourScene scene;
        std::optional<QString> explain;
        std::optional<QString> open;
        const char* detail;
    };
    const Row rows[] = {
        {TourScene::explain, "Ctrl+Alt+E", "Ctrl+Alt+P",
         "Ctrl+Alt+E or the Explain button: what they just said, what they meant, and what you could say back."},
        {TourScene::explain, std::nullopt, "Ctrl+Alt+P",
         "The Explain button: what they just said, what they meant, and what you could say back."},
        {TourScene::yours, "Ctrl+Alt+E", "Ctrl+Alt+P",
         "Rest the pointer at the top centre of the screen or press Ctrl+Alt+P."},
        {TourScene::yours, "Ctrl+Alt+E", std::nullopt, "Rest the pointer at the top centre of the screen."},
        {TourScene::answers, std::nullopt, std::nullopt,
         "Assist gives you a short cue to say your way. Instant writes the exact words."},
        {TourScene::reading, "Ctrl+Alt+E", "Ctrl+Alt+P",
         "Words turn green as you say them. Focus puts a few large ones right under the camera."},
        {TourScene::screen, "Ctrl+Alt+E", "Ctrl+Alt+P",
         "With Screen on it keeps looking by itself. Something new comes up, and you get a line on it."},
        {TourScene::presentation, std::nullopt, std::nullopt,
         "Press Make the flow and your AI ties them to your words: as you speak, each thing comes in and the slides "
         "turn."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(tourscene::detail(row.scene, row.explain, row.open), row.detail);
    }
}

TEST_F(SeenRecord, UnseenIsWhatTheStoredNamesLeaveInTourOrder) {
    struct Row {
        std::optional<QVariant> stored;
        QStringList unseen;
    };
    // Unknown names such as "later" hide nothing and do no harm to the names beside them:
    // "answers" with "later" leaves the other five scenes. A list holding anything that is not
    // text is refused whole, so "answers" next to the number 3 still leaves all six unseen.
    const Row rows[] = {
        {std::nullopt, six},
        {QStringList{"yours", "answers"}, {"reading", "explain", "screen", "presentation"}},
        {QStringList{"answers", "later"}, {"reading", "explain", "screen", "presentation", "yours"}},
        {six, {}},
        // Values of other kinds are no record at all.
        {QVariant(7), six},
        {QVariantMap{{"answers", true}}, six},
        {QVariantList{QVariant("answers"), QVariant(3)}, six},
        // A list of one is kept as plain text, and reads as that name.
        {QStringList{"screen"}, {"answers", "reading", "explain", "presentation", "yours"}},
        {QVariant(QStringLiteral("later")), six},
    };
    for (const Row& row : rows) {
        // The rows share one settings file. Without the clear, the row that stores nothing, or a
        // later one, would read the value of the row before it.
        defaults.clear();
        if (row.stored) {
            defaults.set(TourSeen::key, *row.stored);
        }
        EXPECT_EQ(names(TourSeen(defaults, true).unseen()), row.unseen)
            << row.stored.value_or("none").toString().toStdString();
        // A second Defaults on the same path reads what was written to the file, where a value can
        // have another form than the one that was set, as with the list of one.
        platform::Defaults later = reopened();
        EXPECT_EQ(names(TourSeen(later, true).unseen()), row.unseen)
            << "read again: " << row.stored.value_or("none").toString().toStdString();
    }
}

// record adds a missing name at the end and keeps what is there, unknown names too: "answers,
// later" becomes "answers, later, reading". recordAll replaces the list, so "later" is gone
// afterwards.
TEST_F(SeenRecord, RecordingAppendsEachSceneOnceAndTheWholeTourStoresTheSixNamesOnly) {
    defaults.set(TourSeen::key, QStringList{"answers", "later"});
    TourSeen seen(defaults, true);
    seen.record(TourScene::reading);
    EXPECT_EQ(reopened().strings(TourSeen::key), (QStringList{"answers", "later", "reading"}));
    // "answers" is already stored, so this call must neither add it again nor move it to the end.
    seen.record(TourScene::answers);
    EXPECT_EQ(reopened().strings(TourSeen::key), (QStringList{"answers", "later", "reading"}));
    seen.recordAll();
    EXPECT_EQ(reopened().strings(TourSeen::key), six);
    EXPECT_TRUE(TourSeen(defaults, true).unseen().isEmpty());
}

// A map is no record, so the first call drops it and stores "explain" alone. That list of one is
// kept as plain text, and the second call, from a new TourSeen, has to read it as a name and
// extend it to two, not start afresh again.
TEST_F(SeenRecord, RecordingOverAValueOfAnotherKindStartsTheRecordAfresh) {
    defaults.set(TourSeen::key, QVariantMap{{"x", 1}});
    TourSeen(defaults, true).record(TourScene::explain);
    TourSeen(defaults, true).record(TourScene::yours);
    EXPECT_EQ(reopened().strings(TourSeen::key), (QStringList{"explain", "yours"}));
}

TEST_F(SeenRecord, ATestRunOfTheTourLeavesTheRecordAsItWas) {
    QProcessEnvironment environment;
    EXPECT_TRUE(TourSeen::countsIn(environment));
    environment.insert("CUEWELL_TOUR", "");
    EXPECT_FALSE(TourSeen::countsIn(environment)) << "an empty value counts as present";
    environment.insert("CUEWELL_TOUR", "1");
    EXPECT_FALSE(TourSeen::countsIn(environment));

    // The stored list is chosen so that either call would show: record would append "answers", and
    // recordAll would replace the list and lose "later". With the flag false both must leave it
    // alone.
    defaults.set(TourSeen::key, QStringList{"yours", "later"});
    TourSeen seen(defaults, TourSeen::countsIn(environment));
    seen.record(TourScene::answers);
    seen.recordAll();
    EXPECT_EQ(reopened().strings(TourSeen::key), (QStringList{"yours", "later"}));
}
