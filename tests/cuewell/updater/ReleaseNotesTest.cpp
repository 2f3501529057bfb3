// The release notes: the resource's format, line by line, and the versions
// shown after an update.

#include "Cuewell/updater/ReleaseNotes.h"
#include "Cuewell/updater/Updater.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Notes = QList<ReleaseNotes>;

// A section opens at two hashes followed by whitespace, and a bullet needs a hyphen and one space
// at the very start of its line. Lines that fit neither leave the current section open: after "###
// 1.1.1" the bullet "kept" still lands under 1.1.
TEST(ReleaseNotesParse, HeadingsBulletsAndEverythingElse) {
    struct Case {
        const char* what;
        QString text;
        Notes notes;
    };
    const QList<Case> cases = {
        {"a heading with a trailing space", "## 1.4.0 \n- Faster answers\n", {{"1.4.0", {"Faster answers"}}}},
        {"tabs and spaces around the version", "##  \t2.0\t \n", {{"2.0", {}}}},
        {"two spaces after the hyphen keep one", "## 1.0\n-  indented text\n", {{"1.0", {" indented text"}}}},
        {"a bullet keeps its trailing spaces", "## 1.0\n- ends with spaces  \n", {{"1.0", {"ends with spaces  "}}}},
        {"other bullets, indented bullets, deeper headings and text are passed over",
         "# Title\nSome words.\n## 1.1\n* starred\n  - indented\n### 1.1.1\n-no space\n- kept\n\n",
         {{"1.1", {"kept"}}}},
        {"bullets before the first heading belong to none", "- lost\n## 1.0\n- found\n", {{"1.0", {"found"}}}},
        {"a heading without bullets", "## 1.2\n## 1.1\n- one\n", {{"1.2", {}}, {"1.1", {"one"}}}},
        {"file order, nothing sorted", "## 1.0\n## 3.0\n## 2.0\n", {{"1.0", {}}, {"3.0", {}}, {"2.0", {}}}},
        {"carriage returns before line feeds end lines", "## 1.3\r\n- one\r\n- two\r\n", {{"1.3", {"one", "two"}}}},
        {"no headings", "- a\n- b\n", {}},
        {"nothing", "", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Updater::parse(test.text), test.notes);
    }
}

// The bullet carries the version's name, so comparing lists also proves that each version kept its
// own notes.
Notes versions(const QStringList& names) {
    Notes notes;
    for (const QString& name : names) {
        notes.append({name, {"about " + name}});
    }
    return notes;
}

TEST(ReleaseNotesBetween, NewerThanTheOldVersionUpToTheRunningOneAtMostFive) {
    const Notes file = versions({"1.6", "1.5", "1.4", "1.3", "1.2", "1.1"});
    // The old version is excluded and the running one included: 1.6 is too new here, and the five
    // left just fill the limit.
    EXPECT_EQ(ReleaseNotes::between(file, "1.0", "1.5"), versions({"1.5", "1.4", "1.3", "1.2", "1.1"}));
    EXPECT_EQ(ReleaseNotes::between(file, "1.5", "1.5"), Notes());
    EXPECT_EQ(ReleaseNotes::between(file, "1.3", "1.6"), versions({"1.6", "1.5", "1.4"}));
    const Notes seven = versions({"2.7", "2.6", "2.5", "2.4", "2.3", "2.2", "2.1"});
    // All seven lie in the range, so the limit decides: the first five in file order stay, and 2.2
    // and 2.1 drop out.
    EXPECT_EQ(ReleaseNotes::between(seven, "2.0", "2.7"), versions({"2.7", "2.6", "2.5", "2.4", "2.3"}));
    // An odd piece counts as 0, as in every version comparison.
    EXPECT_EQ(ReleaseNotes::between(versions({"1.x.5", "beta"}), "1.0", "2.0"), versions({"1.x.5"}));
}

TEST(ReleaseNotesResource, TheBuiltInNotesNameThisVersionAndAMissingFileGivesNone) {
    const Notes all = Updater::allNotes();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_FALSE(ReleaseNotes::between(all, "0", QStringLiteral(TAVRO_VERSION)).isEmpty());
    // The notes must open with the version being built, so raising TAVRO_VERSION without a
    // matching heading at the top of the resource fails here.
    EXPECT_EQ(all.first().version, QStringLiteral(TAVRO_VERSION));

    EXPECT_EQ(ReleaseNotes::read(":/no-such-notes.md"), Notes());
    QTemporaryDir folder;
    QFile notUtf8(folder.filePath("notes.md"));
    ASSERT_TRUE(notUtf8.open(QIODevice::WriteOnly));
    // A lone 0xE9 before a line feed is not valid UTF-8. The heading above it is plain ASCII, yet
    // the whole file gives no notes.
    notUtf8.write("## 1.0\n- caf\xe9\n");
    notUtf8.close();
    EXPECT_EQ(ReleaseNotes::read(notUtf8.fileName()), Notes());

    platform::Defaults defaults(folder.filePath("defaults.ini"));
    // The bundle's version is the upper end of the range, so asking from that same version leaves
    // nothing to show.
    const Updater updater(defaults, {std::nullopt, InstalledBundle{{}, QStringLiteral(TAVRO_VERSION)}, {}});
    EXPECT_EQ(updater.notes(QStringLiteral(TAVRO_VERSION)), Notes());
    EXPECT_EQ(updater.notes("0"), ReleaseNotes::between(all, "0", QStringLiteral(TAVRO_VERSION)));
}

}  // namespace
