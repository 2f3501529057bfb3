// Opening a file in its default application through the real xdg-open, with
// a home of the test's own whose mimeapps.list hands pictures and text to a
// desktop entry that records what it was given: documents open, and an
// executable script, a desktop entry, a script without its executable bit,
// a folder and a missing path never reach the opener.

#include "Platform/workspace/Workspace.h"
#include "support/EventLoop.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Adds the extra permissions to those the new file already has; without any, the file keeps its
// defaults and is not executable. A failed ASSERT leaves this function but not the one that called
// it.
void write(const QString& path, const QByteArray& content, QFileDevice::Permissions extra = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (extra) {
        ASSERT_TRUE(file.setPermissions(file.permissions() | extra));
    }
}

class OpenFile : public ::testing::Test {
protected:
    // Builds the chain an opened file travels: mimeapps.list names recorder.desktop for its type,
    // whose Exec line runs record.sh, which appends the path it was given as one line to the
    // record.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(home.file(u".local/share/applications"_s)));
        ASSERT_TRUE(QDir().mkpath(home.file(u".config"_s)));
        const QString recorder = home.file(u"record.sh"_s);
        write(recorder, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(record) + "'\n",
              QFileDevice::ExeOwner);
        write(home.file(u".local/share/applications/recorder.desktop"_s),
              "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + QFile::encodeName(recorder) + " %f\n");
        // Scripts, desktop entries and folders get the recorder as well. If a refused one reached
        // the opener, it would show in the record instead of vanishing for lack of a program.
        write(home.file(u".config/mimeapps.list"_s),
              "[Default Applications]\nimage/png=recorder.desktop\ntext/plain=recorder.desktop\n"
              "application/x-shellscript=recorder.desktop\napplication/x-desktop=recorder.desktop\n"
              "inode/directory=recorder.desktop\n");
        // xdg-open asks the desktop's handlers only where there is a display.
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            qputenv("DISPLAY", ":0");
            // Remembered so that TearDown removes only a value set here and leaves a real display
            // alone.
            setDisplay = true;
        }
    }
    void TearDown() override {
        if (setDisplay) {
            qunsetenv("DISPLAY");
        }
    }

    // Gives the paths opened so far, one per line. Before the first opening there is no record
    // file, which reads as an empty list; the empty piece after the last line break is dropped.
    QStringList recorded() const {
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    testsupport::TempHome home;
    QTemporaryDir files;
    // Has to stay below home, since members are initialised in the order they are declared.
    QString record = home.file(u"opened.txt"_s);
    bool setDisplay = false;
};

}  // namespace

TEST_F(OpenFile, DocumentsOpenAndProgramsNever) {
    const QString script = files.filePath(u"run me.sh"_s);
    write(script, "#!/bin/sh\ntouch '" + QFile::encodeName(files.filePath(u"ran"_s)) + "'\n", QFileDevice::ExeOwner);
    const QString quietScript = files.filePath(u"notes.txt"_s);
    // Named like a text and not executable, so only the #! at its start tells that it is a script.
    write(quietScript, "#!/bin/sh\necho hidden\n");
    const QString entry = files.filePath(u"launcher.desktop"_s);
    write(entry, "[Desktop Entry]\nType=Application\nName=Run\nExec=/bin/true\n");
    // The link's own name looks like a text, but it leads to the executable script.
    const QString link = files.filePath(u"link.txt"_s);
    ASSERT_TRUE(QFile::link(script, link));
    for (const QString& refused : {script, quietScript, entry, link, files.path(), files.filePath(u"gone.txt"_s)}) {
        EXPECT_FALSE(platform::Workspace::opensAsDocument(refused)) << refused.toStdString();
        EXPECT_FALSE(platform::Workspace::openFile(refused)) << refused.toStdString();
    }

    // The space in the name shows that the path arrives whole, as one argument.
    const QString picture = files.filePath(u"holiday photo.png"_s);
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(picture));
    const QString text = files.filePath(u"plan.txt"_s);
    write(text, "the plan\n");
    EXPECT_TRUE(platform::Workspace::openFile(picture));
    EXPECT_TRUE(platform::Workspace::openFile(text));
    // The recorder runs as a process of its own, so its lines come later and in no fixed order;
    // hence the wait for two and the checks with contains.
    ASSERT_TRUE(testsupport::runUntil([&] { return recorded().size() == 2; })) << recorded().join(u", ").toStdString();
    EXPECT_TRUE(recorded().contains(picture)) << recorded().join(u", ").toStdString();
    EXPECT_TRUE(recorded().contains(text));
    // The script would have made this file had it been run.
    EXPECT_FALSE(QFile::exists(files.filePath(u"ran"_s)));
}

TEST_F(OpenFile, AFolderOpensOnlyAsAFolder) {
    EXPECT_FALSE(platform::Workspace::openFolder(QUrl(u"https://example.org/"_s)));
    EXPECT_FALSE(platform::Workspace::openFolder(QUrl::fromLocalFile(files.filePath(u"gone"_s))));
    // A path that exists is not enough: a plain file is refused here, just as a folder is refused
    // by openFile above.
    write(files.filePath(u"plain.txt"_s), "x");
    EXPECT_FALSE(platform::Workspace::openFolder(QUrl::fromLocalFile(files.filePath(u"plain.txt"_s))));
    EXPECT_TRUE(platform::Workspace::openFolder(QUrl::fromLocalFile(files.path())));
    ASSERT_TRUE(testsupport::runUntil([&] { return recorded().size() == 1; }));
    EXPECT_EQ(recorded().value(0), files.path());
}
