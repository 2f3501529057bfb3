#include "Platform/defaults/Defaults.h"
#include "Platform/defaults/DecodedValues.h"
#include "Platform/places/Places.h"
#include "support/EventLoop.h"
#include "support/FullDisk.h"
#include "support/ProgramAgain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using platform::Defaults;

TEST(Defaults, StandardFileLivesInTheProductConfigFolder) {
    EXPECT_EQ(Defaults::standard().filePath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tavro/Tavro.conf"));
}

TEST(Defaults, DottedKeysRoundTripThroughTheFile) {
    Defaults& defaults = Defaults::standard();
    defaults.set(QStringLiteral("prompter.instant"), true);
    defaults.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
    defaults.set(QStringLiteral("cuewell.setupStep"), 3);
    defaults.set(QStringLiteral("prompter.giveWay"), 0.35);
    defaults.set(QStringLiteral("prompter.files"), QStringList{QStringLiteral("/a b/c.pdf")});
    defaults.set(QStringLiteral("helvane.deck.hidden"), QStringList{QStringLiteral("x"), QStringLiteral("y")});

    // A second reader of the same file sees what the first wrote.
    Defaults reread(defaults.filePath());
    EXPECT_TRUE(reread.flag(QStringLiteral("prompter.instant")));
    EXPECT_EQ(reread.string(QStringLiteral("prompter.language")), QStringLiteral("tr-TR"));
    EXPECT_EQ(reread.integer(QStringLiteral("cuewell.setupStep")), 3);
    EXPECT_DOUBLE_EQ(reread.number(QStringLiteral("prompter.giveWay")), 0.35);
    EXPECT_EQ(reread.strings(QStringLiteral("prompter.files")), QStringList{QStringLiteral("/a b/c.pdf")});
    EXPECT_EQ(reread.strings(QStringLiteral("helvane.deck.hidden")),
              (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_TRUE(reread.keys().contains(QStringLiteral("prompter.instant")));
}

TEST(Defaults, TheFirstWriteMakesTheFoldersOfTheFile) {
    const QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral(".config/Tavro/Tavro.conf"));
    {
        Defaults defaults(path);
        defaults.set(QStringLiteral("cuewell.onboarded"), true);
        EXPECT_TRUE(defaults.flush());
        EXPECT_TRUE(defaults.stored());
    }
    EXPECT_TRUE(Defaults(path).flag(QStringLiteral("cuewell.onboarded")));
}

// Another program's write of the file (the user's editor, a second Tavro)
// is read by a Defaults made after it, and kept by the next write here,
// under the changes made here meanwhile.
TEST(Defaults, WhatAnotherProgramWroteIsReadAgainAndKeptUnderTheChangesMadeHere) {
    const QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Tavro/Tavro.conf"));
    Defaults living(path);
    living.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
    living.set(QStringLiteral("prompter.watch"), true);
    ASSERT_TRUE(living.flush());
    {
        QSettings other(path, QSettings::IniFormat);
        other.setValue(QStringLiteral("prompter.focus"), true);
        other.setValue(QStringLiteral("prompter.language"), QStringLiteral("de-DE"));
    }
    EXPECT_TRUE(Defaults(path).flag(QStringLiteral("prompter.focus")));
    living.set(QStringLiteral("prompter.watch"), false);
    living.remove(QStringLiteral("prompter.language"));
    ASSERT_TRUE(living.flush());
    const QSettings written(path, QSettings::IniFormat);
    EXPECT_TRUE(written.value(QStringLiteral("prompter.focus")).toBool());
    EXPECT_FALSE(written.value(QStringLiteral("prompter.watch")).toBool());
    EXPECT_FALSE(written.contains(QStringLiteral("prompter.language")));
}

TEST(Defaults, MissingOrUnreadableValuesGiveTheFallback) {
    Defaults& defaults = Defaults::standard();
    defaults.set(QStringLiteral("cuewell.setupStep"), QStringLiteral("not a number"));
    EXPECT_EQ(defaults.integer(QStringLiteral("cuewell.setupStep"), 7), 7);
    EXPECT_EQ(defaults.number(QStringLiteral("prompter.absent"), 1.5), 1.5);
    EXPECT_TRUE(defaults.flag(QStringLiteral("prompter.absent"), true));
    EXPECT_TRUE(defaults.strings(QStringLiteral("prompter.absent")).isEmpty());
}

TEST(Defaults, ChangedFiresOnlyOnRealChanges) {
    Defaults& defaults = Defaults::standard();
    QSignalSpy spy(&defaults, &Defaults::changed);
    defaults.set(QStringLiteral("prompter.model"), QStringLiteral("sonnet"));
    defaults.set(QStringLiteral("prompter.model"), QStringLiteral("sonnet"));
    defaults.remove(QStringLiteral("prompter.absent"));
    defaults.remove(QStringLiteral("prompter.model"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("prompter.model"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("prompter.model")));
}

TEST(Defaults, EachTestStartsFromEmptyDefaults) {
    // The value set by an earlier test is gone.
    EXPECT_FALSE(Defaults::standard().contains(QStringLiteral("prompter.instant")));
}

namespace {

// A settings file as another program (or an attacker) could leave it: a
// value Qt would decode from a binary stream asks for 42 GB.
constexpr char craftedFile[] = "[General]\n"
                               "prompter.language=tr-TR\n"
                               "prompter.huge=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\n"
                               "prompter.when=@DateTime(\\0\\0\\0\\x10\\0)\n"
                               "prompter.instant=true\n";

}  // namespace

TEST(Defaults, ValuesQtWouldDecodeFromBinaryAreLeftOutAndTheFileIsPrivate) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(craftedFile);
    file.close();

    Defaults defaults(path);
    EXPECT_FALSE(defaults.contains(QStringLiteral("prompter.huge")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("prompter.when")));
    EXPECT_EQ(defaults.string(QStringLiteral("prompter.language")), QStringLiteral("tr-TR"));
    EXPECT_TRUE(defaults.flag(QStringLiteral("prompter.instant")));

    defaults.set(QStringLiteral("prompter.model"), QStringLiteral("opus"));
    ASSERT_TRUE(defaults.flush());
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

namespace {

// Spellings of an encoded value that Qt decodes all the same: an escaped
// "@", a list with an encoded element, quotes, leading blanks, a line
// continuation. Each asks for 42 GB when decoded.
const char* const encodedSpellings[] = {
    "\\x40Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)",
    "\\x0040Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)",
    "\\100Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)",
    "plain, @Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)",
    "plain,\\x40Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff), more",
    "\"@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\"",
    "   @DateTime(\\0\\0\\0\\x10\\0)",
    "@Vari\\\nant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)",
};

// Plain values, read here as Qt reads them.
const char* const plainSpellings[] = {
    "tr-TR",
    "\"quoted, with comma\"",
    "a, b ,c",
    "\\x41\\102\\tC",
    "@@Variant(not decoded)",
    "@ByteArray(bytes)",
    "caf\xc3\xa9 \\\"x\\\"",
    "one\\\ntwo",
};

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}  // namespace

TEST(Defaults, EverySpellingOfAnEncodedValueIsLeftOutAndPlainOnesStay) {
    for (const char* spelling : encodedSpellings) {
        SCOPED_TRACE(spelling);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
        ASSERT_TRUE(writeFile(path, QByteArray("[General]\nprompter.language=tr-TR\nprompter.huge=") + spelling +
                                        "\nprompter.instant=true\n"));
        EXPECT_TRUE(platform::decodedvalues::decodesFromBinary(spelling));

        Defaults defaults(path);
        EXPECT_FALSE(defaults.contains(QStringLiteral("prompter.huge")));
        EXPECT_EQ(defaults.string(QStringLiteral("prompter.language")), QStringLiteral("tr-TR"));
        EXPECT_TRUE(defaults.flag(QStringLiteral("prompter.instant")));
    }
}

TEST(Defaults, ValuesAreUnescapedAsQtReadsThem) {
    for (const char* spelling : plainSpellings) {
        SCOPED_TRACE(spelling);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plain.conf"));
        ASSERT_TRUE(writeFile(path, QByteArray("[General]\nkey=") + spelling + "\n"));
        const QVariant read = QSettings(path, QSettings::IniFormat).value(QStringLiteral("key"));
        const QStringList ours = platform::decodedvalues::unescaped(spelling);
        if (read.typeId() == QMetaType::QStringList) {
            EXPECT_EQ(ours, read.toStringList());
        } else if (ours.size() == 1 && ours[0].startsWith(QLatin1String("@"))) {
            // Qt's own reading of "@@" and "@ByteArray(…)" comes after ours.
            EXPECT_FALSE(platform::decodedvalues::decodesFromBinary(spelling));
        } else {
            EXPECT_EQ(ours, QStringList{read.toString()});
        }
        Defaults defaults(path);
        EXPECT_TRUE(defaults.contains(QStringLiteral("key")));
    }
}

// Settings on a disk that fills up: the failure is said once, as a sentence,
// instead of values that vanish at the next start.
TEST(Defaults, AFullDiskIsSaidOnce) {
    QTemporaryDir folder;
    const testsupport::FullDisk disk(folder.path(), 8 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    {
        Defaults defaults(folder.filePath(QStringLiteral("Tavro.conf")));
        QSignalSpy failed(&defaults, &Defaults::saveFailed);
        // Qt takes the first write, which the disk cuts short, for done.
        defaults.set(QStringLiteral("prompter.brief"), QString(64 * 1024, u'x'));
        defaults.flush();
        defaults.set(QStringLiteral("prompter.briefs"), QStringList{QString(64 * 1024, u'y')});
        EXPECT_FALSE(defaults.flush());
        ASSERT_EQ(failed.count(), 1);
        EXPECT_TRUE(failed.constFirst().constFirst().toString().contains(QStringLiteral("couldn't save its settings")));
    }
}

namespace {

// Counts the times a file is put in place in its folder (QSettings writes a
// new file and moves it over the old one), as the kernel reports them.
class FileWrites {
public:
    FileWrites(const QString& folder, const QString& name) : name_(QFile::encodeName(name)) {
        descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(descriptor_, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~FileWrites() { ::close(descriptor_); }
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    int count() {
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = ::read(descriptor_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name_ == event->name) {
                    ++count_;
                }
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count_;
    }

private:
    QByteArray name_;
    int descriptor_ = -1;
    int count_ = 0;
};

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder nothing can be written into while this lives: a read-only bind
// mount of itself for root, whom permissions do not stop, and no write
// permission for anyone else.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder), path_(QFile::encodeName(folder)) {
        if (::geteuid() != 0) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        } else if (::mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0) {
            bound_ = true;
            ::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
        }
    }
    ~ReadOnlyFolder() {
        if (bound_) {
            ::umount(path_.constData());
        } else {
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool holds() const {
        QFile probe(folder_ + QStringLiteral("/probe"));
        return !probe.open(QIODevice::WriteOnly);
    }

private:
    QString folder_;
    QByteArray path_;
    bool bound_ = false;
};

}  // namespace

// A store of many entries (the widgets' values) changes many of them at
// once: the file is written once for them all, as the event loop turns.
TEST(Defaults, TheChangesOfOneTurnAreWrittenOnceAsTheLoopTurns) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    FileWrites writes(folder.path(), QStringLiteral("Tavro.conf"));
    Defaults defaults(path);
    for (int i = 0; i < 200; ++i) {
        defaults.set(QStringLiteral("store.key%1").arg(i), i);
    }
    defaults.remove(QStringLiteral("store.key7"));
    EXPECT_EQ(defaults.integer(QStringLiteral("store.key199")), 199) << "read back at once";
    EXPECT_FALSE(defaults.contains(QStringLiteral("store.key7")));
    EXPECT_EQ(writes.count(), 0);

    ASSERT_TRUE(testsupport::runUntil([&] { return writes.count() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(writes.count(), 1);
    const QByteArray text = fileText(path);
    EXPECT_TRUE(text.contains("store.key0=0\n"));
    EXPECT_TRUE(text.contains("store.key199=199\n"));
    EXPECT_FALSE(text.contains("store.key7="));
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(defaults.stored());

    // A value set again as it is changes nothing; a new one is a new write.
    defaults.set(QStringLiteral("store.key3"), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(writes.count(), 1);
    defaults.set(QStringLiteral("store.key3"), 33);
    ASSERT_TRUE(testsupport::runUntil([&] { return writes.count() > 1; }));
    EXPECT_EQ(writes.count(), 2);
    EXPECT_TRUE(fileText(path).contains("store.key3=33\n"));
}

TEST(Defaults, WhatIsNotWrittenYetReachesTheFileWhenTheDefaultsEnd) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    FileWrites writes(folder.path(), QStringLiteral("Tavro.conf"));
    {
        Defaults defaults(path);
        defaults.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
        defaults.set(QStringLiteral("prompter.instant"), true);
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(writes.count(), 1);
    const QByteArray text = fileText(path);
    EXPECT_TRUE(text.contains("prompter.language=tr-TR\n"));
    EXPECT_TRUE(text.contains("prompter.instant=true\n"));
}

// Removing everything takes the file away; the change made just before,
// still waiting for the loop, does not bring it back.
TEST(Defaults, AWipedFileStaysGone) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    {
        Defaults defaults(path);
        defaults.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
        ASSERT_TRUE(defaults.flush());
        defaults.set(QStringLiteral("prompter.instant"), true);
        EXPECT_TRUE(defaults.wipe());
        defaults.set(QStringLiteral("prompter.model"), QStringLiteral("opus"));
        testsupport::drainEvents();
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
}

// The folder turns read-only for a while: the failure is said once, as a
// sentence, and the first write that works again stores everything set
// meanwhile.
TEST(Defaults, AWriteThatFailsIsSaidOnceAndTheNextOneThatWorksKeepsEverything) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    Defaults defaults(path);
    QSignalSpy failed(&defaults, &Defaults::saveFailed);
    defaults.set(QStringLiteral("prompter.model"), QStringLiteral("opus"));
    ASSERT_TRUE(defaults.flush());
    {
        const ReadOnlyFolder readOnly(folder.path());
        if (!readOnly.holds()) {
            GTEST_SKIP() << "a read-only folder needs a bind mount here";
        }
        defaults.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
        defaults.set(QStringLiteral("prompter.instant"), true);
        ASSERT_TRUE(testsupport::runUntil([&] { return !failed.isEmpty(); }));
        EXPECT_FALSE(defaults.stored());
        defaults.set(QStringLiteral("prompter.focus"), true);
        EXPECT_FALSE(defaults.flush());
        ASSERT_EQ(failed.count(), 1);
        EXPECT_TRUE(failed.constFirst().constFirst().toString().contains(QStringLiteral("couldn't save its settings")));
        EXPECT_FALSE(fileText(path).contains("tr-TR"));
    }
    defaults.set(QStringLiteral("prompter.watch"), true);
    ASSERT_TRUE(testsupport::runUntil([&] { return defaults.stored(); }));
    const QByteArray text = fileText(path);
    for (const char* line : {"prompter.model=opus\n", "prompter.language=tr-TR\n", "prompter.instant=true\n",
                             "prompter.focus=true\n", "prompter.watch=true\n"}) {
        EXPECT_TRUE(text.contains(line)) << line;
    }
    EXPECT_EQ(failed.count(), 1);
}

// Run by the test below in a program of its own, in the home of the program
// that starts it: a value set in the last turn of the event loop.
TEST(DefaultsInAChildProgram, DISABLED_SetsAValueAndQuits) {
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        Defaults::standard().set(QStringLiteral("prompter.lastWords"), QStringLiteral("set as it quits"));
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_TRUE(fileText(Defaults::standard().filePath()).contains("prompter.lastWords=set as it quits\n"))
        << "written as the application quits";
}

TEST(Defaults, AValueSetAsTheProgramQuitsIsInTheFile) {
    ASSERT_TRUE(Defaults::standard().flush());
    const testsupport::ProgramRun child =
        testsupport::runAgainInThisHome(QStringLiteral("DefaultsInAChildProgram.*"), testsupport::realWork);
    ASSERT_TRUE(child.ended);
    EXPECT_EQ(child.status, QProcess::NormalExit);
    EXPECT_EQ(child.code, 0) << child.said.toStdString();
    EXPECT_TRUE(fileText(Defaults::standard().filePath()).contains("prompter.lastWords=set as it quits\n"));
}

namespace {

// Files the folder holds besides its settings file: what a write left.
QStringList leftovers(const QString& folder, const QString& settingsFile) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(settingsFile);
    return names;
}

}  // namespace

// Run by the test below in a program of its own, in the home of the program
// that starts it. The program may write no file longer than 4 KiB, as if
// the disk had 4 KiB left: the system cuts the write short there.
TEST(DefaultsOnAFullDisk, DISABLED_SetsMoreThanTheDiskTakes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    Defaults& defaults = Defaults::standard();
    QSignalSpy failed(&defaults, &Defaults::saveFailed);
    defaults.set(QStringLiteral("prompter.brief"), QString(64 * 1024, u'x'));
    defaults.set(QStringLiteral("prompter.watch"), false);
    EXPECT_FALSE(defaults.flush());
    EXPECT_FALSE(defaults.stored());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.constFirst().constFirst().toString(), defaults.saveProblem());
    EXPECT_TRUE(defaults.saveProblem().contains(QStringLiteral("the disk took only part of the file")))
        << defaults.saveProblem().toStdString();
    EXPECT_EQ(defaults.string(QStringLiteral("prompter.brief")).size(), 64 * 1024) << "kept in memory";
}

// Qt's own write takes the short file for written and puts it in place of
// the good one; here the good one stays, and the program is told.
TEST(Defaults, AWriteTheDiskCutsShortLeavesTheFileAsItWas) {
    Defaults& defaults = Defaults::standard();
    defaults.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
    defaults.set(QStringLiteral("prompter.watch"), true);
    ASSERT_TRUE(defaults.flush());
    const QString path = defaults.filePath();
    const QByteArray before = fileText(path);
    ASSERT_TRUE(before.contains("prompter.watch=true\n"));

    const testsupport::ProgramRun child =
        testsupport::runAgainInThisHome(QStringLiteral("DefaultsOnAFullDisk.*"), testsupport::realWork);
    ASSERT_TRUE(child.ended);
    EXPECT_EQ(child.status, QProcess::NormalExit);
    EXPECT_EQ(child.code, 0) << child.said.toStdString();
    EXPECT_EQ(fileText(path), before);
    EXPECT_EQ(leftovers(QFileInfo(path).path(), QFileInfo(path).fileName()), QStringList());
}

// Run by the test below in a program of its own, in the home of the program
// that starts it. The program may write no file longer than 4 KiB, and the
// system ends it (SIGXFSZ) as its write of the settings goes past that: a
// program killed midway through a write.
TEST(DefaultsKilledWhileWriting, DISABLED_SetsMoreThanItMayWrite) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit limit{4096, 4096};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    Defaults& defaults = Defaults::standard();
    defaults.set(QStringLiteral("prompter.brief"), QString(64 * 1024, u'x'));
    defaults.flush();
    ADD_FAILURE() << "the write went on past the limit";
}

// The next write that works removes the files a killed write left beside
// the settings file, and none of the user's, however close their names.
TEST(Defaults, TheNextWriteRemovesWhatAKilledWriteLeftAndNothingElse) {
    Defaults& defaults = Defaults::standard();
    defaults.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
    ASSERT_TRUE(defaults.flush());
    const QString path = defaults.filePath();
    const QString folder = QFileInfo(path).path();
    const QByteArray before = fileText(path);
    const QString digits = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QStringList users{
        QStringLiteral("Tavro.conf.backup"),
        QStringLiteral("Tavro.conf.before"),
        QStringLiteral("Tavro.conf.saving-notes"),
        QStringLiteral("Tavro.conf.saving-") + digits.left(31),
        QStringLiteral("Tavro.conf.saving-") + digits + u'0',
        QStringLiteral("Tavro.conf.saving-") + digits.toUpper(),
        QStringLiteral("Tavro.conf.saving-") + digits + QStringLiteral(".old"),
        QStringLiteral("Other.conf.saving-") + digits,
        QStringLiteral("Tavro.conf.saving-") + digits + QStringLiteral(".lock.old"),
    };
    for (const QString& name : users) {
        ASSERT_TRUE(writeFile(QDir(folder).filePath(name), name.toUtf8()));
    }
    // A folder and a link of a write's own names are none of its files.
    const QString kept = QStringLiteral("Tavro.conf.saving-") + digits.right(16) + digits.left(16);
    ASSERT_TRUE(QDir(folder).mkdir(kept));
    const QString linked = QStringLiteral("Tavro.conf.saving-") + QString(32, u'a');
    ASSERT_TRUE(QFile::link(QDir(folder).filePath(users[0]), QDir(folder).filePath(linked)));
    const auto names = [&folder] {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    };
    QStringList untouched = users + QStringList{kept, linked, QStringLiteral("Tavro.conf")};
    untouched.sort();
    ASSERT_EQ(names(), untouched);

    const testsupport::ProgramRun child =
        testsupport::runAgainInThisHome(QStringLiteral("DefaultsKilledWhileWriting.*"), testsupport::realWork);
    ASSERT_TRUE(child.ended);
    EXPECT_EQ(child.status, QProcess::CrashExit) << child.said.toStdString();
    EXPECT_EQ(fileText(path), before);
    ASSERT_GT(names().size(), untouched.size()) << "the killed write left nothing";
    SCOPED_TRACE(names().join(u' ').toStdString());

    defaults.set(QStringLiteral("prompter.watch"), true);
    ASSERT_TRUE(defaults.flush());
    EXPECT_EQ(names(), untouched);
    for (const QString& name : users) {
        EXPECT_EQ(fileText(QDir(folder).filePath(name)), name.toUtf8());
    }
    EXPECT_TRUE(fileText(path).contains("prompter.watch=true\n"));
}

namespace {

// A settings file no write can replace, root's included: a folder in its
// place, or a regular file where its folder should be.
struct UnwritableFile {
    const char* how;
    QString (*make)(const QString& folder);
    void (*mend)(const QString& folder);
    const char* reason;
};

const UnwritableFile unwritableFiles[] = {
    {"a folder in the file's place",
     [](const QString& folder) {
         QDir(folder).mkdir(QStringLiteral("Tavro.conf"));
         return folder + QStringLiteral("/Tavro.conf");
     },
     [](const QString& folder) { QDir(folder).rmdir(QStringLiteral("Tavro.conf")); }, "Is a directory"},
    {"a file in its folder's place",
     [](const QString& folder) {
         writeFile(folder + QStringLiteral("/Tavro"), "not a folder");
         return folder + QStringLiteral("/Tavro/Tavro.conf");
     },
     [](const QString& folder) {
         QFile::remove(folder + QStringLiteral("/Tavro"));
         QDir(folder).mkdir(QStringLiteral("Tavro"));
     },
     "Not a directory"},
};

}  // namespace

// The problem is said once, with the file and why; it is over, and said to
// be, at the first write that works, which stores everything set meanwhile.
TEST(Defaults, AFileNoWriteCanReplaceIsSaidWithWhyUntilAWriteWorks) {
    for (const UnwritableFile& file : unwritableFiles) {
        SCOPED_TRACE(file.how);
        QTemporaryDir folder;
        const QString path = file.make(folder.path());
        Defaults defaults(path);
        QSignalSpy failed(&defaults, &Defaults::saveFailed);
        QSignalSpy saved(&defaults, &Defaults::saved);
        defaults.set(QStringLiteral("prompter.language"), QStringLiteral("tr-TR"));
        EXPECT_FALSE(defaults.flush());
        defaults.set(QStringLiteral("prompter.watch"), true);
        EXPECT_FALSE(defaults.flush());
        EXPECT_FALSE(defaults.stored());
        ASSERT_EQ(failed.count(), 1);
        const QString sentence = failed.constFirst().constFirst().toString();
        EXPECT_EQ(sentence, defaults.saveProblem());
        EXPECT_TRUE(sentence.contains(path)) << sentence.toStdString();
        EXPECT_TRUE(sentence.contains(QLatin1String(file.reason))) << sentence.toStdString();
        EXPECT_TRUE(saved.isEmpty());

        file.mend(folder.path());
        defaults.set(QStringLiteral("prompter.focus"), true);
        ASSERT_TRUE(testsupport::runUntil([&] { return !saved.isEmpty(); }));
        EXPECT_TRUE(defaults.stored());
        EXPECT_TRUE(defaults.saveProblem().isEmpty());
        EXPECT_EQ(failed.count(), 1);
        const QByteArray text = fileText(path);
        for (const char* line : {"prompter.language=tr-TR\n", "prompter.watch=true\n", "prompter.focus=true\n"}) {
            EXPECT_TRUE(text.contains(line)) << line;
        }
        EXPECT_EQ(leftovers(QFileInfo(path).path(), QStringLiteral("Tavro.conf")), QStringList());
    }
}

// Qt keeps the values of a file it read for as long as the file keeps its
// size and modification time (to the millisecond), and files written one
// right after the other can carry one time: a write leaves the file with a
// later time than the one it replaced, even one that came from a clock
// ahead, so the next reader reads the new values.
TEST(Defaults, AWriteLeavesTheFileNewerThanTheOneItReplaced) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    ASSERT_TRUE(writeFile(path, "[General]\nprompter.round=1\n"));
    const QDateTime ahead = QDateTime::currentDateTime().addSecs(10);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(ahead, QFileDevice::FileModificationTime));
    }
    {
        Defaults defaults(path);
        ASSERT_EQ(defaults.integer(QStringLiteral("prompter.round")), 1);
        defaults.set(QStringLiteral("prompter.round"), 2);
        ASSERT_TRUE(defaults.flush());
    }
    EXPECT_GT(QFileInfo(path).lastModified(), ahead);
    EXPECT_EQ(Defaults(path).integer(QStringLiteral("prompter.round")), 2);
}

namespace {

// A settings file with a value Qt would decode from a binary stream: a
// harmless one (the number 7), so that a read that lets Qt decode it shows
// it among the values instead of asking for memory.
constexpr char decodedValueFile[] = "[General]\n"
                                    "; written by hand\n"
                                    "prompter.language=tr-TR\n"
                                    "prompter.seven=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x7)\n"
                                    "prompter.instant=true\n";
// The same file without that value.
constexpr char decodedValueLeftOut[] = "[General]\n"
                                       "; written by hand\n"
                                       "prompter.language=tr-TR\n"
                                       "prompter.instant=true\n";

// The messages of the settings file while this lives.
class DefaultsMessages {
public:
    DefaultsMessages() {
        current_ = this;
        previous_ = qInstallMessageHandler(take);
    }
    ~DefaultsMessages() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    DefaultsMessages(const DefaultsMessages&) = delete;
    DefaultsMessages& operator=(const DefaultsMessages&) = delete;

    QStringList said() const { return said_; }

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (qstrcmp(context.category, "tavro.defaults") == 0) {
            current_->said_.append(message);
        }
        if (previous_ != nullptr) {
            previous_(type, context, message);
        }
    }
    static inline DefaultsMessages* current_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    QStringList said_;
};

// What keeps a settings file from being rewritten: lifted, it leaves the
// file writable again; ended, it leaves the folder as it found it.
class Obstacle {
public:
    Obstacle(std::function<void()> lift, std::function<void()> end = {})
        : lift_(std::move(lift)), end_(std::move(end)) {}
    ~Obstacle() {
        lift();
        if (end_) {
            end_();
        }
    }
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;

    void lift() {
        if (const std::function<void()> lift = std::exchange(lift_, {})) {
            lift();
        }
    }

private:
    std::function<void()> lift_;
    std::function<void()> end_;
};

// A settings file that cannot be rewritten: made from its text in a folder
// of its own, or none where this system cannot make it so.
struct UnrewritableFile {
    const char* how;
    std::unique_ptr<Obstacle> (*make)(const QString& folder, const QString& path, const QByteArray& text);
};

const UnrewritableFile unrewritableFiles[] = {
    {"a full disk",
     [](const QString& folder, const QString& path, const QByteArray& text) -> std::unique_ptr<Obstacle> {
         auto disk = std::make_shared<testsupport::FullDisk>(folder, 64 * 1024);
         if (!disk->mounted() || !writeFile(path, text) || !disk->fill()) {
             return nullptr;
         }
         return std::make_unique<Obstacle>([disk] { disk->empty(); }, [disk]() mutable { disk.reset(); });
     }},
    {"a read-only folder",
     [](const QString& folder, const QString& path, const QByteArray& text) -> std::unique_ptr<Obstacle> {
         if (!writeFile(path, text)) {
             return nullptr;
         }
         auto readOnly = std::make_shared<std::optional<ReadOnlyFolder>>(std::in_place, folder);
         if (!(*readOnly)->holds()) {
             return nullptr;
         }
         return std::make_unique<Obstacle>([readOnly] { readOnly->reset(); });
     }},
    {"a read-only file",
     [](const QString&, const QString& path, const QByteArray& text) -> std::unique_ptr<Obstacle> {
         if (!writeFile(path, text)) {
             return nullptr;
         }
         // A file without write permission is replaced all the same, as
         // every write replaces the file; a read-only mount of it is not.
         const QByteArray file = QFile::encodeName(path);
         if (::mount(file.constData(), file.constData(), nullptr, MS_BIND, nullptr) != 0) {
             return nullptr;
         }
         auto obstacle = std::make_unique<Obstacle>([file] { ::umount(file.constData()); });
         if (::mount(nullptr, file.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
             return nullptr;
         }
         return obstacle;
     }},
};

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A read of the settings file, and what was said of it meanwhile.
struct SaidRead {
    platform::settingsfile::Contents contents;
    QStringList said;
};

SaidRead readSaying(const QString& path) {
    const DefaultsMessages messages;
    platform::settingsfile::Contents contents = platform::settingsfile::read(path);
    return {std::move(contents), messages.said()};
}

// What a read of the file makes of `decodedValueFile`: all but the decoded
// value, and the file's stamp after the read.
void expectAllButTheDecodedValue(const platform::settingsfile::Contents& contents, const QString& path) {
    EXPECT_TRUE(contents.readable());
    EXPECT_FALSE(contents.values.contains(QStringLiteral("prompter.seven")));
    EXPECT_EQ(contents.values.value(QStringLiteral("prompter.language")), QStringLiteral("tr-TR"));
    EXPECT_EQ(contents.values.value(QStringLiteral("prompter.instant")), QStringLiteral("true"));
    EXPECT_EQ(contents.stamp, platform::settingsfile::stampOf(path));
}

}  // namespace

// Where the file cannot be rewritten, Qt still never sees the value it
// would decode: the file stays as it was, with everything the user set, the
// log says the value stays in it, and the next write that works leaves it
// out.
TEST(Defaults, AFileThatCannotBeRewrittenIsReadWithoutTheValuesQtWouldDecode) {
    QStringList notMadeHere;
    for (const UnrewritableFile& unrewritable : unrewritableFiles) {
        SCOPED_TRACE(unrewritable.how);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
        const std::unique_ptr<Obstacle> obstacle = unrewritable.make(folder.path(), path, decodedValueFile);
        if (!obstacle) {
            notMadeHere.append(QLatin1String(unrewritable.how));
            continue;
        }
        ASSERT_EQ(fileText(path), QByteArray(decodedValueFile));
        const QStringList entries = entriesOf(folder.path());
        const auto temporary = platform::Places::privateTempBase();
        ASSERT_TRUE(temporary.ok());
        const QStringList temporaryEntries = entriesOf(temporary.value());
        const auto [contents, said] = readSaying(path);
        expectAllButTheDecodedValue(contents, path);
        EXPECT_EQ(fileText(path), QByteArray(decodedValueFile));
        EXPECT_EQ(entriesOf(folder.path()), entries);
        EXPECT_EQ(entriesOf(temporary.value()), temporaryEntries) << "no copy of the file is left";
        ASSERT_EQ(said.size(), 1);
        const QString expected = QStringLiteral("settings: left out 1 value of a kind Tavro never writes; ") + path +
                                 QStringLiteral(" keeps it until Tavro writes the file again, as it could not be "
                                                "rewritten (");
        EXPECT_TRUE(said.constFirst().startsWith(expected)) << said.constFirst().toStdString();

        {
            Defaults defaults(path);
            EXPECT_FALSE(defaults.contains(QStringLiteral("prompter.seven")));
            EXPECT_EQ(defaults.string(QStringLiteral("prompter.language")), QStringLiteral("tr-TR"));
            obstacle->lift();
            defaults.set(QStringLiteral("prompter.model"), QStringLiteral("opus"));
            ASSERT_TRUE(defaults.flush());
        }
        const QSettings written(path, QSettings::IniFormat);
        EXPECT_EQ(written.allKeys(),
                  (QStringList{QStringLiteral("prompter.instant"), QStringLiteral("prompter.language"),
                               QStringLiteral("prompter.model")}));
    }
    if (!notMadeHere.isEmpty()) {
        GTEST_SKIP() << "not made on this system: " << notMadeHere.join(QStringLiteral(", ")).toStdString();
    }
}

// A file that can be rewritten loses the value on disk too, where a link to
// it leads, and stays private and a link.
TEST(Defaults, AFileThatCanBeRewrittenLosesTheValuesQtWouldDecodeOnDisk) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("elsewhere/Tavro.conf"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
    ASSERT_TRUE(writeFile(target, decodedValueFile));
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    ASSERT_TRUE(QFile::link(target, path));

    const auto [contents, said] = readSaying(path);
    expectAllButTheDecodedValue(contents, path);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(fileText(target), QByteArray(decodedValueLeftOut));
    EXPECT_EQ(QFileInfo(target).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(entriesOf(folder.filePath(QStringLiteral("elsewhere"))), QStringList{QStringLiteral("Tavro.conf")});
    EXPECT_EQ(said, QStringList{QStringLiteral("settings: left out 1 value of a kind Tavro never writes, and took it "
                                               "out of ") +
                                path});
}

namespace {

// No private temporary folder can be made while this lives: the runtime
// folder is unset and the cache folder lies below a regular file, made in
// `folder`.
class NoPrivateTemporaryFolder {
public:
    explicit NoPrivateTemporaryFolder(const QString& folder)
        : runtime_(qgetenv("XDG_RUNTIME_DIR")), cache_(qgetenv("XDG_CACHE_HOME")) {
        writeFile(folder + QStringLiteral("/not a folder"), "x");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder + QStringLiteral("/not a folder/cache")));
    }
    ~NoPrivateTemporaryFolder() {
        qputenv("XDG_RUNTIME_DIR", runtime_);
        qputenv("XDG_CACHE_HOME", cache_);
    }
    NoPrivateTemporaryFolder(const NoPrivateTemporaryFolder&) = delete;
    NoPrivateTemporaryFolder& operator=(const NoPrivateTemporaryFolder&) = delete;

private:
    QByteArray runtime_;
    QByteArray cache_;
};

}  // namespace

namespace {

// A write never replaces a file whose values were not read, which would lose
// them: it reads the file again first and says why it cannot while it
// cannot, and the first write after the obstacle is lifted, with the file
// read, keeps every value.
void expectNotReplacedUntilRead(const QString& path, Obstacle& obstacle) {
    Defaults defaults(path);
    QSignalSpy failed(&defaults, &Defaults::saveFailed);
    EXPECT_FALSE(defaults.contains(QStringLiteral("prompter.language")));
    defaults.set(QStringLiteral("prompter.model"), QStringLiteral("opus"));
    EXPECT_FALSE(defaults.flush());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(defaults.saveProblem().contains(QStringLiteral("it could not be read: ")))
        << defaults.saveProblem().toStdString();

    obstacle.lift();
    defaults.set(QStringLiteral("prompter.focus"), true);
    ASSERT_TRUE(defaults.flush());
    EXPECT_EQ(defaults.string(QStringLiteral("prompter.language")), QStringLiteral("tr-TR"));
    const QSettings written(path, QSettings::IniFormat);
    EXPECT_EQ(written.allKeys(), (QStringList{QStringLiteral("prompter.focus"), QStringLiteral("prompter.instant"),
                                              QStringLiteral("prompter.language"), QStringLiteral("prompter.model")}));
}

}  // namespace

// Where the file can be neither rewritten nor copied to be read, none of its
// values are read, the log says why, and no write replaces it until it is
// read.
TEST(Defaults, AFileThatCanBeNeitherRewrittenNorCopiedIsNotReadNorReplaced) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    ASSERT_TRUE(writeFile(path, decodedValueFile));
    const NoPrivateTemporaryFolder noCopy(folder.path());
    auto readOnly = std::make_shared<std::optional<ReadOnlyFolder>>(std::in_place, folder.path());
    if (!(*readOnly)->holds()) {
        GTEST_SKIP() << "a read-only folder needs a bind mount here";
    }

    const auto [contents, said] = readSaying(path);
    EXPECT_FALSE(contents.readable());
    EXPECT_TRUE(contents.values.isEmpty());
    EXPECT_EQ(contents.stamp, platform::settingsfile::stampOf(path));
    EXPECT_EQ(fileText(path), QByteArray(decodedValueFile));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.constFirst().startsWith(QStringLiteral("settings: couldn't read ") + path +
                                             QStringLiteral(" without its 1 value of a kind Tavro never writes: it "
                                                            "could not be rewritten (")))
        << said.constFirst().toStdString();
    EXPECT_TRUE(said.constFirst().endsWith(QStringLiteral("none of its values were read")))
        << said.constFirst().toStdString();

    Obstacle obstacle([readOnly] { readOnly->reset(); });
    expectNotReplacedUntilRead(path, obstacle);
}

TEST(Defaults, AFileNoOneMayReadIsNotReplacedUntilItIsRead) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavro.conf"));
    ASSERT_TRUE(writeFile(path, decodedValueFile));
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    Obstacle obstacle([path] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); });
    const auto [contents, said] = readSaying(path);
    EXPECT_EQ(contents.unreadable, QStringLiteral("Permission denied"));
    EXPECT_EQ(said,
              QStringList{QStringLiteral("settings: couldn't read ") + path + QStringLiteral(": Permission denied")});
    expectNotReplacedUntilRead(path, obstacle);
}
