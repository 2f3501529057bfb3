// Documents a stranger wrote, read the three ways the app reads them: as a
// call's file (Files::read for workbooks, DocumentText::pages for the rest)
// and dropped on the work editor. Each file is made here by Python's
// zipfile or by hand, as such an author would: links out of the archive,
// entries that lie about their size, a gigabyte entry, a sparse file of two
// gigabytes, a run of spaces two billion long, nesting 200,000 deep. Each
// must give the user's sentence, show no byte of a file outside, leave no
// link behind, and stay within a bound of memory and of disk.

#include "Cuewell/works/DocumentText.h"
#include "Cuewell/works/Files.h"
#include "Cuewell/works/FolderWalk.h"
#include "Cuewell/works/TextFileReading.h"
#include "Cuewell/works/Works.h"
#include "Cuewell/works/views/WorkEditorModel.h"
#include "FakeWorkSession.h"
#include "Platform/defaults/Defaults.h"
#include "WorksFixture.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

constexpr qint64 mib = 1024 * 1024;
const QByteArray secret = "OUTSIDE-BYTES-7f3a";

enum class Road {
    // Files::read, the host's reader of workbooks.
    read,
    // DocumentText::pages, the call's own readers.
    pages,
    // Dropped on the work editor, unpacked and listed.
    editor,
};

struct Crafted {
    const char* kind;
    const char* file;
    Road road;
    // What the readers give (their pages must pass), or what the editor says
    // and lists in the work.
    std::function<void(const QStringList&)> pagesAre;
    QString said;
    QStringList added;
    // Bounds on the peak resident memory above what the process held before,
    // and on the bytes written below the home at any moment.
    qint64 memory = 0;
    qint64 disk = 0;
};

// Peak resident memory since the last reset, from /proc/self/status.
QStringList names(const QStringList& paths) {
    QStringList result;
    for (const QString& path : paths) {
        result.append(QFileInfo(path).fileName());
    }
    result.sort();
    return result;
}

const auto exactly = [](const QStringList& expected) {
    return [expected](const QStringList& pages) { EXPECT_EQ(pages, expected); };
};

// One page of the read limit's length, opening with the file's own words.
const auto openingOf = [](const QString& start, qsizetype length) {
    return [start, length](const QStringList& pages) {
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].startsWith(start)) << pages[0].left(60).toStdString();
        EXPECT_EQ(pages[0].size(), length);
    };
};

const QString line = QStringLiteral("Line of a long transcript, said and written down.\n");
const QString tooLarge = QStringLiteral(" is too large. Open it and add what you need.");

const Crafted table[] = {
    {"xlsx-link-outside", "prices.xlsx", Road::read, exactly({"Sheet Prices\n | kept"}), {}, {}, 64 * mib, mib},
    {"xlsx-link-zero", "prices.xlsx", Road::read, exactly({"Sheet Prices\n | kept"}), {}, {}, 64 * mib, mib},
    {"xlsx-lying-strings", "prices.xlsx", Road::read, exactly({}), {}, {}, 64 * mib, 256 * mib},
    {"xlsx-nested", "prices.xlsx", Road::read, exactly({"Sheet Prices\ndeep | kept"}), {}, {}, 256 * mib, 4 * mib},
    {"docx-lying", "terms.docx", Road::pages, openingOf("AAAA", DocumentText::textLimit), {}, {}, 320 * mib, 0},
    {"docx-nested", "terms.docx", Road::pages, exactly({"deep"}), {}, {}, 256 * mib, 0},
    {"docx-link-outside", "terms.docx", Road::pages, exactly({""}), {}, {}, 64 * mib, 0},
    {"odt-spaces",
     "notes.odt",
     Road::pages,
     exactly({"a" + QString(DocumentText::repeatLimit, u' ') + "b"}),
     {},
     {},
     64 * mib,
     0},
    {"sparse-text", "long.txt", Road::pages, openingOf(line, TextFileReading::readLimit), {}, {}, 160 * mib, 0},
    {"sparse-csv",
     "long.csv",
     Road::pages,
     openingOf("name,price\n" + line, TextFileReading::readLimit),
     {},
     {},
     160 * mib,
     0},
    {"sparse-html",
     "long.html",
     Road::pages,
     [](const QStringList& pages) {
         ASSERT_EQ(pages.size(), 1);
         EXPECT_TRUE(pages[0].startsWith(line.trimmed())) << pages[0].left(60).toStdString();
         EXPECT_GT(pages[0].size(), TextFileReading::readLimit / 2);
         EXPECT_LE(pages[0].size(), DocumentText::textLimit);
     },
     {},
     {},
     320 * mib,
     0},
    {"zip-lying", "Bomb.zip", Road::editor, {}, "Bomb.zip" + tooLarge, {}, 64 * mib, 256 * mib},
    {"zip-huge-document", "Minutes.zip", Road::editor, {}, "Minutes.zip" + tooLarge, {}, 64 * mib, mib},
    {"zip-huge-beside-brief",
     "Brief.zip",
     Road::editor,
     {},
     "Brief.zip: 1 document, 1 other isn't a document",
     {"brief.pdf"},
     64 * mib,
     mib},
    {"zip-links",
     "Links.zip",
     Road::editor,
     {},
     "Links.zip: 2 documents, 4 others aren't documents",
     {"ok.pdf", "planted.pdf"},
     64 * mib,
     mib},
};

class CraftedDocumentsTest : public ::testing::TestWithParam<Crafted> {
protected:
    void SetUp() override {
        ASSERT_TRUE(inputs.isValid());
        worksfixture::write(outside + "/private.txt", secret);
        before = worksfixture::tree(outside);
        path = inputs.filePath(QString::fromLatin1(GetParam().file));
        QProcess python;
        python.start("/usr/bin/python3",
                     {QStringLiteral(TAVRO_CRAFTED_DOCUMENTS), QString::fromLatin1(GetParam().kind), path, outside});
        ASSERT_TRUE(python.waitForFinished(120'000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    }

    // Runs the work on the thread pool, as the app does, and looks at the
    // bytes below the home while it runs.
    template <class Work>
    auto watched(Work work) {
        return worksfixture::watchedRun(work, home.path(), peakDisk);
    }

    testsupport::TempHome home;
    // The crafted files and the outside folder lie outside the home, so
    // what is written below the home is the app's alone.
    QTemporaryDir inputs;
    QString outside = inputs.filePath("outside");
    QStringList before;
    QString path;
    qint64 peakDisk = 0;
};

TEST_P(CraftedDocumentsTest, GivesTheUsersSentenceAndNothingFromOutsideWithinBounds) {
    const Crafted& crafted = GetParam();
    const qint64 resident = worksfixture::statusBytes("VmRSS");
    worksfixture::resetPeak();
    QStringList shown;
    if (crafted.road == Road::read) {
        const QString file = path;
        shown = watched([file] { return Files::read(file).value_or(QStringList()); });
        crafted.pagesAre(shown);
    } else if (crafted.road == Road::pages) {
        const QString file = path;
        shown = watched([file] { return DocumentText::pages(file); });
        crafted.pagesAre(shown);
    } else {
        QTemporaryDir settings;
        platform::Defaults defaults{settings.filePath("defaults.conf")};
        FakeWorkSession session;
        Works works{defaults, session, nullptr};
        const QUuid id = works.make();
        WorkEditorModel editor(works, id, [] {});
        editor.add({QUrl::fromLocalFile(path)});
        ASSERT_TRUE(testsupport::runUntil(
            [&] {
                peakDisk = std::max(peakDisk, FolderWalk::bytesBelow(home.path()));
                return !editor.opening();
            },
            120s));
        EXPECT_EQ(editor.status(), crafted.said);
        const QStringList files = works.find(id)->files;
        EXPECT_EQ(names(files), crafted.added);
        for (const QString& file : files) {
            EXPECT_TRUE(file.startsWith(Files::unpacked() + '/')) << file.toStdString();
            QFile added(file);
            ASSERT_TRUE(added.open(QIODevice::ReadOnly)) << file.toStdString();
            shown.append(QString::fromLatin1(added.readAll()));
        }
        if (crafted.added.isEmpty()) {
            EXPECT_EQ(worksfixture::tree(Files::unpacked()), QStringList()) << "a refused archive leaves nothing";
        }
    }
    const qint64 peak = worksfixture::statusBytes("VmHWM") - resident;
    for (const QString& page : shown) {
        EXPECT_FALSE(page.contains(QString::fromLatin1(secret)));
    }
    EXPECT_EQ(worksfixture::tree(outside), before) << "nothing outside was touched";
    EXPECT_EQ(worksfixture::linksBelow(home.path()), 0);
    EXPECT_LT(peak, crafted.memory) << "peak resident memory above the start";
    EXPECT_LE(peakDisk, crafted.disk) << "bytes below the home";
    std::cout << "[ figures  ] " << crafted.kind << ": memory " << std::max<qint64>(peak, 0) / mib << " MiB, disk "
              << peakDisk / mib << " MiB\n";
}

INSTANTIATE_TEST_SUITE_P(Crafted, CraftedDocumentsTest, ::testing::ValuesIn(table),
                         [](const ::testing::TestParamInfo<Crafted>& info) {
                             return QString::fromLatin1(info.param.kind).replace('-', '_').toStdString();
                         });

}  // namespace
