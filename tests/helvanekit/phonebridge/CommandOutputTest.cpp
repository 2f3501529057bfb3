/*
 * Checks how a command's raw output bytes become text chunks of limited size. OutputChunker::split
 * decides where a run of bytes may be cut, and CommandOutputBuffer collects both output streams
 * under one shared cap and hands them out piece by piece. Bytes of an unfinished UTF-8 character
 * wait for a later append, until a take or split marked final lets them go.
 */
#include "HelvaneKit/phonebridge/CommandOutputBuffer.h"
#include "HelvaneKit/phonebridge/OutputChunker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(OutputChunker, NeverSplitsACharacter) {
    struct Case {
        QByteArray data;
        qsizetype max;
        bool final;
        QByteArray send;
        QByteArray rest;
    };
    // Three bytes long, so a cut can fall after its first or second byte.
    const QByteArray euro = "\xe2\x82\xac";
    // With "ab", the euro sign and "c", a limit of 4 falls inside the sign and the cut moves back
    // to 2; a limit of 5 just fits it. A limit below the first character's length sends nothing,
    // as with 1 for a two-byte character.
    const Case cases[] = {
        {"0123456789", 4, false, "0123", "456789"},
        {"\xc3\xa9", 1, false, "", "\xc3\xa9"},
        {"ab" + euro.left(2), 10, false, "ab", euro.left(2)},
        {"ab" + euro.left(2), 10, true, "ab" + euro.left(2), ""},
        {"ab" + euro, 10, false, "ab" + euro, ""},
        {"ab" + euro + "c", 4, false, "ab", euro + "c"},
        {"ab" + euro + "c", 5, false, "ab" + euro, "c"},
        {"\xf0\x9f\x98\x80", 10, false, "\xf0\x9f\x98\x80", ""},
        {"a\xf0\x9f\x98", 10, false, "a", "\xf0\x9f\x98"},
        // Bytes that are all continuations are no character: cut at the limit.
        {"\x80\x80\x80", 2, false, "\x80\x80", "\x80"},
        {"", 4, false, "", ""},
    };
    for (const Case& c : cases) {
        // Shown as hex on failure, since many cases are not valid text.
        EXPECT_EQ(OutputChunker::split(c.data, c.max, c.final), (OutputChunker::Split{c.send, c.rest}))
            << c.data.toHex().constData() << " max " << c.max;
    }
}

TEST(CommandOutputBuffer, HandsOutChunksOfAtMost8192BytesOutputFirst) {
    CommandOutputBuffer buffer(1'000'000);
    // 9000 bytes split into 8192 and 808. The error bytes wait until standard output is used up,
    // then share the second chunk, since 808 + 100 is still below the limit.
    buffer.append(QByteArray(9000, 'o'), false);
    buffer.append(QByteArray(100, 'e'), true);
    const auto first = buffer.take(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->standardOutput, QString(8192, u'o'));
    EXPECT_EQ(first->standardError, QString());
    const auto second = buffer.take(false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->standardOutput, QString(808, u'o'));
    EXPECT_EQ(second->standardError, QString(100, u'e'));
    EXPECT_EQ(buffer.take(true), std::nullopt);
    EXPECT_FALSE(buffer.truncated());
}

TEST(CommandOutputBuffer, HoldsAnUnfinishedCharacterUntilTheEnd) {
    CommandOutputBuffer buffer(100);
    buffer.append("caf\xc3", false);
    EXPECT_EQ(buffer.take(false), (CommandOutputBuffer::Chunk{QStringLiteral("caf"), {}}));
    EXPECT_EQ(buffer.take(false), std::nullopt) << "only half a character waits";
    buffer.append("\xa9!", false);
    EXPECT_EQ(buffer.take(false), (CommandOutputBuffer::Chunk{QStringLiteral("\u00e9!"), {}}));
    buffer.append("\xe2\x82", true);
    EXPECT_EQ(buffer.take(false), std::nullopt);
    // The end of the output sends what is left, as replacement characters.
    const auto last = buffer.take(true);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->standardOutput, QString());
    EXPECT_FALSE(last->standardError.isEmpty());
    // How many replacement characters the broken bytes become is left open; the check before it
    // makes sure there is at least one.
    EXPECT_EQ(last->standardError, QString(last->standardError.size(), QChar(0xfffd)));
    EXPECT_EQ(buffer.take(true), std::nullopt);
}

TEST(CommandOutputBuffer, CapsBothStreamsTogether) {
    CommandOutputBuffer buffer(10);
    buffer.append("12345678", false);
    EXPECT_FALSE(buffer.truncated());
    // Eight of the ten bytes are taken, so only "ab" still fits. The later "more" is dropped
    // whole.
    buffer.append("abcdefgh", true);
    EXPECT_TRUE(buffer.truncated());
    buffer.append("more", false);
    EXPECT_EQ(buffer.take(true), (CommandOutputBuffer::Chunk{QStringLiteral("12345678"), QStringLiteral("ab")}));
}

TEST(CommandOutputBuffer, ReadersAndTakerShareItSafely) {
    CommandOutputBuffer buffer(10'000'000);
    std::atomic<int> writing{2};
    const auto write = [&](bool standardError) {
        for (int i = 0; i < 2000; ++i) {
            // Whole characters in each append, so a replacement character in a chunk could only
            // come from a wrong cut or mixed-up appends.
            buffer.append("\xc3\xa9\xc3\xa9\xc3\xa9", standardError);
        }
        // Counted down after the last append, so zero means that both writers have added
        // everything.
        --writing;
    };
    std::thread out(write, false);
    std::thread err(write, true);
    // Needs no atomic, because only the main thread drains.
    qsizetype characters = 0;
    const auto drain = [&](bool final) {
        while (const auto chunk = buffer.take(final)) {
            EXPECT_FALSE(chunk->standardOutput.contains(QChar(0xfffd)));
            EXPECT_FALSE(chunk->standardError.contains(QChar(0xfffd)));
            EXPECT_LE(chunk->standardOutput.toUtf8().size() + chunk->standardError.toUtf8().size(), 8192);
            characters += chunk->standardOutput.size() + chunk->standardError.size();
        }
    };
    while (writing > 0) {
        drain(false);
    }
    out.join();
    err.join();
    // Picks up what was appended between the last drain in the loop and the moment the counter
    // reached zero.
    drain(true);
    // Two writers, 2000 appends, three characters each: 12,000, with none lost or doubled. That is
    // 24,000 bytes, far below the cap.
    EXPECT_EQ(characters, 2 * 2000 * 3);
}

}  // namespace
