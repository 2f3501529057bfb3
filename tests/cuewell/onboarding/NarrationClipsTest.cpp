// The narration the build speaks from the narration script: the eight clips
// and their index, the lines the tour's pictures and the introduction rely
// on, word times that fall on the sound, and the same files from the same
// script.

#include "BuiltNarration.h"
#include "Cuewell/onboarding/NarrationPart.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/audio/SoundFile.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

const QStringList clipNames = {"hello", "answers", "reading", "explain", "screen", "presentation", "yours", "talk"};
const QStringList tourClips = {"answers", "reading", "explain", "screen", "presentation", "yours"};

bool hasWordBeginning(const NarrationPiece& piece, const QString& prefix) {
    return std::any_of(piece.words.begin(), piece.words.end(),
                       [&](const NarrationWord& word) { return word.text.startsWith(prefix); });
}

std::vector<float> samplesOf(const QString& name, double* rate) {
    platform::SoundFile file(QDir(TAVRO_VOICE_FOLDER).filePath(name + ".flac"));
    std::vector<float> samples;
    *rate = file.sampleRate();
    while (file.isOpen() && !file.atEnd()) {
        const auto piece = file.read(65536);
        if (!piece || piece->frameCount() == 0) {
            break;
        }
        samples.insert(samples.end(), piece->samples().begin(), piece->samples().end());
    }
    return samples;
}

double rms(const std::vector<float>& samples, double rate, double from, double to) {
    const size_t begin = std::min(samples.size(), size_t(std::max(0.0, from) * rate));
    const size_t end = std::min(samples.size(), size_t(std::max(0.0, to) * rate));
    double sum = 0;
    for (size_t i = begin; i < end; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return end > begin ? std::sqrt(sum / double(end - begin)) : 0;
}

// The environment of a user for whom the sound client has never run: a home
// of its own without the client's runtime link, no runtime folder, no
// server named and none started for it; none when its client settings
// cannot be written.
std::optional<QProcessEnvironment> freshSoundClientEnvironment(const QString& home) {
    const QString config = QDir(home).filePath(QStringLiteral("client.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write("autospawn = no\n") < 0) {
        return std::nullopt;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_COOKIE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), home);
    environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config);
    return environment;
}

// What differs between two narration indexes, clip by clip and word by word.
QStringList indexDifferences(const QMap<QString, NarrationPart>& built, const QMap<QString, NarrationPart>& made) {
    QStringList differences;
    QStringList names = built.keys() + made.keys();
    names.removeDuplicates();
    for (const QString& name : names) {
        if (!built.contains(name) || !made.contains(name)) {
            differences.append(
                QStringLiteral("%1: only in the %2 index").arg(name, built.contains(name) ? "built" : "made"));
            continue;
        }
        const NarrationPart& one = built[name];
        const NarrationPart& other = made[name];
        if (one.length != other.length) {
            differences.append(
                QStringLiteral("%1: %2 s long, made again %3 s").arg(name).arg(one.length).arg(other.length));
        }
        if (one.rows != other.rows || one.who != other.who || one.words.size() != other.words.size()) {
            differences.append(QStringLiteral("%1: other lines or words").arg(name));
            continue;
        }
        for (qsizetype w = 0; w < one.words.size(); ++w) {
            const NarrationWord& word = one.words[w];
            const NarrationWord& again = other.words[w];
            if (!(word == again)) {
                differences.append(QStringLiteral("%1: word %2 \"%3\" %4-%5 s, made again \"%6\" %7-%8 s")
                                       .arg(name, QString::number(w), word.text, QString::number(word.from),
                                            QString::number(word.to), again.text, QString::number(again.from),
                                            QString::number(again.to)));
            }
        }
    }
    return differences;
}

}  // namespace

TEST(NarrationClips, TheBuildMakesEightMonoClipsWhoseWordsAreInOrderWithinTheirLength) {
    const QMap<QString, NarrationPart> index = builtNarration();
    ASSERT_EQ(index.keys(), [] {
        QStringList sorted = clipNames;
        sorted.sort();
        return sorted;
    }());
    for (const QString& name : clipNames) {
        SCOPED_TRACE(name.toStdString());
        const NarrationPart& part = index[name];
        platform::SoundFile file(QDir(TAVRO_VOICE_FOLDER).filePath(name + ".flac"));
        ASSERT_TRUE(file.isOpen());
        EXPECT_EQ(file.channels(), 1);
        EXPECT_EQ(file.sampleRate(), 22050);
        EXPECT_NEAR(part.length, double(file.frames()) / 22050, 0.001);

        int counted = 0;
        for (const int row : part.rows) {
            EXPECT_GT(row, 0);
            counted += row;
        }
        EXPECT_EQ(counted, part.words.size());
        ASSERT_TRUE(part.who.has_value());
        EXPECT_EQ(part.who->size(), part.rows.size());
        double previous = 0;
        for (const NarrationWord& word : part.words) {
            SCOPED_TRACE(word.text.toStdString());
            EXPECT_LE(previous, word.from);
            EXPECT_LE(word.from, word.to);
            EXPECT_LE(word.to, part.length);
            previous = word.from;
        }
    }
}

TEST(NarrationClips, TheLinesThePicturesReadSayWhatTheyLookFor) {
    const QMap<QString, NarrationPart> index = builtNarration();
    for (const QString& name : tourClips) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(index[name].pieces().isEmpty());
    }
    const auto answers = index["answers"].pieces();
    ASSERT_GT(answers.size(), 5);
    for (const char* prefix : {"$49", "$245", "14"}) {
        EXPECT_TRUE(hasWordBeginning(answers[5], prefix)) << prefix;
    }
    const auto screen = index["screen"].pieces();
    ASSERT_GT(screen.size(), 2);
    EXPECT_TRUE(hasWordBeginning(screen[0], "I"));
    EXPECT_TRUE(hasWordBeginning(screen[1], "catch"));
    const auto presentation = index["presentation"].pieces();
    ASSERT_GT(presentation.size(), 1);
    EXPECT_GE(presentation[1].words.size(), 20);
    const auto yours = index["yours"].pieces();
    ASSERT_GT(yours.size(), 1);
    EXPECT_TRUE(hasWordBeginning(yours[0], "put"));
    EXPECT_TRUE(hasWordBeginning(yours[0], "top"));
    EXPECT_TRUE(yours[1].text().contains("share a window, not the whole screen"));
    // The lines the explain and reading pictures show are there too.
    EXPECT_GT(index["explain"].pieces().size(), 5);
    EXPECT_GT(index["reading"].pieces().size(), 5);
    EXPECT_EQ(index["explain"].pieces()[3].who, "N");
}

TEST(NarrationClips, NoLineSaysWhatIsUntrueOnLinux) {
    // No camera notch, no menu bar, no Mac, and a shared whole screen shows
    // the strip.
    const QRegularExpression untrue(
        R"(\bnotch|menu bar|\bMac\b|\bhid(e|den|ing)\b|invisible|can(not|'t) see|won't see|never see)",
        QRegularExpression::CaseInsensitiveOption);
    const QMap<QString, NarrationPart> index = builtNarration();
    for (auto part = index.begin(); part != index.end(); ++part) {
        for (const NarrationPiece& piece : part->pieces()) {
            EXPECT_FALSE(untrue.match(piece.text()).hasMatch())
                << part.key().toStdString() << ": " << piece.text().toStdString();
        }
    }
}

TEST(NarrationClips, TheGreetingsRowsFitTheIntroductionsRowAtFullSize) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    QFont bold(Fonts::family());
    bold.setPixelSize(28);
    bold.setWeight(QFont::Bold);
    const QFontMetricsF metrics(bold);
    // The introduction's content is 540 points wide, less its margins; its
    // words stand 7 points apart.
    constexpr double room = 480;
    const auto rows = builtNarration()["hello"].lines();
    ASSERT_FALSE(rows.isEmpty());
    for (const auto& row : rows) {
        double width = 7.0 * double(std::max<qsizetype>(row.size() - 1, 0));
        QStringList texts;
        for (const NarrationWord& word : row) {
            width += metrics.horizontalAdvance(word.text);
            texts.append(word.text);
        }
        EXPECT_LE(width, room) << texts.join(' ').toStdString();
    }
}

TEST(NarrationClips, EveryWordIsHeardInsideItsTimesAndThePausesBetweenLinesAreQuiet) {
    const QMap<QString, NarrationPart> index = builtNarration();
    for (const QString& name : clipNames) {
        SCOPED_TRACE(name.toStdString());
        double rate = 0;
        const std::vector<float> samples = samplesOf(name, &rate);
        ASSERT_GT(rate, 0);
        const NarrationPart& part = index[name];
        for (const NarrationWord& word : part.words) {
            EXPECT_GT(rms(samples, rate, word.from, word.to), 0.02) << word.text.toStdString();
        }
        const auto lines = part.lines();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const double quietFrom = lines[i - 1].last().to + 0.02;
            const double quietTo = lines[i].first().from - 0.02;
            ASSERT_GT(quietTo, quietFrom);
            EXPECT_LT(rms(samples, rate, quietFrom, quietTo), 0.005) << "before line " << i;
        }
    }
}

TEST(NarrationClips, TheSameScriptGivesTheSameFiles) {
    // Run again in the test's own session, and where the sound client runs
    // for the first time: a new home, no runtime folder and no server named,
    // so it draws random names for a runtime folder of its own (inside the
    // temporary folder) and finds no server to start.
    struct Place {
        const char* where;
        bool freshSoundClient;
    };
    const Place places[] = {{"in the test's session", false}, {"where the sound client runs for the first time", true}};
    QStringList files{QStringLiteral("voice.json")};
    for (const QString& name : clipNames) {
        files.append(name + ".flac");
    }
    for (const Place& place : places) {
        SCOPED_TRACE(place.where);
        QTemporaryDir again;
        QTemporaryDir home;
        ASSERT_TRUE(again.isValid() && home.isValid());
        QProcess tool;
        if (place.freshSoundClient) {
            const std::optional<QProcessEnvironment> environment = freshSoundClientEnvironment(home.path());
            ASSERT_TRUE(environment.has_value());
            tool.setProcessEnvironment(*environment);
        }
        tool.start(TAVRO_MAKE_VOICE, {TAVRO_NARRATION_SCRIPT, again.path()});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            QFile built(QDir(TAVRO_VOICE_FOLDER).filePath(file));
            QFile made(QDir(again.path()).filePath(file));
            ASSERT_TRUE(built.open(QIODevice::ReadOnly) && made.open(QIODevice::ReadOnly));
            const QByteArray builtBytes = built.readAll();
            const QByteArray madeBytes = made.readAll();
            EXPECT_TRUE(builtBytes == madeBytes)
                << "made again, it differs"
                << (file == "voice.json" ? ":\n" + indexDifferences(narration::decodeIndex(builtBytes),
                                                                    narration::decodeIndex(madeBytes))
                                                       .join('\n')
                                                       .toStdString()
                                         : std::string());
        }
    }
}

TEST(NarrationClips, TheToolTouchesNoSoundServer) {
    // A builder's session as it stands before any sound client ran in it: a
    // runtime folder and a home of its own, and no server to find. The
    // clips only go to files, so nothing of a sound client appears in
    // either folder.
    QTemporaryDir made;
    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir settings;
    ASSERT_TRUE(made.isValid() && home.isValid() && runtime.isValid() && settings.isValid());
    std::optional<QProcessEnvironment> environment = freshSoundClientEnvironment(settings.path());
    ASSERT_TRUE(environment.has_value());
    environment->insert(QStringLiteral("HOME"), home.path());
    environment->insert(QStringLiteral("TMPDIR"), home.path());
    environment->insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess tool;
    tool.setProcessEnvironment(*environment);
    tool.start(TAVRO_MAKE_VOICE, {TAVRO_NARRATION_SCRIPT, made.path()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(QDir(made.path()).filePath("voice.json")));
    const auto entries = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    EXPECT_EQ(entries(runtime.path()), QStringList()) << "the runtime folder stays empty";
    EXPECT_EQ(entries(home.path()), QStringList()) << "the home stays empty";
}

namespace {

// The tool run on a script into a folder: its exit status and what it said.
struct ToolRun {
    int status = -1;
    QString said;
};

ToolRun makeVoice(const QString& script, const QString& folder) {
    QProcess tool;
    tool.start(TAVRO_MAKE_VOICE, {script, folder});
    if (!tool.waitForFinished(60000)) {
        return {};
    }
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardError())};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A build on a disk that fills up fails with why, and the clip and the
// index of the build before stay whole: with no room at all, the clip
// fails; with room for a clip made anew (its file gone) and none for the
// index, the index does.
TEST(NarrationClips, AFullDiskFailsTheBuildStepAndKeepsTheFilesBefore) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString script = folder.filePath(QStringLiteral("script.txt"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("voice N en-us 160 50\n[hello]\nN: Hi, I'm Tavro.\n");
    }
    const QString voice = folder.filePath(QStringLiteral("voice"));
    ASSERT_TRUE(QDir().mkpath(voice));
    testsupport::FullDisk disk(voice, 1024 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    const ToolRun first = makeVoice(script, voice);
    ASSERT_EQ(first.status, 0) << first.said.toStdString();
    const QString index = QDir(voice).filePath(QStringLiteral("voice.json"));
    const QString clip = QDir(voice).filePath(QStringLiteral("hello.flac"));
    const QByteArray indexBefore = contents(index);
    const QByteArray clipBefore = contents(clip);
    ASSERT_TRUE(indexBefore.contains("\"hello\"")) << indexBefore.constData();
    ASSERT_FALSE(clipBefore.isEmpty());

    // The build fails with why, and leaves the files as they were.
    const auto failsKeepingTheFiles = [&](const QString& why) {
        const ToolRun run = makeVoice(script, voice);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.said, QStringLiteral("make-voice: ") + why + u'\n');
        EXPECT_EQ(contents(clip), clipBefore);
        EXPECT_EQ(contents(index), indexBefore);
        EXPECT_EQ(disk.entries(), (QStringList{QStringLiteral("hello.flac"), QStringLiteral("voice.json")}));
    };
    ASSERT_TRUE(disk.fill());
    failsKeepingTheFiles(QStringLiteral("cannot write the clip hello"));

    disk.empty();
    ASSERT_TRUE(QFile::remove(clip));
    ASSERT_TRUE(disk.fill((clipBefore.size() + 4095) / 4096 * 4096));
    failsKeepingTheFiles(QStringLiteral("cannot write voice.json: No space left on device"));

    disk.empty();
    const ToolRun again = makeVoice(script, voice);
    EXPECT_EQ(again.status, 0) << again.said.toStdString();
    EXPECT_EQ(contents(clip), clipBefore);
    EXPECT_EQ(contents(index), indexBefore);
}
