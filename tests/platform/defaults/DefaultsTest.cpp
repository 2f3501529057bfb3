#include "Platform/defaults/Defaults.h"
#include "Platform/defaults/DecodedValues.h"
#include "Platform/places/Places.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>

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
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=8k") != 0) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    {
        Defaults defaults(folder.filePath(QStringLiteral("Tavro.conf")));
        QSignalSpy failed(&defaults, &Defaults::saveFailed);
        defaults.set(QStringLiteral("prompter.brief"), QString(64 * 1024, u'x'));
        defaults.set(QStringLiteral("prompter.briefs"), QStringList{QString(64 * 1024, u'y')});
        ASSERT_EQ(failed.count(), 1);
        EXPECT_TRUE(failed.constFirst().constFirst().toString().contains(QStringLiteral("couldn't save its settings")));
    }
    ::umount(mountPoint.constData());
}
