// The prompter's host hooks as the application installs them: the fixed
// values, the call languages, the file budget, unpacking dropped archives
// with the real tools, and the empty answers before the application runs.

#include "Cuewell/shell/ShellHooks.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/shell/HookTarget.h"
#include "Platform/defaults/Defaults.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Parent folders are made first, so a test can name a nested path such as ppt/slides/slide1.xml at
// once. A failed open ends only this helper: the failure is recorded, and the calling test goes on
// without the file.
void write(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Zips the named files of folder into archive with Debian's zip.
int zip(const QString& folder, const QStringList& arguments) {
    QProcess tool;
    // Entries keep the names given as arguments, relative to this folder. The archive path in the
    // arguments must therefore be absolute, or it would land in the folder being packed.
    tool.setWorkingDirectory(folder);
    tool.start("/usr/bin/zip", QStringList{"-q"} + arguments);
    tool.waitForFinished(60'000);
    // A crashed tool has no usable exit code. It gives -1, which the callers' comparison with 0
    // rejects.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// Installs the hooks before each test, so a test may call them through PrompterHost or ShellHooks
// directly.
class Hooks : public ::testing::Test {
protected:
    void SetUp() override {
        // The empty answers tested below hold only while there is no target. A fatal failure here
        // makes GoogleTest skip the test body.
        ASSERT_EQ(HookTarget::shared(), nullptr) << "no application runs in these tests";
        ShellHooks::install();
    }
    // GoogleTest builds a new fixture for each test, so each has its own folder, removed with its
    // contents at the end.
    QTemporaryDir folder;
};

}  // namespace

TEST_F(Hooks, TheFixedValuesAreTheApplications) {
    EXPECT_EQ(PrompterHost::appName, "Tavro");
    EXPECT_EQ(PrompterHost::keychainService, "app.cuewell.keys");
    EXPECT_FALSE(PrompterHost::myVoice);
    EXPECT_TRUE(PrompterHost::tidy);
    EXPECT_EQ(PrompterHost::placement(), "auto");
    // The hooks were installed in SetUp, before this value is stored. The next check passes only
    // if placement() looks the setting up when called instead of keeping the value from
    // installation.
    platform::Defaults::standard().set("prompter.placement", "island");
    EXPECT_EQ(PrompterHost::placement(), "island");
    // Every function hook is set.
    EXPECT_TRUE(PrompterHost::makeAI && PrompterHost::choices && PrompterHost::title && PrompterHost::explainKeys &&
                PrompterHost::deck && PrompterHost::deckChip && PrompterHost::deckSources && PrompterHost::takeDeck &&
                PrompterHost::workRow && PrompterHost::readFile && PrompterHost::unpack && PrompterHost::filesWhole &&
                PrompterHost::openYou);
}

TEST_F(Hooks, BeforeTheApplicationRunsTheViewsAreEmptyAndNothingIsTaken) {
    // The prompter gets a settings file in the temporary folder, apart from the standard store
    // that the placement test writes to.
    platform::Defaults defaults(folder.filePath("Tavro.conf"));
    Prompter prompter(defaults);
    EXPECT_EQ(PrompterHost::deck(prompter), PrompterHost::View{});
    EXPECT_EQ(PrompterHost::workRow(prompter), PrompterHost::View{});
    EXPECT_EQ(PrompterHost::deckChip(), std::nullopt);
    EXPECT_FALSE(PrompterHost::takeDeck(prompter, {folder.filePath("talk.pptx")}));
    // There is no result to compare: the check is that the call returns when there is no target to
    // act on.
    PrompterHost::openYou();
}

// The first preferred language leads, and en-US takes its place when the list is empty. A
// non-English first language gets English beside it, as de-DE alone gives de-DE and en-US. After
// en-GB there is no second language, even though de-DE follows in the list.
TEST(HookValues, CallLanguagesFromTheDesktopsPreferredLanguages) {
    using L = PrompterHost::Languages;
    EXPECT_EQ(ShellHooks::languages({"tr-TR", "en-US"}), (L{"tr-TR", "en-US"}));
    EXPECT_EQ(ShellHooks::languages({"en-GB", "de-DE"}), (L{"en-GB", std::nullopt}));
    EXPECT_EQ(ShellHooks::languages({}), (L{"en-US", std::nullopt}));
    EXPECT_EQ(ShellHooks::languages({"de-DE"}), (L{"de-DE", "en-US"}));
}

TEST(HookValues, TheFileBudgetFollowsHowTheModelsProviderIsLinked) {
    const auto linked = [](Provider which, std::optional<LinkKind> kind) {
        // Gives the link kind for one provider and nothing for the others. The captures are copies
        // because the returned lambda outlives this call's parameters.
        return [which, kind](Provider provider) { return provider == which ? kind : std::nullopt; };
    };
    // Only a key link of the model's own provider gives the smaller budget. The same provider
    // linked through its app gives 260'000.
    EXPECT_EQ(ShellHooks::filesWhole(PrompterModel::codex, linked(Provider::openai, LinkKind::key)), 120'000);
    EXPECT_EQ(ShellHooks::filesWhole(PrompterModel::codex, linked(Provider::openai, LinkKind::app)), 260'000);
    // An OpenAI key does not count for opus: the lookup for its own provider finds no link, and no
    // link gives the larger budget. The last check does the same with gemini and a Claude key.
    EXPECT_EQ(ShellHooks::filesWhole(PrompterModel::opus, linked(Provider::openai, LinkKind::key)), 260'000);
    EXPECT_EQ(ShellHooks::filesWhole(PrompterModel::haiku, linked(Provider::claude, LinkKind::key)), 120'000);
    EXPECT_EQ(ShellHooks::filesWhole(PrompterModel::gemini, linked(Provider::gemini, LinkKind::key)), 120'000);
    EXPECT_EQ(ShellHooks::filesWhole(PrompterModel::gemini, linked(Provider::claude, LinkKind::key)), 260'000);
}

TEST_F(Hooks, ADroppedArchiveGivesAtMostFortyDocuments) {
    const QString source = folder.filePath("source");
    QStringList names;
    for (int i = 0; i < 55; ++i) {
        // The number is padded to two digits, note-00.txt to note-54.txt, so sorting by name and
        // by number agree.
        names.append(QStringLiteral("note-%1.txt").arg(i, 2, 10, QChar(u'0')));
        write(QDir(source).filePath(names.last()), "words " + QByteArray::number(i));
    }
    const QString archive = folder.filePath("notes.zip");
    ASSERT_EQ(zip(source, QStringList{archive} + names), 0);
    const PrompterHost::Unpacked unpacked = QCoro::waitFor(ShellHooks::unpack(archive, folder.filePath("Unpacked")));
    // 55 documents go in and 40 come out. Reaching the limit is not reported as trouble; the rest
    // are just left out.
    EXPECT_EQ(unpacked.trouble, std::nullopt);
    ASSERT_EQ(unpacked.files.size(), 40);
    for (const QString& file : unpacked.files) {
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        EXPECT_TRUE(file.startsWith(folder.filePath("Unpacked")));
    }
}

TEST_F(Hooks, RefusedArchivesSayWhyInASentence) {
    const QString source = folder.filePath("source");
    write(QDir(source).filePath("a.txt"), "hello");
    // 64 bytes of value 1 under a .bin name: an archive holding only this opens normally but has
    // no document to give.
    write(QDir(source).filePath("picture.bin"), QByteArray(64, '\1'));
    const QString locked = folder.filePath("slides.zip");
    // The -P option encrypts the entry, so the archive can be listed but its text can't be
    // unpacked without the password.
    ASSERT_EQ(zip(source, {"-P", "secret", locked, "a.txt"}), 0);
    const QString empty = folder.filePath("nothing.zip");
    ASSERT_EQ(zip(source, {empty, "picture.bin"}), 0);
    const QString broken = folder.filePath("broken.zip");
    write(broken, "this is not an archive");

    const QString parent = folder.filePath("Unpacked");
    // A refusal comes back as an empty file list with a sentence, not as an error. The sentence
    // names the archive without its folder.
    EXPECT_EQ(QCoro::waitFor(ShellHooks::unpack(locked, parent)),
              (PrompterHost::Unpacked{{}, "slides.zip has a password. Open it first, then add what is in it."}));
    EXPECT_EQ(QCoro::waitFor(ShellHooks::unpack(empty, parent)),
              (PrompterHost::Unpacked{{}, "nothing.zip has no documents in it."}));
    EXPECT_EQ(QCoro::waitFor(ShellHooks::unpack(broken, parent)),
              (PrompterHost::Unpacked{{}, "broken.zip can't be opened."}));
}

TEST_F(Hooks, AFileIsReadAsItsKindAsksSlideDecksByTheTalks) {
    const QString source = folder.filePath("deck");
    // The prefixes a, p and r are declared on the root element of each part that uses them;
    // without that the XML would not parse with namespaces.
    const QByteArray ns = R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                          R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" )"
                          R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    const QByteArray rels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    const QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // One text shape with a single paragraph. The placeholder is left out for slide shapes and
    // marks the notes shape as the body.
    const auto text = [](const char* id, const QByteArray& words, const QByteArray& placeholder = {}) {
        return QByteArray("<p:sp><p:nvSpPr><p:cNvPr id=\"") + id + "\" name=\"s\"/><p:cNvSpPr/><p:nvPr>" + placeholder +
               "</p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:p><a:r><a:t>" + words +
               "</a:t></a:r></a:p></p:txBody></p:sp>";
    };
    const auto slide = [&](const QByteArray& shapes) {
        return "<p:sld " + ns + "><p:cSld><p:spTree>" + shapes + "</p:spTree></p:cSld></p:sld>";
    };
    // The slide order comes from this list: rId1 and then rId2, which the relationships part below
    // turns into slide1.xml and slide2.xml.
    write(source + "/ppt/presentation.xml", "<p:presentation " + ns +
                                                R"(><p:sldIdLst><p:sldId id="256" r:id="rId1"/>)"
                                                R"(<p:sldId id="257" r:id="rId2"/></p:sldIdLst></p:presentation>)");
    write(source + "/ppt/_rels/presentation.xml.rels",
          rels + R"(<Relationship Id="rId1" Type=")" + type + R"(slide" Target="slides/slide1.xml"/>)" +
              R"(<Relationship Id="rId2" Type=")" + type + R"(slide" Target="slides/slide2.xml"/></Relationships>)");
    write(source + "/ppt/slides/slide1.xml", slide(text("2", "Our plan") + text("3", "Three steps")));
    // The target is relative to ppt/slides, so it leads to ppt/notesSlides/notesSlide1.xml. Slide
    // 2 has no such part and so no notes.
    write(source + "/ppt/slides/_rels/slide1.xml.rels",
          rels + R"(<Relationship Id="rId2" Type=")" + type +
              R"(notesSlide" Target="../notesSlides/notesSlide1.xml"/></Relationships>)");
    write(source + "/ppt/notesSlides/notesSlide1.xml", "<p:notes " + ns + "><p:cSld><p:spTree>" +
                                                           text("4", "Start slowly", R"(<p:ph type="body"/>)") +
                                                           "</p:spTree></p:cSld></p:notes>");
    write(source + "/ppt/slides/slide2.xml", slide(text("2", "Questions")));
    // The upper-case ending checks that the kind of file is recognised whatever the case of its
    // extension.
    const QString deck = folder.filePath("Plan.PPTX");
    // Zipping from the source folder puts ppt at the root of the archive, where the paths inside
    // the package start.
    ASSERT_EQ(zip(source, {"-r", deck, "ppt"}), 0);
    // One string for each slide, in list order: its shapes joined by line feeds, then its notes.
    // Slide 1 gives two shapes and a note, slide 2 a single line.
    EXPECT_EQ(PrompterHost::readFile(deck),
              std::optional<QStringList>(QStringList{"Our plan\nThree steps\nStart slowly", "Questions"}));

    const QString broken = folder.filePath("broken.pptx");
    write(broken, "not a presentation");
    // An unreadable deck gives an empty list, not nullopt. The two differ: nullopt, as for the
    // letter below, leaves the file to the caller's own reader.
    EXPECT_EQ(PrompterHost::readFile(broken), std::optional<QStringList>(QStringList()));

    // Other kinds read as before: a workbook by the works, a document by
    // the caller's own reader.
    write(source + "/word/document.xml", "<w:document/>");
    const QString document = folder.filePath("letter.docx");
    // Only word is packed, although the source folder still holds the ppt parts of the deck.
    ASSERT_EQ(zip(source, {"-r", document, "word"}), 0);
    EXPECT_EQ(PrompterHost::readFile(document), std::nullopt);
}
