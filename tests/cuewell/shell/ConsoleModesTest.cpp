// Which harness mode the environment asks for: console modes in their
// order and with their conditions, in-app modes in theirs.

#include "Cuewell/shell/ConsoleModes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QString write(const QTemporaryDir& folder, const QString& name, const QByteArray& contents) {
    const QString path = folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(contents);
    return path;
}

// A tenth of a second of silence as a 16-bit mono WAV file.
QByteArray silentWave() {
    const quint32 rate = 16'000;
    const QByteArray samples(int(rate / 10) * 2, '\0');
    QByteArray wave;
    const auto u32 = [&](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), 4);
    };
    const auto u16 = [&](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), 2);
    };
    wave.append("RIFF");
    u32(36 + samples.size());
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wave.append("data");
    u32(samples.size());
    wave.append(samples);
    return wave;
}

QProcessEnvironment with(const QList<std::pair<QString, QString>>& variables) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    return environment;
}

}  // namespace

TEST(ConsoleModes, TheFirstSetModeWhoseConditionHoldsTakesOver) {
    QTemporaryDir folder;
    const QString text = write(folder, "talk.txt", "Good morning, everyone.");
    const QString binary = write(folder, "talk.bin", QByteArray("\xff\xfe\x00\xc3\x28", 5));
    const QString wave = write(folder, "voice.wav", silentWave());

    EXPECT_EQ(ConsoleModes::console({}), std::nullopt);
    EXPECT_EQ(ConsoleModes::console(with({{"CUEWELL_HEAR", ""}, {"CUEWELL_SIGNIN", "1"}})), "CUEWELL_SIGNIN");
    EXPECT_EQ(ConsoleModes::console(with({{"CUEWELL_TESTCONNECT", ""}, {"CUEWELL_SIGNIN", "1"}})),
              "CUEWELL_TESTCONNECT");
    EXPECT_EQ(ConsoleModes::console(with({{"CUEWELL_TALK", text}})), "CUEWELL_TALK");
    // A file that is not UTF-8 text, or no file at all, is passed over.
    EXPECT_EQ(ConsoleModes::console(with({{"CUEWELL_TALK", binary}})), std::nullopt);
    EXPECT_EQ(ConsoleModes::console(with({{"CUEWELL_TALK", folder.filePath("gone.txt")}, {"CUEWELL_HEAR", "1"}})),
              "CUEWELL_HEAR");
    EXPECT_EQ(ConsoleModes::console(with({{"CUEWELL_SAY", wave}})), "CUEWELL_SAY");
    EXPECT_EQ(ConsoleModes::console(with({{"CUEWELL_SAY", text}})), std::nullopt);
}

TEST(ConsoleModes, InAppModesInTheirOrder) {
    EXPECT_EQ(ConsoleModes::inAppModes().size(), 20);
    EXPECT_EQ(ConsoleModes::inApp({}), std::nullopt);
    EXPECT_EQ(ConsoleModes::inApp(with({{"CUEWELL_TOUR", "1"}, {"CUEWELL_SNAPSHOT", "1"}})), "CUEWELL_SNAPSHOT");
    EXPECT_EQ(ConsoleModes::inApp(with({{"CUEWELL_UPDATE", ""}, {"CUEWELL_TOUR", "1"}})), "CUEWELL_UPDATE");
    // Console modes are not in-app modes.
    EXPECT_EQ(ConsoleModes::inApp(with({{"CUEWELL_HEAR", "1"}})), std::nullopt);
}
