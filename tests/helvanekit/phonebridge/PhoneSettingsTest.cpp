// The phone command settings: the record, its file (byte for byte against
// golden files, and as Python's json module reads it), and the one-time
// move of the earlier version's user-defaults keys into the file.

#include "HelvaneKit/phonebridge/PhoneSettings.h"
#include "Platform/defaults/Defaults.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Checks the settings record from three sides: when it lets commands run, how it is saved and read
// as JSON, and how values kept in the defaults store are moved into that file. Each test works in
// its own temporary folder with its own defaults store. A migration reads the keys, writes the
// file and only then removes the keys, so the tests look at all three results together. Once a
// file exists it decides, and the keys are no longer consulted. The end date shared by the tests
// is 2026-01-31T09:05:07.250Z; its quarter second shows whether fractions survive.
const QDateTime settingsEnd = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);

// A file that can't be opened gives empty bytes, the same as an empty file. A missing golden file
// therefore shows up as a failed comparison, not as an error of its own.
QByteArray settingsBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder must already exist, since QFile doesn't create one. The bytes are on disk when the
// function returns, because the QFile is closed as it goes out of scope.
void putSettingsFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The macro must be defined by the build as a string literal, because QStringLiteral takes nothing
// else.
QByteArray golden(const QString& name) {
    return settingsBytes(QStringLiteral(TAVRO_PHONEBRIDGE_GOLDEN) + u'/' + name);
}

// The file as Python's json module reads it, written back with sorted keys.
QJsonObject readByPython(const QString& path) {
    QProcess python;
    // With -c, Python puts the first extra argument into sys.argv[1], so the path needs no quoting
    // inside the script.
    python.start("python3",
                 {"-c", "import json, sys; print(json.dumps(json.load(open(sys.argv[1])), sort_keys=True))", path});
    EXPECT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A period of whole seconds and a folder name with a space; with no end, the saved file has no
// commands_until key at all.
PhoneSettings withoutEnd() {
    return PhoneSettings{true, std::nullopt, 28800s, {"~/code", "/home/ada/work tree"}};
}

// The half second in the period and the fraction in the end make rounding to whole seconds
// visible.
PhoneSettings withEnd() {
    return PhoneSettings{true, settingsEnd, std::chrono::duration<double>(3600.5), {"~/code"}};
}

class PhoneSettingsTest : public ::testing::Test {
protected:
    QString file(const QString& name = "settings/phone.json") const { return dir.filePath(name); }
    // The keys are listed in a fixed order: commands, until, period, folders. Tests compare the
    // result with lists in that same order.
    QStringList legacyKeysLeft() const {
        QStringList left;
        for (const QString& key : {PhoneSettings::legacyKeys.commands, PhoneSettings::legacyKeys.until,
                                   PhoneSettings::legacyKeys.period, PhoneSettings::legacyKeys.folders}) {
            if (defaults.contains(key)) {
                left.append(key);
            }
        }
        return left;
    }

    QTemporaryDir dir;
    // Must stay below dir: its initialiser uses dir, and members are destroyed in reverse order,
    // so the store is gone before its folder is deleted.
    platform::Defaults defaults{dir.filePath("defaults.conf")};
};

TEST_F(PhoneSettingsTest, AFreshRecordHoldsTheDefaults) {
    const PhoneSettings settings;
    EXPECT_FALSE(settings.commandsEnabled);
    EXPECT_EQ(settings.commandsUntil, std::nullopt);
    EXPECT_EQ(settings.commandsPeriod, 28800s);
    EXPECT_TRUE(settings.folders.isEmpty());
    // The key names are spelled out here because the other tests use the constants and would still
    // pass if a name changed, while values stored under the former name would no longer be found.
    EXPECT_EQ(PhoneSettings::legacyKeys.commands, "helvane.iphone.commands");
    EXPECT_EQ(PhoneSettings::legacyKeys.until, "helvane.iphone.commandsUntil");
    EXPECT_EQ(PhoneSettings::legacyKeys.period, "helvane.iphone.commandsPeriod");
    EXPECT_EQ(PhoneSettings::legacyKeys.folders, "helvane.iphone.folders");
}

TEST_F(PhoneSettingsTest, CommandsAreActiveOnlyWhenOnAndBeforeTheirEnd) {
    PhoneSettings settings{true, settingsEnd, 28800s, {}};
    // The end itself is already too late: at settingsEnd commands are off, one second before it
    // they are on.
    EXPECT_FALSE(settings.commandsActive(settingsEnd));
    EXPECT_TRUE(settings.commandsActive(settingsEnd.addSecs(-1)));
    EXPECT_FALSE(settings.commandsActive(settingsEnd.addMSecs(1)));
    // Without an end, commands stay active however late it is.
    settings.commandsUntil.reset();
    EXPECT_TRUE(settings.commandsActive(settingsEnd.addYears(10)));
    // The flag is checked as well as the end: switched off, a record is inactive even with no end
    // set.
    settings.commandsEnabled = false;
    EXPECT_FALSE(settings.commandsActive(settingsEnd.addSecs(-1)));
}

TEST_F(PhoneSettingsTest, TheFileEqualsItsGoldenAndPythonReadsTheSameValues) {
    struct Case {
        const char* golden;
        PhoneSettings settings;
        QJsonObject values;
    };
    const Case cases[] = {
        {"phone-settings.json",
         withoutEnd(),
         {{"commands_enabled", true},
          {"commands_period", 28800},
          {"folders", QJsonArray{"~/code", "/home/ada/work tree"}}}},
        {"phone-settings-until.json",
         withEnd(),
         {{"commands_enabled", true},
          {"commands_period", 3600.5},
          {"commands_until", "2026-01-31T09:05:07.250Z"},
          {"folders", QJsonArray{"~/code"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        // Nothing has created the "settings" folder yet, so the first save has to make it. The
        // second round saves over the first round's file, which covers replacing as well as
        // creating.
        ASSERT_TRUE(c.settings.save(file()));
        EXPECT_EQ(settingsBytes(file()), golden(c.golden));
        // A second reader, independent of Qt, guards against a file that only the program's own
        // parser would accept.
        EXPECT_EQ(readByPython(file()), c.values);
        EXPECT_EQ(PhoneSettings::load(file()), c.settings);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &info), 0);
        // The mask drops the file type bits. The mode must be exactly 0600: readable and writable
        // by the owner, closed to everyone else.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    // Only the file is left: no temporary file of a save stays beside it.
    EXPECT_EQ(QDir(dir.filePath("settings")).entryList(QDir::Files | QDir::Hidden), QStringList{"phone.json"});
}

TEST_F(PhoneSettingsTest, ReadingTakesEitherKeyFormAndRefusesAnIncompleteFile) {
    struct Case {
        const char* name;
        QByteArray bytes;
        PhoneSettings expected;
    };
    const PhoneSettings defaultsRecord;
    // A record is taken whole or not at all. In the "no period" case the file says commands are
    // on, yet the expected record is the default one with commands off, so a damaged file can't
    // switch commands on. Only the end may be missing. In the first case the date has no fraction,
    // so 250 ms are taken off settingsEnd to give 09:05:07 exactly.
    const Case cases[] = {
        {"camel-case keys, an extra key, a date without fraction",
         R"({"commandsEnabled":true,"commandsPeriod":60,"commandsUntil":"2026-01-31T09:05:07Z","folders":[],"x":1})",
         PhoneSettings{true, settingsEnd.addMSecs(-250), 60s, {}}},
        {"no end time", R"({"commands_enabled":false,"commands_period":0,"folders":["a"]})",
         PhoneSettings{false, std::nullopt, 0s, {"a"}}},
        {"no folders key", R"({"commands_enabled":true,"commands_period":60})", defaultsRecord},
        {"no period", R"({"commands_enabled":true,"folders":[]})", defaultsRecord},
        {"a period as text", R"({"commands_enabled":true,"commands_period":"60","folders":[]})", defaultsRecord},
        {"a flag as a number", R"({"commands_enabled":1,"commands_period":60,"folders":[]})", defaultsRecord},
        {"a folder that is no text", R"({"commands_enabled":true,"commands_period":60,"folders":[1]})", defaultsRecord},
        {"an unreadable date",
         R"({"commands_enabled":true,"commands_period":60,"commands_until":"tomorrow","folders":[]})", defaultsRecord},
        {"no JSON", "{", defaultsRecord},
        {"an array", "[]", defaultsRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putSettingsFile(dir.filePath("read.json"), c.bytes);
        EXPECT_EQ(PhoneSettings::load(dir.filePath("read.json")), c.expected);
        // An unreadable file is left as it is.
        EXPECT_EQ(settingsBytes(dir.filePath("read.json")), c.bytes);
    }
    EXPECT_EQ(PhoneSettings::load(dir.filePath("missing.json")), defaultsRecord);
}

TEST_F(PhoneSettingsTest, AFailedSaveLeavesTheEarlierFile) {
    ASSERT_TRUE(withoutEnd().save(file()));
    // A plain file stands where the next save needs a folder, so that folder can't be created.
    putSettingsFile(dir.filePath("plain"), "a file, not a folder");
    EXPECT_FALSE(withEnd().save(dir.filePath("plain/phone.json")));
    // Without write permission on the folder no new file can be created in it, nor one renamed
    // into place.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("settings"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Root isn't bound by permission bits and the save would succeed, so the check is left out
    // there. The file then stays unchanged too, and the comparison below holds either way.
    if (::geteuid() != 0) {
        EXPECT_FALSE(withEnd().save(file()));
    }
    EXPECT_EQ(settingsBytes(file()), golden("phone-settings.json"));
    // Write permission is given back so that the temporary folder can be deleted with its
    // contents.
    QFile::setPermissions(dir.filePath("settings"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(PhoneSettingsTest, TheLegacyKeysMoveIntoTheFile) {
    struct Case {
        const char* name;
        QVariantMap keys;
        PhoneSettings expected;
    };
    const auto& k = PhoneSettings::legacyKeys;
    // The stored end is in seconds: 1769850307.25 becomes 1769850307250 ms, which is settingsEnd.
    // Zero or a negative number means no end. A missing period keeps 28800 s, but one that is no
    // number becomes 0 s. A single string counts as a list of one folder, while 42 or a list of
    // numbers gives no folders.
    const Case cases[] = {
        {"no keys", {}, PhoneSettings{}},
        {"every key",
         {{k.commands, "true"},
          {k.until, "1769850307.25"},
          {k.period, "3600.5"},
          {k.folders, QStringList{"~/a", "~/b"}}},
         PhoneSettings{true, settingsEnd, std::chrono::duration<double>(3600.5), {"~/a", "~/b"}}},
        {"until 0", {{k.commands, "true"}, {k.until, "0"}}, PhoneSettings{true, std::nullopt, 28800s, {}}},
        {"until negative", {{k.until, "-5"}}, PhoneSettings{}},
        {"period 0", {{k.period, "0"}}, PhoneSettings{false, std::nullopt, 0s, {}}},
        {"a period that is no number", {{k.period, "soon"}}, PhoneSettings{false, std::nullopt, 0s, {}}},
        {"the flag off", {{k.commands, "false"}}, PhoneSettings{}},
        {"one folder", {{k.folders, "~/code"}}, PhoneSettings{false, std::nullopt, 28800s, {"~/code"}}},
        {"folders that are not a list", {{k.folders, 42}}, PhoneSettings{}},
        {"folders that are not strings", {{k.folders, QVariantList{1, 2}}}, PhoneSettings{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.clear();
        // A file left by the round before would be read in place of the keys, and the migration
        // under test would not happen.
        QFile::remove(file());
        for (auto it = c.keys.begin(); it != c.keys.end(); ++it) {
            defaults.set(it.key(), it.value());
        }
        QStringList removed;
        // Connected only after the keys are set, so the list holds just the changes that
        // loadMigrating makes. It is disconnected within the same round because the lambda refers
        // to this round's list.
        const auto connection =
            QObject::connect(&defaults, &platform::Defaults::changed, [&](const QString& key) { removed.append(key); });
        EXPECT_EQ(PhoneSettings::loadMigrating(file(), defaults), c.expected);
        QObject::disconnect(connection);
        // Read again from disk: the file is written even in the "no keys" case, where it holds the
        // defaults.
        EXPECT_EQ(PhoneSettings::load(file()), c.expected);
        EXPECT_EQ(settingsBytes(file()), c.expected.encoded());
        EXPECT_TRUE(legacyKeysLeft().isEmpty());
        QStringList inOrder;
        for (const QString& key : {k.commands, k.until, k.period, k.folders}) {
            if (c.keys.contains(key)) {
                inOrder.append(key);
            }
        }
        // One signal for each key that was present, in a fixed order, and none for a key that
        // wasn't there.
        EXPECT_EQ(removed, inOrder);
    }
}

TEST_F(PhoneSettingsTest, AnUnwritableTargetKeepsTheLegacyKeys) {
    const auto& k = PhoneSettings::legacyKeys;
    defaults.set(k.commands, "true");
    defaults.set(k.period, "60");
    defaults.set(k.folders, QStringList{"~/a", "~/b"});
    putSettingsFile(dir.filePath("plain"), "a file, not a folder");
    const PhoneSettings expected{true, std::nullopt, 60s, {"~/a", "~/b"}};
    // The caller still gets the migrated values although they could not be saved. The keys stay,
    // since they are then the only stored copy and the next call needs them.
    EXPECT_EQ(PhoneSettings::loadMigrating(dir.filePath("plain/phone.json"), defaults), expected);
    EXPECT_EQ(legacyKeysLeft(), (QStringList{k.commands, k.period, k.folders}));
    // A later call with a writable target moves them.
    EXPECT_EQ(PhoneSettings::loadMigrating(file(), defaults), expected);
    EXPECT_TRUE(legacyKeysLeft().isEmpty());
}

TEST_F(PhoneSettingsTest, AnExistingFileWinsAndTheDefaultsAreLeftAlone) {
    const auto& k = PhoneSettings::legacyKeys;
    ASSERT_TRUE(withEnd().save(file()));
    defaults.set(k.commands, "false");
    defaults.set(k.period, "5");
    // The file's period of 3600.5 s is returned, not the 5 s in the defaults, and the unused keys
    // are not removed.
    EXPECT_EQ(PhoneSettings::loadMigrating(file(), defaults), withEnd());
    EXPECT_EQ(legacyKeysLeft(), (QStringList{k.commands, k.period}));
    // An unreadable file reads as the defaults and stays as it is.
    putSettingsFile(file(), "not json");
    // A broken file still counts as present. Falling back to the keys would give a period of 5 s
    // here; the expected record has the default 28800 s.
    EXPECT_EQ(PhoneSettings::loadMigrating(file(), defaults), PhoneSettings{});
    EXPECT_EQ(settingsBytes(file()), "not json");
    EXPECT_EQ(legacyKeysLeft(), (QStringList{k.commands, k.period}));
}

TEST_F(PhoneSettingsTest, ASecondCallReadsTheFileWrittenByTheFirst) {
    defaults.set(PhoneSettings::legacyKeys.commands, "true");
    const PhoneSettings first = PhoneSettings::loadMigrating(file(), defaults);
    EXPECT_TRUE(first.commandsEnabled);
    // A key set again after the migration has no effect and isn't cleared, because the file
    // written by the first call is now in force.
    defaults.set(PhoneSettings::legacyKeys.commands, "false");
    EXPECT_EQ(PhoneSettings::loadMigrating(file(), defaults), first);
    EXPECT_TRUE(defaults.contains(PhoneSettings::legacyKeys.commands));
}

}  // namespace
