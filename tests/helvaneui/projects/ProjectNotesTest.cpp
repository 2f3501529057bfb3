// The card of the AIs' notes: the count and the lines with their symbols
// and ages, the first five until all are asked for, the paths it opens and
// the slugs that would lead out of the notes folder, and the card drawn
// offscreen dark and light, live and still.

#include "OffscreenWindow.h"

#include "HelvaneUI/projects/ProjectNotesModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// The instant handed to setNow(), so that an age is counted from it and not from the machine's
// clock. At noon UTC a note of 3 hours ago is dated 09:00, whatever the zone.
const QDateTime notesNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

// The texts are made from the slug, so a check can tell which note it reads: note0 gives "About
// note0" and "What note0 is". A negative `hoursAgo` dates the note after notesNow, for the ages
// that lie ahead.
ProjectNotes::Note note(const QString& slug, const QString& kind = u"how-to"_s, qint64 hoursAgo = 3) {
    return ProjectNotes::Note{slug, u"About "_s + slug, kind, u"What "_s + slug + u" is"_s,
                              notesNow.addSecs(-hoursAgo * 3600)};
}

// Slugs run from note0 upwards and the notes share one date, so the order of the lines can be told
// by the slug alone. A count of 0 gives a folder without notes.
ProjectNotes notesOf(int count) {
    ProjectNotes notes{u"/p/notes"_s, {}};
    for (int index = 0; index < count; ++index) {
        notes.notes.append(note(u"note"_s + QString::number(index)));
    }
    return notes;
}

// The user's locale for as long as it lives.
struct UserLocale {
    // `before` needs no initialiser: members are built before this body runs, and a default
    // QLocale takes the default locale of that moment. It therefore holds the former locale by the
    // time setDefault() replaces it.
    explicit UserLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    // Runs also when a failed assertion leaves the test early, so the next test doesn't inherit
    // the locale.
    ~UserLocale() { QLocale::setDefault(before); }
    QLocale before;
};

}  // namespace

TEST(ProjectNotes, EachKindHasItsSymbol) {
    // The last three rows pin the fallback: kinds are matched with their case, so "Decision" gets
    // the same stack as an empty or an unknown kind.
    const struct {
        const char16_t* kind;
        const char16_t* symbol;
    } table[] = {{u"overview", u"map"},
                 {u"how-to", u"list.number"},
                 {u"decision", u"checkmark.seal"},
                 {u"issue", u"exclamationmark.triangle"},
                 {u"person", u"person"},
                 {u"glossary", u"character.book.closed"},
                 {u"Decision", u"square.stack.3d.up"},
                 {u"", u"square.stack.3d.up"},
                 {u"recipe", u"square.stack.3d.up"}};
    for (const auto& each : table) {
        EXPECT_EQ(ProjectNotesModel::icon(QString::fromUtf16(each.kind)), QStringView(each.symbol));
    }
}

TEST(ProjectNotes, TheCardCountsAndShowsTheFirstFiveUntilAllAreAskedFor) {
    const UserLocale english(u"en_US"_s);
    ProjectNotesModel model;
    model.setNow(notesNow);
    EXPECT_EQ(model.card().value(u"count"_s).toString(), u"0 notes");
    EXPECT_FALSE(model.card().value(u"hasNotes"_s).toBool()) << "no Open notes";
    EXPECT_FALSE(model.card().value(u"hasToggle"_s).toBool());
    EXPECT_TRUE(model.lines().isEmpty());
    EXPECT_EQ(model.card().value(u"title"_s).toString(), u"What the AIs know about it");

    model.setNotes(notesOf(1));
    EXPECT_EQ(model.card().value(u"count"_s).toString(), u"1 note");
    EXPECT_TRUE(model.card().value(u"hasNotes"_s).toBool());
    EXPECT_EQ(model.lines().size(), 1);
    // Five is the edge: five notes fit and leave no toggle, while the sixth is held back and
    // brings a toggle that names the whole count, not the hidden rest.
    model.setNotes(notesOf(5));
    EXPECT_EQ(model.lines().size(), 5);
    EXPECT_FALSE(model.card().value(u"hasToggle"_s).toBool());
    model.setNotes(notesOf(6));
    EXPECT_EQ(model.lines().size(), 5);
    EXPECT_EQ(model.card().value(u"toggleLabel"_s).toString(), u"All 6 notes");
    model.toggleAll();
    EXPECT_EQ(model.lines().size(), 6);
    EXPECT_EQ(model.card().value(u"toggleLabel"_s).toString(), u"Fewer");
    model.setNotes(notesOf(8));
    EXPECT_TRUE(model.showsAll()) << "showing all outlives new notes";
    EXPECT_EQ(model.lines().size(), 8);
    model.toggleAll();
    EXPECT_EQ(model.card().value(u"toggleLabel"_s).toString(), u"All 8 notes");

    const QVariantMap line = model.lines().first().toMap();
    EXPECT_EQ(line.value(u"title"_s).toString(), u"About note0");
    EXPECT_EQ(line.value(u"symbol"_s).toString(), u"list.number");
    EXPECT_EQ(line.value(u"age"_s).toString(), u"3 hr. ago");
}

TEST(ProjectNotes, AgesAreWrittenInTheUsersLanguageWithShortUnits) {
    // Hours count backwards: 24 is a day ago and -24 tomorrow. The unit grows with the distance,
    // so -168 hours is one week ahead and reads "next wk.", and -336 is two weeks and reads "in 2
    // wk.".
    const struct {
        const char16_t* locale;
        qint64 hoursAgo;
        const char16_t* age;
    } table[] = {
        {u"en_US", 24, u"yesterday"}, {u"en_US", -24 * 7, u"next wk."},  {u"en_US", 0, u"now"},
        {u"en_US", 2, u"2 hr. ago"},  {u"en_US", -24 * 14, u"in 2 wk."}, {u"de_DE", 24, u"gestern"},
        {u"de_DE", 2, u"vor 2 Std."}, {u"de_DE", -24, u"morgen"},
    };
    for (const auto& each : table) {
        // Set before the model is built and, being declared first, put back after the model is
        // gone, so each row is written wholly in its own locale.
        const UserLocale user(QString::fromUtf16(each.locale));
        ProjectNotesModel model;
        model.setNow(notesNow);
        model.setNotes(ProjectNotes{u"/p/notes"_s, {note(u"a"_s, u"issue"_s, each.hoursAgo)}});
        EXPECT_EQ(model.lines().first().toMap().value(u"age"_s).toString(), QStringView(each.age))
            << QString::fromUtf16(each.locale).toStdString() << " " << each.hoursAgo;
    }
}

TEST(ProjectNotes, OnlySlugsInsideTheFolderOpen) {
    EXPECT_EQ(ProjectNotesModel::notePath(u"/p/notes"_s, u"build"_s), u"/p/notes/build.md"_s);
    EXPECT_EQ(ProjectNotesModel::overviewPath(u"/p/notes"_s), u"/p/notes/MAP.md");
    EXPECT_EQ(ProjectNotesModel::notePath(u"/p/notes/"_s, u"build"_s), u"/p/notes//build.md"_s)
        << "joined as they are, doubled slash and all";
    EXPECT_EQ(ProjectNotesModel::overviewPath(u"/p/notes/"_s), u"/p/notes//MAP.md");
    // The literals keep their length, so the last slug really has three characters with a zero in
    // the middle and isn't cut to "x".
    for (const QString& slug : {u"../x"_s, u"a/b"_s, u".env"_s, u""_s, u".."_s, u"a\\b"_s, u"x\0y"_s}) {
        EXPECT_EQ(ProjectNotesModel::notePath(u"/p/notes"_s, slug), std::nullopt) << slug.toStdString();
    }
    // Two dots are refused as a whole slug but allowed within a name, where they lead nowhere.
    EXPECT_EQ(ProjectNotesModel::notePath(u"/p/notes"_s, u"a..b"_s), u"/p/notes/a..b.md"_s);

    QStringList revealed;
    ProjectNotesModel model;
    model.setReveal([&revealed](const QString& path) { revealed.append(path); });
    model.openOverview();
    EXPECT_TRUE(revealed.isEmpty()) << "no notes, no overview to open";
    // The last two notes carry slugs that notePath() refuses, and "unknown" below is a fair slug
    // that no note has; none of the three may reach `revealed`.
    model.setNotes(ProjectNotes{u"/p/notes"_s, {note(u"build"_s), note(u"../secrets"_s), note(u".env"_s)}});
    EXPECT_FALSE(model.lines().at(1).toMap().value(u"openable"_s).toBool()) << "listed but not openable";
    model.openNote(u"build"_s);
    model.openNote(u"../secrets"_s);
    model.openNote(u".env"_s);
    model.openNote(u"unknown"_s);
    model.openOverview();
    EXPECT_EQ(revealed, (QStringList{u"/p/notes/build.md"_s, u"/p/notes/MAP.md"_s}));
}

namespace {

// One way to draw the card. The name ends up both in the test's name and in the file names of the
// pictures, so it must differ from look to look.
struct NotesLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryNotesCard : public ::testing::TestWithParam<NotesLook> {};

}  // namespace

TEST_P(EveryNotesCard, DrawsEmptyAndWithSixNotes) {
    testsupport::FakeClock clock;
    const UserLocale english(u"en_US"_s);
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    const QString look = QString::fromLatin1(GetParam().name);
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "ProjectNotesView { objectName: \"notes\"; x: 12; y: 12; width: 396 }",
                          420, 300, {true, GetParam().scheme, GetParam().isStatic, true});
    QObject* card = scene.find("notes");
    auto* model = card->property("model").value<ProjectNotesModel*>();
    ASSERT_TRUE(model);
    model->setNow(notesNow);
    testsupport::drainEvents();
    EXPECT_TRUE(drawnItemsNamed(card, u"notesEmpty"_s).value(0)->isVisible());
    EXPECT_TRUE(scene.grab().save(
        testsupport::artefactPath(u"helvaneui-projects"_s, u"notes-empty-%1-%2"_s.arg(look, renderer))));
    // One note of each kind that has a symbol, from 1 hour to 9000 hours (375 days) old. Being
    // six, they are one more than the folded card shows, hence five ages and a visible toggle.
    ProjectNotes notes{u"/p/notes"_s,
                       {note(u"map"_s, u"overview"_s, 1), note(u"build"_s, u"how-to"_s, 5),
                        note(u"db"_s, u"decision"_s, 30), note(u"flaky"_s, u"issue"_s, 200),
                        note(u"dana"_s, u"person"_s, 900), note(u"terms"_s, u"glossary"_s, 9000)}};
    model->setNotes(notes);
    testsupport::drainEvents();
    EXPECT_EQ(drawnItemsNamed(card, u"noteAge"_s).size(), 5);
    EXPECT_TRUE(drawnItemsNamed(card, u"notesToggle"_s).value(0)->isVisible());
    EXPECT_TRUE(scene.grab().save(
        testsupport::artefactPath(u"helvaneui-projects"_s, u"notes-six-%1-%2"_s.arg(look, renderer))));
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryNotesCard,
                         ::testing::Values(NotesLook{"darkLive", Scheme::dark, false},
                                           NotesLook{"darkStatic", Scheme::dark, true},
                                           NotesLook{"lightLive", Scheme::light, false},
                                           NotesLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
