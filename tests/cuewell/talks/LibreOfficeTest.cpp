// The conversion of presentations to PDF: with a stand-in program of the
// test's own (to see the command line, the sandbox and the time limit from
// inside) and with the real LibreOffice.

#include "Cuewell/talks/LibreOffice.h"
#include "DeckFiles.h"
#include "Platform/pdf/PdfDocument.h"
#include "Platform/places/Places.h"
#include "WorksFixture.h"
#include "support/EventLoop.h"
#include "support/HandMadePdf.h"
#include "support/ProcessInfo.h"
#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

class LibreOfficeTest : public ::testing::Test {
protected:
    // An executable script in the test's folder standing in for soffice.
    QString program(const QByteArray& script) {
        const QString path = folder.filePath(QStringLiteral("soffice"));
        worksfixture::write(path, "#!/bin/sh\n" + script);
        // Without the owner's execute right the script couldn't be started as a program.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    QString presentation(const QString& name = QStringLiteral("Q3 plan.pptx")) {
        const QString path = folder.filePath(name);
        worksfixture::write(path, "not really a presentation");
        return path;
    }

    static QStringList conversions() {
        const auto base = LibreOffice::folder();
        // Hidden entries count as leftovers too. If the folder can't be had, the list holds a text
        // instead of being empty, so that failure can't pass for "nothing left".
        return base ? QDir(*base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    : QStringList{"no folder"};
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        // A file that can't be opened reads as empty, so a missing record shows up as a failed
        // comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testsupport::TempHome home;
    QTemporaryDir folder;
};

// The processes whose command line holds the text.
QList<pid_t> processesRunning(const QByteArray& text) {
    QList<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        // The other entries of /proc, such as "meminfo" or "self", are not processes.
        if (!number) {
            continue;
        }
        QFile line(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // The kernel separates arguments with null bytes; turned into spaces, they let "sleep
        // 31338" match across two arguments. A process that ended since the listing can't be
        // opened and is passed over.
        if (line.open(QIODevice::ReadOnly) && line.readAll().replace('\0', ' ').contains(text)) {
            found.append(pid);
        }
    }
    return found;
}

// The processes of a group, zombies included.
QList<pid_t> processesInGroup(pid_t group) {
    QList<pid_t> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        // Zombies have an empty command line, so this search goes by the status fields instead.
        // Index 2 holds the process group; a process that has vanished meanwhile gives too few
        // fields and is skipped.
        const QList<QByteArray> fields = number ? testsupport::statFields(pid) : QList<QByteArray>();
        if (fields.size() > 2 && fields[2].toInt() == group) {
            found.append(pid);
        }
    }
    return found;
}

TEST_F(LibreOfficeTest, WithoutTheProgramNothingRunsAndNothingIsMade) {
    LibreOffice::Run run;
    run.program = folder.filePath(QStringLiteral("absent/soffice"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(LibreOffice::pdf(presentation(), run), std::nullopt);
    // A missing program has to be noticed right away, not by waiting for a time limit.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(conversions(), QStringList());
}

TEST_F(LibreOfficeTest, TheProgramRunsSandboxedOfflineWithTheArgumentsInOrder) {
    // The cache folder's path has a space and a # in it.
    const QString cache = home.file(QStringLiteral("cache dir #1"));
    QDir().mkpath(cache);
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    worksfixture::write(home.file(QStringLiteral("secret.txt")), "the user's own file");
    worksfixture::write(home.file(QStringLiteral(".fonts/Brand.ttf")), "a font");
    // Two empty pages, so the page count below can tell this PDF from any other.
    const QByteArray pdf = testsupport::handMadePdf({{}, {}});
    const QString fake = program("out=\"$6\"\n"
                                 "printf '%s\\n' \"$@\" > \"$out/arguments\"\n"
                                 "tr '\\0' '\\n' < /proc/$$/environ | sort > \"$out/environment\"\n"
                                 "ls -A \"$HOME\" > \"$out/home\"\n"
                                 "ls -A \"$HOME/.fonts\" > \"$out/fonts\"\n"
                                 "tail -n +3 /proc/net/dev | cut -d: -f1 | tr -d ' ' > \"$out/network\"\n"
                                 "cat \"$7\" > \"$out/input\"\n"
                                 "touch \"$(dirname \"$7\")/written\" 2>/dev/null\n"
                                 "mkdir -p \"$out/profile/user\" \"$TMPDIR/scratch\"\n"
                                 "cat > \"$out/Q3 plan.pdf\" <<'PDF'\n" +
                                 pdf + "PDF\n");
    // The canonical path is what the recorded arguments are compared with, so a symbolic link in
    // the temporary path can't make them differ.
    const QString input = QFileInfo(presentation()).canonicalFilePath();
    LibreOffice::Run run;
    run.program = fake;
    const std::optional<QString> made = LibreOffice::pdf(input, run);
    // Undone before the first assertion that can leave the test, so a failure doesn't pass this
    // cache folder on to later tests.
    qunsetenv("XDG_CACHE_HOME");
    ASSERT_TRUE(made.has_value());
    const QString out = QFileInfo(*made).absolutePath();
    // The conversion has a folder of its own directly below deck-pictures, not shared with other
    // conversions.
    EXPECT_EQ(QFileInfo(out).absolutePath(), QFileInfo(cache + QStringLiteral("/") + platform::Places::productFolder() +
                                                       QStringLiteral("/deck-pictures"))
                                                 .canonicalFilePath());
    EXPECT_EQ(QFileInfo(*made).fileName(), "Q3 plan.pdf");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &status), 0);
    // The mask leaves out the file type bits; what remains must be the owner's rights alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(platform::PdfDocument::open(*made)->pageCount(), 2);

    // The profile is handed over as a URL, so its path must be encoded: "cache dir #1" becomes
    // "cache%20dir%20%231". A bare # would begin a fragment and cut the path short.
    const QString profile = QUrl::fromLocalFile(out + QStringLiteral("/profile")).toString(QUrl::FullyEncoded);
    EXPECT_TRUE(profile.contains(QStringLiteral("cache%20dir%20%231"))) << profile.toStdString();
    // The script printed one argument a line, so the input with its space must come back as one
    // entry, and an extra or misplaced argument fails the comparison.
    EXPECT_EQ(QString::fromUtf8(read(out + QStringLiteral("/arguments"))).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("-env:UserInstallation=") + profile, "--headless", "--convert-to", "pdf",
                           "--outdir", out, input}));
    // The list is complete: any other variable of the test's own environment that got through
    // would fail here. The script sorted the lines, so their order is fixed.
    EXPECT_EQ(QString::fromUtf8(read(out + QStringLiteral("/environment"))).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"HOME=" + home.path(), "LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin",
                           // The sandbox says where it started the program.
                           "PWD=" + out, "TMPDIR=" + out + QStringLiteral("/tmp")}))
        << read(out + QStringLiteral("/environment")).toStdString();
    // The home is hidden but for the user's fonts and the conversion
    // folder's way there; the presentation is read, its folder not written;
    // no network but the sandbox's own loopback.
    EXPECT_FALSE(read(out + QStringLiteral("/home")).contains("secret.txt"));
    EXPECT_EQ(read(out + QStringLiteral("/fonts")), "Brand.ttf\n");
    EXPECT_EQ(read(out + QStringLiteral("/network")), "lo\n");
    EXPECT_EQ(read(out + QStringLiteral("/input")), "not really a presentation");
    // The script tried to make this file beside the presentation and hid the error; here the test
    // looks from outside whether it got there.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("written"))));
    // Its profile and scratch files are gone; its PDF stays.
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/profile")));
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/tmp")));
}

TEST_F(LibreOfficeTest, AProgramThatWritesNoPdfLeavesNothing) {
    LibreOffice::Run run;
    run.program = program("echo 'Error: source file could not be loaded' >&2\nexit 1\n");
    EXPECT_EQ(LibreOffice::pdf(presentation(), run), std::nullopt);
    // The conversion's folder itself has to go as well, not only the files in it.
    EXPECT_EQ(conversions(), QStringList());
}

TEST_F(LibreOfficeTest, AConversionPastItsLimitLeavesNoProcessOfItsGroup) {
    // It ignores the request to end, and so does what it started.
    LibreOffice::Run run;
    // An ignored signal stays ignored in the programs a shell starts, so both sleeps outlast the
    // polite request and only a forced kill ends them. The odd durations serve as marks to find
    // them by among all processes.
    run.program = program("trap '' TERM\nsleep 31337 &\nsleep 31338\n");
    run.limit = 300ms;
    run.grace = 200ms;
    QElapsedTimer clock;
    clock.start();
    // The conversion blocks its caller, so it runs on another thread while this one looks for the
    // sleeping process.
    auto converting = QtConcurrent::run([&] { return LibreOffice::pdf(presentation(), run); });
    pid_t group = -1;
    ASSERT_TRUE(testsupport::runUntil(
        [&] {
            const QList<pid_t> sleeping = processesRunning("sleep 31338");
            if (!sleeping.isEmpty()) {
                // Where the process is already gone, value(2) is empty and turns into 0, so the
                // search goes on.
                group = testsupport::statFields(sleeping.first()).value(2).toInt();
            }
            // A conversion that ends early stops the search too, instead of letting it run to the
            // full 20 seconds.
            return group > 0 || converting.isFinished();
        },
        20s));
    converting.waitForFinished();
    EXPECT_EQ(converting.result(), std::nullopt);
    // The limit of 300 ms and the grace of 200 ms follow each other, so no less than 500 ms can
    // pass before the kill.
    EXPECT_GE(clock.elapsed(), 300 + 200);
    EXPECT_LT(clock.elapsed(), 10'000);
    // Without a group found while it ran, the next check would search for group -1, find nothing
    // and prove nothing.
    ASSERT_GT(group, 0);
    EXPECT_EQ(processesInGroup(group), QList<pid_t>());
    // The shortened text matches both sleeps, 31337 and 31338, including one that had left the
    // group.
    EXPECT_EQ(processesRunning("sleep 3133"), QList<pid_t>());
    EXPECT_EQ(conversions(), QStringList());
}

TEST_F(LibreOfficeTest, TidyingKeepsOnlyTheFoldersOfPdfsInUse) {
    const auto base = LibreOffice::folder();
    ASSERT_TRUE(base.ok());
    // Three fates: a folder whose PDF is in use, one whose PDF nobody uses, and one without a PDF.
    for (const char* name : {"kept", "old", "empty"}) {
        QDir(*base).mkdir(QString::fromLatin1(name));
    }
    worksfixture::write(*base + QStringLiteral("/kept/talk.pdf"), "%PDF");
    worksfixture::write(*base + QStringLiteral("/old/talk.pdf"), "%PDF");
    // The second path lies outside the conversion folder and must neither disturb the tidying nor
    // keep anything.
    LibreOffice::tidy({*base + QStringLiteral("/kept/talk.pdf"), folder.filePath(QStringLiteral("elsewhere.pdf"))});
    EXPECT_EQ(conversions(), QStringList{"kept"});
    // With no PDF in use, even the folder kept a moment ago goes.
    LibreOffice::tidy({});
    EXPECT_EQ(conversions(), QStringList());
}

// The real thing: a deck LibreOffice saved, whose picture is linked from a
// server on this computer, is converted without that server hearing from it.
TEST_F(LibreOfficeTest, TheRealLibreOfficeConvertsWithoutFetchingALinkedPicture) {
    // A missing LibreOffice fails the test rather than skipping it, so the check can't silently
    // drop out.
    ASSERT_TRUE(deckfiles::officeInstalled()) << "scripts/setup installs LibreOffice (libreoffice-impress-nogui)";
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        // One signal may stand for several waiting connections, so all of them are taken. Being
        // contacted is what counts; the server hangs up without answering.
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            ++connections;
            socket->abort();
            socket->deleteLater();
        }
    });
    const QString saved = deckfiles::officePptx(folder.path(), QStringLiteral("linked.pptx"),
                                                {{QStringLiteral("Linked picture"), {QStringLiteral("Below")}}});
    ASSERT_FALSE(saved.isEmpty());
    // The system chose the port when the server began to listen, so the link can only be made now.
    const QString link = QStringLiteral("http://127.0.0.1:%1/picture.png").arg(server.serverPort());
    // A zip entry can't be changed in place, so the script copies the presentation entry by entry
    // and then moves the copy over it. The picture on the slide and the external link in its
    // relationships belong together through the id rId90; either one alone would not make a linked
    // picture.
    ASSERT_EQ(
        worksfixture::python(
            QStringLiteral(
                "import zipfile, shutil\n"
                "source = zipfile.ZipFile('%1')\n"
                "target = zipfile.ZipFile('%1.new', 'w', zipfile.ZIP_DEFLATED)\n"
                "for item in source.infolist():\n"
                "    data = source.read(item.filename)\n"
                "    if item.filename == 'ppt/slides/slide1.xml':\n"
                "        data = data.replace(b'</p:spTree>', b'<p:pic><p:nvPicPr><p:cNvPr id=\"90\" name=\"Linked\"/>"
                "<p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:link=\"rId90\"/><a:stretch><a:fillRect/>"
                "</a:stretch></p:blipFill><p:spPr><a:xfrm><a:off x=\"720000\" y=\"2520000\"/><a:ext cx=\"3600000\""
                " cy=\"2000000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr></p:pic>"
                "</p:spTree>')\n"
                "    if item.filename == 'ppt/slides/_rels/slide1.xml.rels':\n"
                "        data = data.replace(b'</Relationships>', b'<Relationship Id=\"rId90\" Type=\"http://"
                "schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"%2\" "
                "TargetMode=\"External\"/></Relationships>')\n"
                "    target.writestr(item, data)\n"
                "target.close()\n"
                "shutil.move('%1.new', '%1')\n")
                .arg(saved, link)),
        0);
    // Unconfined, LibreOffice fetches the picture: the link is a real one.
    QProcess office;
    // This run has its own profile and output folder, apart from those of the confined conversion.
    office.start(QStringLiteral("/usr/bin/soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                  QStringLiteral("--outdir"), folder.filePath(QStringLiteral("unconfined")), saved});
    // The wait has to turn the event loop, because the server takes its connections on this same
    // thread.
    ASSERT_TRUE(testsupport::runUntil([&] { return office.state() == QProcess::NotRunning; }, 180s));
    // The control for the whole test: if nothing was fetched here, a count of zero below would say
    // nothing about the sandbox.
    ASSERT_GT(connections, 0);

    connections = 0;
    // Run on another thread so that the server can go on counting while the conversion blocks.
    auto converting = QtConcurrent::run([&] { return LibreOffice::pdf(saved); });
    ASSERT_TRUE(testsupport::runUntil([&] { return converting.isFinished(); }, 180s));
    // A connection may still be waiting in the queue when the conversion ends; it has to be
    // counted before the check for zero.
    testsupport::drainEvents();
    const std::optional<QString> made = converting.result();
    ASSERT_TRUE(made.has_value());
    // The deck has one slide, so a single page shows that the picture it couldn't fetch didn't
    // stop the conversion.
    EXPECT_EQ(platform::PdfDocument::open(*made)->pageCount(), 1);
    EXPECT_EQ(connections, 0);
}

}  // namespace
