/*
 * Checks how TextFileReading turns bytes into text: which encoding it settles on, what it refuses
 * as binary, and how it treats a file that is cut at its size limit. The decoding and cutting
 * rules are tried on byte arrays from tables, and reading is tried on real files in fresh folders.
 * The last test joins the two rules, as its limit falls inside a character.
 */
#include "Cuewell/works/TextFileReading.h"
#include "WorksFixture.h"
#include "support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Takes unsigned values, so bytes above 0x7F need no cast where they are listed and zeros are kept
// like others.
QByteArray bytes(std::initializer_list<unsigned char> values) {
    QByteArray result;
    for (const unsigned char value : values) {
        result.append(static_cast<char>(value));
    }
    return result;
}

// One row of the decoding table. No text means the bytes are refused, which is different from the
// empty text that an empty file gives.
struct Decoding {
    const char* name;
    QByteArray bytes;
    std::optional<QString> text;
};

TEST(TextFileReading, EachEncodingDecodesAndBinaryGivesNothing) {
    const QString turkish = QString::fromUtf8("Toplantı ışığı");
    // The lengths are given because the UTF-32 marks hold zero bytes, at which a plain string
    // literal would end.
    QByteArray utf16le("\xFF\xFE", 2);
    QByteArray utf16be("\xFE\xFF", 2);
    QByteArray utf32le("\xFF\xFE\x00\x00", 4);
    QByteArray utf32be("\x00\x00\xFE\xFF", 4);
    // Each of these letters fits one UTF-16 unit, so UTF-32 is the same unit padded with two zero
    // bytes. "ş", U+015F, becomes 5F 01 in little-endian UTF-16, 01 5F in big-endian, and 5F 01 00
    // 00 in little-endian UTF-32.
    for (const QChar character : turkish) {
        const char16_t unit = character.unicode();
        utf16le.append(static_cast<char>(unit & 0xFF)).append(static_cast<char>(unit >> 8));
        utf16be.append(static_cast<char>(unit >> 8)).append(static_cast<char>(unit & 0xFF));
        utf32le.append(static_cast<char>(unit & 0xFF)).append(static_cast<char>(unit >> 8)).append(2, '\0');
        utf32be.append(2, '\0').append(static_cast<char>(unit >> 8)).append(static_cast<char>(unit & 0xFF));
    }
    // The little-endian UTF-32 mark begins with the UTF-16 one, so the two must be told apart by
    // the zeros after it. Bytes such as FD FE F0 are not valid UTF-8 and are read as Windows-1254.
    // Without a mark, a zero byte makes the contents binary.
    const std::vector<Decoding> cases{
        {"UTF-8", turkish.toUtf8(), turkish},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF", 3) + turkish.toUtf8(), turkish},
        {"UTF-16 little-endian", utf16le, turkish},
        {"UTF-16 big-endian", utf16be, turkish},
        {"UTF-32 little-endian", utf32le, turkish},
        {"UTF-32 big-endian", utf32be, turkish},
        {"Windows-1254", bytes({0xFD, 0xFE, 0xF0}), QString::fromUtf8("ışğ")},
        {"Windows-1254 among ASCII", QByteArray("Ba") + bytes({0xFE}) + QByteArray("kan"), QString::fromUtf8("Başkan")},
        {"empty", QByteArray(), QString()},
        {"binary", bytes({0x7F, 'E', 'L', 'F', 0x02, 0x01, 0x00, 0x00}), std::nullopt},
        {"UTF-8 holding a zero byte", QByteArray("text\0more", 9), std::nullopt},
        {"UTF-16 without a mark", QByteArray("a\0b\0", 4), std::nullopt},
        {"UTF-16 mark with a lone surrogate", QByteArray("\xFF\xFE\x00\xD8", 4), std::nullopt},
        {"UTF-32 mark cut short", QByteArray("\xFF\xFE\x00\x00\x41\x00", 6), std::nullopt},
        {"UTF-16 mark cut short", QByteArray("\xFE\xFF\x00\x41\x00", 5), std::nullopt},
    };
    for (const Decoding& decoding : cases) {
        SCOPED_TRACE(decoding.name);
        EXPECT_EQ(TextFileReading::decode(decoding.bytes), decoding.text);
    }
}

TEST(TextFileReading, AFileIsReadWholeAndAMissingOneGivesNothing) {
    testsupport::TempHome home;
    const QString path = worksfixture::freshFolder("notes") + "/notes.txt";
    QByteArray contents;
    // FE FD is "şı" in Windows-1254 and invalid in UTF-8, so each line depends on the fallback
    // encoding.
    for (int line = 0; line < 20'000; ++line) {
        contents += "Satir " + QByteArray::number(line) + " \xFE\xFD\n";
    }
    worksfixture::write(path, contents);
    const auto text = TextFileReading::read(path);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->startsWith(QString::fromUtf8("Satir 0 şı\n"))) << text->left(20).toStdString();
    EXPECT_EQ(text->count(u'\n'), 20'000);

    EXPECT_EQ(TextFileReading::read(QDir(path).filePath("../absent.txt")), std::nullopt);
}

TEST(TextFileReading, WhatIsCutOffEndsAtTheLastWholeCharacter) {
    // Each row gives the bytes as they were cut and the part that must remain; a mark at the front
    // stays. In UTF-16LE the pair 3D D8 is U+D83D, the first half of a surrogate pair, so it goes
    // although its two bytes are complete.
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray whole;
    } cases[] = {
        {"UTF-8, whole", "ab\xC3\xA7", "ab\xC3\xA7"},
        {"UTF-8, two of three bytes", "ab\xE2\x82", "ab"},
        {"UTF-8, one of four bytes", "ab\xF0", "ab"},
        {"UTF-8 with its mark, cut",
         "\xEF\xBB\xBF"
         "a\xC3",
         "\xEF\xBB\xBF"
         "a"},
        {"UTF-16LE, an odd byte", bytes({0xFF, 0xFE, 'a', 0, 'b'}), bytes({0xFF, 0xFE, 'a', 0})},
        {"UTF-16LE, a high surrogate alone", bytes({0xFF, 0xFE, 'a', 0, 0x3D, 0xD8}), bytes({0xFF, 0xFE, 'a', 0})},
        {"UTF-16BE, a high surrogate alone", bytes({0xFE, 0xFF, 0, 'a', 0xD8, 0x3D}), bytes({0xFE, 0xFF, 0, 'a'})},
        {"UTF-32LE, three of four bytes", bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0, 'b', 0, 0}),
         bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0})},
        {"Windows-1254 ending in a letter", "Ba\xFEkan", "Ba\xFEkan"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TextFileReading::wholeCharacters(each.bytes), each.whole) << each.name;
    }
}

TEST(TextFileReading, AFileLongerThanTheLimitGivesItsOpeningOnly) {
    testsupport::TempHome home;
    const QString path = worksfixture::freshFolder("long") + "/long.txt";
    // "ç" is two bytes: the limit falls in the middle of one.
    QByteArray contents(TextFileReading::readLimit - 1, 'a');
    // The first "ç" starts at the last byte inside the limit, and its second byte falls outside.
    contents += "\xC3\xA7\xC3\xA7 and more";
    worksfixture::write(path, contents);
    const auto text = TextFileReading::read(path);
    ASSERT_TRUE(text.has_value());
    // The half "ç" is dropped rather than decoded, which leaves one character less than the limit.
    EXPECT_EQ(text->size(), TextFileReading::readLimit - 1);
    EXPECT_TRUE(text->endsWith(u'a'));
    EXPECT_FALSE(text->contains(QChar::ReplacementCharacter));
}

}  // namespace
