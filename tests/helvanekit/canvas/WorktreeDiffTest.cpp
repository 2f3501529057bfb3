/*
 * Checks how a unified diff is cut into rows per file and how a worktree diff is decoded from
 * JSON. A patch made by real git covers the forms git prints, and a hand-written one pins down the
 * rules for stray lines, headers and limits. Rows are grouped by the file's new path and lose
 * their leading marker, which the row's kind replaces.
 */
#include "HelvaneKit/canvas/WorktreeDiff.h"
#include "support/GitRepository.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using Kind = WorktreeDiff::LineKind;
using Lines = std::vector<WorktreeDiff::Line>;

WorktreeDiff withPatch(const QString& patch) {
    WorktreeDiff diff;
    diff.branch = "feature";
    diff.base = "main";
    diff.patch = patch;
    return diff;
}

// A base branch and a feature branch of a real repository, changed in every
// way a diff shows: edits whose lines start with "--" and "++", an added, a
// renamed and a deleted file, a binary file, a mode change and a path that
// holds " b/".
TEST(WorktreeDiffFromGit, CutsARealPatchIntoLinesPerFile) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    GitRepository repo(root.path(), root.filePath("repo"), root.filePath("home"));
    repo.git({"init", "-b", "main"});
    // Once removed, the middle line appears in the patch as "--- old comment", and its replacement
    // as "+++ new comment". Both look like file headers, so the parser must know that it is inside
    // a hunk.
    repo.write("a.txt", "keep1\n-- old comment\nkeep2\n");
    // With ten lines kept and one added later, the two versions stay similar enough for git to
    // report a rename and not a deletion plus a new file.
    repo.write("old.txt", "line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10\n");
    repo.write("gone.txt", "g1\ng2\n");
    // The header for this file reads "diff --git a/x b/y.txt b/x b/y.txt", where a cut at the last
    // " b/" would give only "y.txt".
    repo.write("x b/y.txt", "before\n");
    // The length is given because the data starts with a zero byte, which would end a C string at
    // once. That byte also makes git treat the file as binary.
    repo.write("img.bin", QByteArray("\x00\x01\x02\x03", 4));
    repo.write("script.sh", "echo hi\n");
    repo.git({"add", "-A"});
    repo.git({"commit", "-m", "base"});

    repo.git({"switch", "-c", "feature"});
    repo.write("a.txt", "keep1\n++ new comment\nkeep2\n");
    repo.git({"mv", "old.txt", "new.txt"});
    repo.write("new.txt", "line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10\nline 11\n");
    repo.git({"rm", "-q", "gone.txt"});
    repo.write("x b/y.txt", "after\n");
    repo.write("img.bin", QByteArray("\x00\x09\x02\x03", 4));
    repo.write("added.txt", "hello\n");
    ASSERT_TRUE(QFile::setPermissions(repo.folder() + "/script.sh",
                                      QFile::permissions(repo.folder() + "/script.sh") | QFile::ExeOwner));
    repo.git({"add", "-A"});
    repo.git({"commit", "-m", "feature"});

    // Three dots compare feature with its merge base with main. The two "no" options keep a user's
    // git settings from changing the text, and -M turns on rename detection.
    const QString patch = QString::fromUtf8(repo.git({"diff", "--no-ext-diff", "--no-color", "-M", "main...feature"}));
    // These two checks prove that the binary file and the mode change are in the patch, so their
    // absence from the result is the parser's doing.
    ASSERT_TRUE(patch.contains("Binary files a/img.bin and b/img.bin differ")) << patch.toStdString();
    ASSERT_TRUE(patch.contains("old mode 100644")) << patch.toStdString();

    const QHash<QString, Lines> lines = withPatch(patch).lines(80);
    EXPECT_EQ(lines.value("a.txt"), (Lines{{Kind::hunk, "@@ -1,3 +1,3 @@"},
                                           {Kind::context, "keep1"},
                                           {Kind::del, "-- old comment"},
                                           {Kind::add, "++ new comment"},
                                           {Kind::context, "keep2"}}));
    EXPECT_EQ(lines.value("added.txt"), (Lines{{Kind::hunk, "@@ -0,0 +1 @@"}, {Kind::add, "hello"}}));
    EXPECT_EQ(lines.value("gone.txt"), (Lines{{Kind::hunk, "@@ -1,2 +0,0 @@"}, {Kind::del, "g1"}, {Kind::del, "g2"}}));
    // A missing key would give an empty list, and calling back() on that is undefined, so the test
    // stops here first.
    ASSERT_TRUE(lines.contains("new.txt")) << patch.toStdString();
    EXPECT_EQ(lines.value("new.txt").back(), (WorktreeDiff::Line{Kind::add, "line 11"}));
    EXPECT_EQ(lines.value("x b/y.txt"),
              (Lines{{Kind::hunk, "@@ -1 +1 @@"}, {Kind::del, "before"}, {Kind::add, "after"}}));
    // The binary file and the mode change have headers only.
    EXPECT_FALSE(lines.contains("img.bin"));
    EXPECT_FALSE(lines.contains("script.sh"));
    EXPECT_EQ(lines.size(), 5);

    // The hunk header counts towards the limit, so 2 leaves the header and one line.
    const QHash<QString, Lines> two = withPatch(patch).lines(2);
    EXPECT_EQ(two.value("a.txt"), (Lines{{Kind::hunk, "@@ -1,3 +1,3 @@"}, {Kind::context, "keep1"}}));
    EXPECT_EQ(two.value("gone.txt"), (Lines{{Kind::hunk, "@@ -1,2 +0,0 @@"}, {Kind::del, "g1"}}));
    for (const Lines& file : two) {
        EXPECT_LE(file.size(), 2u);
    }
    // With no room for rows a file gets no entry at all, not an empty list.
    EXPECT_TRUE(withPatch(patch).lines(0).isEmpty());
    EXPECT_TRUE(withPatch(patch).lines(-1).isEmpty());
}

TEST(WorktreeDiffLines, FollowsTheRowRules) {
    EXPECT_TRUE(WorktreeDiff{}.lines(80).isEmpty());
    EXPECT_TRUE(withPatch("").lines(80).isEmpty());
    // Rows belong to a file, so without a "diff --git" line before them they are dropped.
    EXPECT_TRUE(withPatch("+a\n-b\n@@ x @@\n c").lines(80).isEmpty());

    // The limit of 2 starts afresh for each file, so x.txt stops after "+a" and y.txt still gets
    // its rows. The third file has no "+++" line, and its name is what follows the last " b/",
    // here "z". An "index" line is a header only before the first hunk; after it the line is
    // content and loses its first character like other rows, giving "ndex is content here".
    const QString patch = "stray\n"
                          "diff --git a/x.txt b/x.txt\n"
                          "--- a/x.txt\n"
                          "+++ b/x.txt\n"
                          "@@ -1,3 +1,3 @@\n"
                          "+a\n"
                          "+b\n"
                          "+c\n"
                          "diff --git a/y.txt b/y.txt\n"
                          "@@ -1 +1 @@\n"
                          " \n"
                          "\\ No newline at end of file\n"
                          "diff --git a/old b/new b/z\n"
                          "index 1..2\n"
                          "@@ -1 +1 @@\n"
                          "index is content here\n";
    EXPECT_EQ(withPatch(patch).lines(2),
              (QHash<QString, Lines>{
                  {"x.txt", {{Kind::hunk, "@@ -1,3 +1,3 @@"}, {Kind::add, "a"}}},
                  {"y.txt", {{Kind::hunk, "@@ -1 +1 @@"}, {Kind::context, ""}}},
                  {"z", {{Kind::hunk, "@@ -1 +1 @@"}, {Kind::context, "ndex is content here"}}},
              }));
}

TEST(WorktreeDiffDecode, IsForgivingButForBranchAndBase) {
    struct Case {
        const char* json;
        bool decodes;
        size_t files;
        qint64 added;
        std::optional<bool> truncated;
    };
    // Only branch and base are required, both as strings. Another field of the wrong type falls
    // back to its default: "12" as text gives 0, while 12.0 is accepted as 12. The file list
    // stands or falls as a whole, so one entry without "added", or with "binary" as text, empties
    // it, though a null "binary" is fine.
    const std::vector<Case> cases{
        {R"({"branch":"f","base":"main"})", true, 0, 0, std::nullopt},
        {R"({"base":"main"})", false, 0, 0, std::nullopt},
        {R"({"branch":"f"})", false, 0, 0, std::nullopt},
        {R"({"branch":null,"base":"main"})", false, 0, 0, std::nullopt},
        {R"({"branch":1,"base":"main"})", false, 0, 0, std::nullopt},
        {R"({"branch":"f","base":"m","added":"12","truncated":1})", true, 0, 0, std::nullopt},
        {R"({"branch":"f","base":"m","added":12.0,"truncated":true})", true, 0, 12, true},
        {R"({"branch":"f","base":"m","files":[{"path":"a","added":1,"deleted":2},{"path":"b","deleted":1}]})", true, 0,
         0, std::nullopt},
        {R"({"branch":"f","base":"m","files":[{"path":"a","added":1,"deleted":2,"binary":"yes"}]})", true, 0, 0,
         std::nullopt},
        {R"({"branch":"f","base":"m","files":[{"path":"a","added":1,"deleted":2,"binary":null},)"
         R"({"path":"b","added":0,"deleted":0,"binary":true}]})",
         true, 2, 0, std::nullopt},
        {R"({"branch":"f","base":"m","files":{"path":"a"}})", true, 0, 0, std::nullopt},
        {R"(["branch","base"])", false, 0, 0, std::nullopt},
        {R"(not json)", false, 0, 0, std::nullopt},
    };
    for (const Case& row : cases) {
        const std::optional<WorktreeDiff> diff = WorktreeDiff::decode(QByteArray(row.json));
        ASSERT_EQ(diff.has_value(), row.decodes) << row.json;
        // The remaining columns mean something only for rows that decode.
        if (diff) {
            EXPECT_EQ(diff->files.size(), row.files) << row.json;
            EXPECT_EQ(diff->added, row.added) << row.json;
            EXPECT_EQ(diff->truncated, row.truncated) << row.json;
        }
    }
    const auto full = WorktreeDiff::decode(QByteArray(
        R"({"branch":"f","base":"m","files":[{"path":"a","added":1,"deleted":2,"binary":null}],"added":1,"deleted":2,)"
        R"("patch":"diff --git a/a b/a","uncommitted":false,"extra":[1]})"));
    ASSERT_TRUE(full.has_value());
    // A null "binary" ends up the same as an absent one, with no value instead of false.
    EXPECT_EQ(full->files, (std::vector<WorktreeDiff::File>{{"a", 1, 2, std::nullopt}}));
    EXPECT_EQ(full->deleted, 2);
    EXPECT_EQ(full->patch, QString("diff --git a/a b/a"));
    EXPECT_EQ(full->uncommitted, false);
    EXPECT_EQ(full->files[0].id(), "a");
}

}  // namespace
