// Brand marks and vendor files: the folder search over real folder layouts,
// the picture cache, the lettered fallback, the assistant mark's badge and
// the member avatar's initial.

#include "HelvaneKit/following/BrandAssetRegistry.h"
#include "HelvaneUI/foundation/AssistantActivity.h"
#include "HelvaneUI/foundation/BrandMarkFolders.h"
#include "HelvaneUI/foundation/BrandMarkImages.h"
#include "HelvaneUI/foundation/IdentityLooks.h"
#include "HelvaneUI/foundation/IdentityMarks.h"
#include "HelvaneUI/foundation/VendorFiles.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Bases = BrandMarkFolders::Bases;

// A temporary tree in which a test makes the folders of one layout.
class Layout {
public:
    // Only joins the name to the temporary root and creates nothing, so tests also use it to spell
    // the path they expect back.
    QString path(const QString& relative) const { return dir_.filePath(relative); }
    // Makes any missing parents too, and returns the full path so that a test can hand it straight
    // on as a marks folder.
    QString make(const QString& relative) const {
        QDir().mkpath(path(relative));
        return path(relative);
    }
    // The parent folder is made first because opening a QFile for writing does not create folders.
    // The file closes as it goes out of scope, so the bytes are on disk when the test reads them.
    // A failed ASSERT_TRUE leaves only this helper, not the calling test.
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void writePicture(const QString& relative) const {
        // The sides differ, so a picture read back as 8 by 4 cannot have them swapped.
        QImage picture(8, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QDir().mkpath(QFileInfo(path(relative)).path());
        ASSERT_TRUE(picture.save(path(relative), "PNG"));
    }
    // The bases of an installed app: resources, app folder, bin, and the
    // executable deep below the tree.
    Bases bases() const {
        // The order is resources, app folder, bin, executable. None of these folders exists until
        // a test makes one, so a search over a new Layout finds nothing. The executable's own
        // folder is a/b/c/d/bin, which leaves enough parents to test how far the search climbs.
        return {path(QStringLiteral("app/Resources")), path(QStringLiteral("app")), path(QStringLiteral("app/bin")),
                path(QStringLiteral("a/b/c/d/bin/tavro"))};
    }

private:
    // Removes the whole tree when the Layout is destroyed, so paths taken from it hold only while
    // it lives.
    QTemporaryDir dir_;
};

}  // namespace

TEST(BrandMarkFolders, CandidatesInTheirOrder) {
    // These paths are compared as text and never created: the list of candidates does not depend
    // on what exists.
    const Bases bases{QStringLiteral("/r"), QStringLiteral("/app"), QStringLiteral("/app/bin"),
                      QStringLiteral("/x/y/z/w/bin/tavro")};
    const QString bundle = QStringLiteral("/HelvaneKit_HelvaneUI.bundle");
    // Each bundle is tried in two shapes, the flat one before the one with Contents/Resources.
    auto inBundle = [&](const QString& base) {
        return QStringList{base + bundle + QStringLiteral("/BrandMarks"),
                           base + bundle + QStringLiteral("/Contents/Resources/BrandMarks")};
    };
    // Only the resources base also offers a plain BrandMarks folder, and it comes first. Seven
    // places then give two bundle candidates each, so the list has 1 + 7 * 2 = 15 entries.
    QStringList expected{QStringLiteral("/r/BrandMarks")};
    expected << inBundle(QStringLiteral("/r")) << inBundle(QStringLiteral("/app"))
             << inBundle(QStringLiteral("/app/bin")) << inBundle(QStringLiteral("/x/y/z/w/bin"))
             << inBundle(QStringLiteral("/x/y/z/w")) << inBundle(QStringLiteral("/x/y/z"))
             << inBundle(QStringLiteral("/x/y"));
    EXPECT_EQ(BrandMarkFolders::candidates(bases), expected);
    EXPECT_EQ(BrandMarkFolders::candidates(Bases{}), QStringList{}) << "absent bases add no candidate";
}

TEST(BrandMarkFolders, TheFirstExistingCandidateWins) {
    // A null `found` means that the search must come back empty.
    struct Case {
        const char* what;
        QStringList folders;
        const char* found;
    };
    // The folders are made with the name the code reports, while the expected paths spell it out,
    // so a changed bundle name fails these cases.
    const QString bundle = BrandMarkFolders::bundleName();
    // Levels count from the executable a/b/c/d/bin/tavro: bin is the first above it, d the second,
    // c the third and b the fourth. A bundle in a/b is therefore still found, and one in a/ is
    // not.
    const std::vector<Case> cases{
        {"nothing anywhere", {}, nullptr},
        {"the app's own resources", {QStringLiteral("app/Resources/BrandMarks")}, "app/Resources/BrandMarks"},
        {"a bundle among the resources beats one beside the executable",
         {QStringLiteral("app/Resources/") + bundle + QStringLiteral("/Contents/Resources/BrandMarks"),
          QStringLiteral("app/bin/") + bundle + QStringLiteral("/BrandMarks")},
         "app/Resources/HelvaneKit_HelvaneUI.bundle/Contents/Resources/BrandMarks"},
        {"beside the executable",
         {QStringLiteral("app/bin/") + bundle + QStringLiteral("/BrandMarks")},
         "app/bin/HelvaneKit_HelvaneUI.bundle/BrandMarks"},
        {"four levels above the code",
         {QStringLiteral("a/b/") + bundle + QStringLiteral("/BrandMarks")},
         "a/b/HelvaneKit_HelvaneUI.bundle/BrandMarks"},
        {"five levels above the code is too far",
         {QStringLiteral("a/") + bundle + QStringLiteral("/BrandMarks")},
         nullptr},
    };
    for (const Case& each : cases) {
        // A new tree for each case, so that folders made for an earlier one cannot satisfy a later
        // one.
        Layout layout;
        for (const QString& folder : each.folders) {
            layout.make(folder);
        }
        const std::optional<QString> found = BrandMarkFolders::find(layout.bases());
        if (each.found) {
            EXPECT_EQ(found, layout.path(QString::fromLatin1(each.found))) << each.what;
        } else {
            EXPECT_EQ(found, std::nullopt) << each.what;
        }
    }
}

TEST(BrandMarkFolders, ThisProcessFindsTheCompiledInMarks) {
    // Stops the test here when there is no folder, since the next line dereferences the optional.
    ASSERT_TRUE(BrandMarkFolders::shared().has_value());
    EXPECT_EQ(*BrandMarkFolders::shared(), QStringLiteral(":/BrandMarks"));
    // Reading a real picture shows that the folder can be used, not merely that its path is right.
    EXPECT_TRUE(BrandMarkImages::shared().image(QStringLiteral("claude-color")).has_value());
}

TEST(BrandMarkImages, APictureIsReadOnceAndAMissIsLookedForAgain) {
    Layout layout;
    const QString folder = layout.make(QStringLiteral("BrandMarks"));
    layout.writePicture(QStringLiteral("BrandMarks/mark.png"));
    // The steps below share this one cache, and the counts they expect add up from step to step,
    // so their order matters.
    BrandMarkImages images(folder);
    EXPECT_EQ(images.image(std::nullopt), std::nullopt);
    ASSERT_TRUE(images.image(QStringLiteral("mark")).has_value());
    // This is the second request for the same picture. Without the cache the count of reads below
    // would be 2.
    EXPECT_EQ(images.image(QStringLiteral("mark"))->size(), QSize(8, 4));
    EXPECT_EQ(images.reads(), 1) << "the second logo of the same picture does not touch the disk";

    // Asked for before the file exists. If this miss were stored, the same request after the file
    // is written would still come back empty.
    EXPECT_EQ(images.image(QStringLiteral("later")), std::nullopt);
    layout.writePicture(QStringLiteral("BrandMarks/later.png"));
    EXPECT_TRUE(images.image(QStringLiteral("later")).has_value()) << "a miss is not remembered";

    // The file is there but does not decode as a picture, which must look to the caller like a
    // missing one.
    layout.write(QStringLiteral("BrandMarks/broken.png"), "not a picture");
    EXPECT_EQ(images.image(QStringLiteral("broken")), std::nullopt);
    // The two are mark and later. The absent name and the broken file leave no entry behind.
    EXPECT_EQ(images.cachedCount(), 2);
}

TEST(BrandMarkImages, WithoutAFolderNothingIsCached) {
    BrandMarkImages images(std::nullopt);
    EXPECT_EQ(images.image(QStringLiteral("claude-color")), std::nullopt);
    EXPECT_EQ(images.cachedCount(), 0);
    // With no folder the answer comes without even an attempt to read.
    EXPECT_EQ(images.reads(), 0);
}

TEST(VendorFiles, FilesBesideTheMarksFolder) {
    Layout layout;
    // Vendor files are found from the marks folder: Vendor is its sibling, so both lie under
    // bundle here.
    const QString marks = layout.make(QStringLiteral("bundle/BrandMarks"));
    layout.write(QStringLiteral("bundle/Vendor/lib/tool.js"), "let x = \"é\";");
    // The length is given so that exactly four bytes are written. The last, 0xE9, opens a longer
    // UTF-8 sequence that never follows, so the file as a whole is refused rather than read with a
    // replacement character.
    layout.write(QStringLiteral("bundle/Vendor/latin1.txt"), QByteArray("caf\xe9", 4));
    // This file really exists one level above Vendor, so the empty answers for it below come from
    // refusing the path and not from a missing file.
    layout.write(QStringLiteral("bundle/secret.txt"), "outside");

    EXPECT_EQ(VendorFiles::url(QStringLiteral("lib/tool.js"), marks),
              QUrl::fromLocalFile(layout.path(QStringLiteral("bundle/Vendor/lib/tool.js"))));
    EXPECT_EQ(VendorFiles::text(QStringLiteral("lib/tool.js"), marks), QString::fromUtf8("let x = \"é\";"));
    EXPECT_EQ(VendorFiles::text(QStringLiteral("missing.js"), marks), std::nullopt);
    EXPECT_EQ(VendorFiles::text(QStringLiteral("latin1.txt"), marks), std::nullopt) << "not UTF-8";
    EXPECT_EQ(VendorFiles::text(QStringLiteral("tool.js"), std::nullopt), std::nullopt) << "no marks folder";
    EXPECT_EQ(VendorFiles::text(QStringLiteral("../secret.txt"), marks), std::nullopt) << "never out of the folder";
    // Starts inside Vendor and climbs out only further along, so looking at the start of the path
    // would not be enough. The absolute path in the next check must be refused as well.
    EXPECT_EQ(VendorFiles::text(QStringLiteral("lib/../../secret.txt"), marks), std::nullopt);
    EXPECT_EQ(VendorFiles::text(layout.path(QStringLiteral("bundle/secret.txt")), marks), std::nullopt);
}

TEST(VendorFiles, TheDiagramScriptIsBundled) {
    // Without a marks argument the process's own folder is used. That is the compiled-in
    // :/BrandMarks, so its sibling Vendor appears as a qrc address.
    EXPECT_EQ(VendorFiles::url(QStringLiteral("mermaid.min.js")), QUrl(QStringLiteral("qrc:/Vendor/mermaid.min.js")));
    const std::optional<QString> script = VendorFiles::text(QStringLiteral("mermaid.min.js"));
    ASSERT_TRUE(script.has_value());
    // A loose lower bound: it lets the script change in size but fails on an empty or badly cut
    // one.
    EXPECT_GT(script->size(), 100000);
    EXPECT_TRUE(script->contains(QStringLiteral("mermaid")));
}

TEST(BrandLogo, FallbackGlyphsAndUnknownIds) {
    // One character takes 0.9 of the logo's side, 20 * 0.9 = 18, and two take 0.45 each, 20 * 0.45
    // = 9.
    EXPECT_DOUBLE_EQ(IdentityMarks::fallbackGlyphSize(QStringLiteral("S"), 20), 18);
    EXPECT_DOUBLE_EQ(IdentityMarks::fallbackGlyphSize(QStringLiteral("GH"), 20), 9);
    // The emoji is a thumb plus a skin tone: two code points and four UTF-16 units. Counting
    // either of those would choose the small size, so the count must go by what a reader sees as
    // one character.
    EXPECT_DOUBLE_EQ(IdentityMarks::fallbackGlyphSize(QString::fromUtf8("👍🏽"), 20), 18) << "one character";
    EXPECT_EQ(IdentityMarks::accentColour(*BrandAssetRegistry::asset(QStringLiteral("stripe"))),
              QColor(0x63, 0x5B, 0xFF));

    // An unknown id is no error: the logo takes the display name of the custom provider.
    const QVariantMap unknown = IdentityLooks::brandLogo(QStringLiteral("no-such-mark"), 20);
    EXPECT_EQ(unknown.value(QStringLiteral("label")).toString(),
              BrandAssetRegistry::asset(ProviderKind::custom).displayName);
    const QVariantMap claude = IdentityLooks::brandLogo(QStringLiteral("claude"), 20);
    EXPECT_TRUE(claude.value(QStringLiteral("hasImage")).toBool());
    const QVariantMap antigravity = IdentityLooks::brandLogo(QStringLiteral("antigravity"), 20);
    EXPECT_FALSE(antigravity.value(QStringLiteral("hasImage")).toBool()) << "a mark without a picture";
    // 18 at side 20 is the size for a single character, so this mark falls back to one letter.
    EXPECT_DOUBLE_EQ(antigravity.value(QStringLiteral("glyphSize")).toDouble(), 18);
}

TEST(AssistantMark, ActivityBadgeAndLabel) {
    using assistantactivity::from;
    // One item needing attention outranks three at work. The second count decides first, then the
    // first count, and negative counts are treated as nothing.
    EXPECT_EQ(from(3, 1), AssistantActivity::attention);
    EXPECT_EQ(from(3, 0), AssistantActivity::working);
    EXPECT_EQ(from(0, 0), AssistantActivity::idle);
    EXPECT_EQ(from(-2, -1), AssistantActivity::idle);

    // The 40 mark below gets 0.26 of its side, 10.4. The same share of 10 would be 2.6, so the
    // minimum of 5 applies.
    EXPECT_DOUBLE_EQ(IdentityMarks::badgeDiameter(10), 5) << "the minimum";
    EXPECT_EQ(IdentityMarks::badgeOffset(10), QPointF(1, 0.8));
    EXPECT_NEAR(IdentityMarks::badgeDiameter(40), 10.4, 1e-12);
    EXPECT_DOUBLE_EQ(IdentityMarks::attentionOutlineWidth(40), 2);
    // In proportion to the 40 mark this would be 0.5, but the outline stays at 1.
    EXPECT_DOUBLE_EQ(IdentityMarks::attentionOutlineWidth(10), 1);

    EXPECT_EQ(IdentityMarks::assistantLabel(AssistantActivity::idle), QStringLiteral("Your AI"));
    EXPECT_EQ(IdentityMarks::assistantLabel(AssistantActivity::working), QStringLiteral("Your AI, working"));
    EXPECT_EQ(IdentityMarks::assistantLabel(AssistantActivity::attention), QStringLiteral("Your AI, needs you"));

    const QString master = WindowEnvironment::outsideWindows()->masterProviderName();
    EXPECT_EQ(master, QStringLiteral("claude"));
    // An empty provider falls back to the master name passed last. The next call changes only that
    // name, which shows that the result follows it, and the third shows that a named provider wins
    // over the master.
    EXPECT_EQ(IdentityLooks::assistantMark(24, QStringLiteral("idle"), QString(), master)
                  .value(QStringLiteral("provider"))
                  .toString(),
              QStringLiteral("claude"));
    EXPECT_EQ(IdentityLooks::assistantMark(24, QStringLiteral("idle"), QString(), QStringLiteral("gemini"))
                  .value(QStringLiteral("provider"))
                  .toString(),
              QStringLiteral("gemini"));
    EXPECT_EQ(IdentityLooks::assistantMark(24, QStringLiteral("working"), QStringLiteral("codex"), master)
                  .value(QStringLiteral("provider"))
                  .toString(),
              QStringLiteral("codex"));
}

TEST(MemberAvatar, Initials) {
    struct Case {
        const char* name;
        const char* initial;
    };
    // Spaces, digits and punctuation before the first letter are skipped, and a name with no
    // letter gives a question mark. Upper-casing may lengthen the text: ß becomes SS, so an
    // initial is not always one character.
    const std::vector<Case> cases{
        {"ada", "A"},    {"  42 - bob", "B"}, {"12345", "?"}, {"", "?"},      {"ßrand", "SS"},
        {"élodie", "É"}, {"Zoë", "Z"},        {"ıris", "I"},  {"…Ünal", "Ü"},
    };
    for (const Case& each : cases) {
        // Both sides are compared as UTF-8 bytes, which is how the table holds them.
        EXPECT_EQ(IdentityMarks::memberInitial(QString::fromUtf8(each.name)).toStdString(), each.initial) << each.name;
    }
    // A letter written with a combining accent stays one initial.
    EXPECT_EQ(IdentityMarks::memberInitial(QString::fromUtf8("e\u0301mile")), QString::fromUtf8("E\u0301"));
}
