/*
 * Tests the library of files that a call can draw on, from reading to prompt. Documents arrive as
 * lists of pages, pages are cut into passages with running ids, and search ranks those passages by
 * their tokens. The second constructor argument is a limit in characters: up to it the prompt
 * holds the full texts, above it only excerpts. The tests go through these steps in turn, with
 * texts built to land exactly on or just past each limit.
 */
#include "HelvaneKit/following/CallLibrary.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using Document = CallLibrary::Document;

// The page is empty for a passage that has no page number to show.
QList<std::optional<int>> pagesOf(const CallLibrary& library) {
    QList<std::optional<int>> pages;
    for (const CallLibrary::Passage& passage : library.passages()) {
        pages.append(passage.page);
    }
    return pages;
}

QList<int> idsOf(const QList<CallLibrary::Passage>& passages) {
    QList<int> ids;
    for (const CallLibrary::Passage& passage : passages) {
        ids.append(passage.id);
    }
    return ids;
}

QList<qsizetype> lengthsOf(const QStringList& chunks) {
    QList<qsizetype> lengths;
    for (const QString& chunk : chunks) {
        lengths.append(chunk.size());
    }
    return lengths;
}

// A document is dropped only when its pages hold no characters at all. Blank.txt stays, and its 5
// characters of white space count beside the 13 of notes.txt, but it yields no passage, so
// notes.txt gets id 0.
TEST(CallLibrary, KeepsDocumentsWithCharacters) {
    const CallLibrary library(
        {Document{"empty.txt", {"", ""}}, Document{"blank.txt", {"  \n\n "}}, Document{"notes.txt", {"Budget review"}}},
        1000);
    ASSERT_EQ(library.documents().size(), 2);
    EXPECT_EQ(library.documents()[0].name, "blank.txt");
    EXPECT_EQ(library.characters(), 5 + 13);
    ASSERT_EQ(library.passages().size(), 1);
    EXPECT_EQ(library.passages()[0].file, "notes.txt");
    EXPECT_EQ(library.passages()[0].id, 0);
    EXPECT_FALSE(library.promptText().contains("empty.txt"));
    EXPECT_TRUE(library.promptText().contains("### blank.txt"));
}

// The blank second page gives no passage but still uses up its number, so the third page stays
// page 3. Ids run on across documents without gaps.
TEST(CallLibrary, PageNumbersMatchTheDocument) {
    const CallLibrary library({Document{"one.txt", {"Alpha text"}}, Document{"deck.pdf", {"First", " ", "Third"}}}, 0);
    EXPECT_EQ(pagesOf(library), (QList<std::optional<int>>{std::nullopt, 1, 3}));
    EXPECT_EQ(library.passages()[0].heading(), "one.txt");
    EXPECT_EQ(library.passages()[2].heading(), QString::fromUtf16(u"deck.pdf \u00B7 page 3"));
    EXPECT_EQ(idsOf(library.passages()), (QList<int>{0, 1, 2}));
    EXPECT_EQ(library.lengths().size(), 3);
}

TEST(CallLibrary, ChunksKeepShortPagesWhole) {
    // With its line break this is 450 + 1 + 449 = 900 characters, exactly the size, so it stays
    // whole once the outer white space is trimmed.
    const QString lines = QString(450, u'a') + "\n" + QString(449, u'b');
    EXPECT_EQ(CallLibrary::chunks("  " + lines + "\n ", 900), QStringList{lines});
    // One character more makes 901, and the text is split at the line break, which belongs to
    // neither chunk.
    const QString longer = QString(450, u'a') + "\n" + QString(450, u'b');
    EXPECT_EQ(lengthsOf(CallLibrary::chunks(longer, 900)), (QList<qsizetype>{450, 450}));
    EXPECT_EQ(CallLibrary::chunks(" \n\t ", 900), QStringList{});
    // Without any line break or sentence end the text is cut hard at the size: 900, 900 and the
    // remaining 200. The joining case below gives 500 + 1 + 300 = 801; another 1 + 200 would make
    // 1002, so the last line starts its own chunk, and the blank lines vanish.
    EXPECT_EQ(lengthsOf(CallLibrary::chunks(QString(2000, u'x'), 900)), (QList<qsizetype>{900, 900, 200}));
    // short lines are joined with line breaks up to the size
    EXPECT_EQ(
        CallLibrary::chunks(QString(500, u'a') + "\n\n  \n" + QString(300, u'b') + "\n" + QString(200, u'c'), 900),
        (QStringList{QString(500, u'a') + "\n" + QString(300, u'b'), QString(200, u'c')}));
}

// Both texts are longer than 900, since a shorter one would not be split at all.
TEST(CallLibrary, ChunksEndSentencesOnlyAfterFortyCharacters) {
    // The first full stop follows only 39 characters and is passed over. The second one ends the
    // sentence, so the first chunk has 39 + 1 + 40 + 1 = 81 characters and the 900 z fill the
    // second.
    const QString early = QString(39, u'x') + "." + QString(40, u'y') + "." + QString(900, u'z');
    const QStringList earlyChunks = CallLibrary::chunks(early, 900);
    ASSERT_EQ(earlyChunks.size(), 2);
    EXPECT_EQ(earlyChunks[0], QString(39, u'x') + "." + QString(40, u'y') + ".");
    // One more character before the full stop is enough to end the sentence there.
    const QString late = QString(40, u'x') + "." + QString(900, u'z');
    EXPECT_EQ(CallLibrary::chunks(late, 900).value(0), QString(40, u'x') + ".");
}

TEST(CallLibrary, ChunksCountCharactersNotCodeUnits) {
    // Each e with its combining accent is one character but two code units, so 900 of them take
    // 1800 units and still fit.
    const QString accented = QString::fromUtf16(u"e\u0301").repeated(900);
    EXPECT_EQ(CallLibrary::chunks(accented, 900).size(), 1);
    // A line over the size is cut between characters, never inside one.
    const QStringList cut = CallLibrary::chunks(accented + QString::fromUtf16(u"e\u0301"), 900);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_EQ(cut[0], accented);
    EXPECT_EQ(cut[1], QString::fromUtf16(u"e\u0301"));
}

TEST(CallLibrary, Tokens) {
    struct Case {
        QString text;
        QStringList tokens;
    };
    // The table shows the rules together: letters are lowered and lose their marks, words are cut
    // to six letters, and common words and single letters are dropped while a single digit stays.
    // A separator inside a plain number disappears, so 2,500 becomes 2500, but v1.2 falls apart
    // into v1 and 2.
    const Case cases[] = {
        {QString::fromUtf16(u"\u0130stanbul'da 2,500 ki\u015Fi."), {"istanb", "2500", "kisi"}},
        {"a", {}},
        {"7", {"7"}},
        {"3.5 percent", {"35", "percen"}},
        {"Presentation presented", {"presen", "presen"}},
        {QString::fromUtf16(u"\u00D6ZEL \u015Eirket DIŞ"), {"ozel", "sirket", "dis"}},
        {"the and of you", {}},
        {"v1.2 end.", {"v1", "2", "end"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CallLibrary::tokens(c.text), c.tokens) << c.text.toStdString();
    }
}

TEST(CallLibrary, SearchCutsWeakMatchesAndKeepsPassageOrderOnTies) {
    // One rare word against a word found in most passages: the common one
    // scores under 0.35 of the best and is cut.
    QList<Document> many = {Document{"p0.txt", {"zephyr"}}};
    for (int i = 1; i < 10; ++i) {
        many.append(Document{QStringLiteral("p%1.txt").arg(i), {"common"}});
    }
    // The word zephyr stands in one passage of ten and common in the other nine, so the latter
    // says little about a passage.
    const CallLibrary mostly(many, 0);
    EXPECT_EQ(idsOf(mostly.search("zephyr common", 10)), QList<int>{0});

    // With the common word in two of six passages it scores well above
    // 0.35 of the best: both come back, equal scores in passage order.
    QList<Document> few = {Document{"p0.txt", {"zephyr"}}, Document{"p1.txt", {"common"}},
                           Document{"p2.txt", {"other"}},  Document{"p3.txt", {"common"}},
                           Document{"p4.txt", {"other"}},  Document{"p5.txt", {"other"}}};
    const CallLibrary some(few, 0);
    EXPECT_EQ(idsOf(some.search("zephyr common", 10)), (QList<int>{0, 1, 3}));
    // The limit applies after ranking, so of the tied passages 1 and 3 the earlier one is kept.
    EXPECT_EQ(idsOf(some.search("zephyr common", 2)), (QList<int>{0, 1}));
    // The third argument lists passage ids to leave out.
    EXPECT_EQ(idsOf(some.search("common", 10, {1})), QList<int>{3});
    EXPECT_EQ(some.search("zephyr common", 0), QList<CallLibrary::Passage>{});
    EXPECT_EQ(some.search("zephyr common", 10, {0, 1, 2, 3, 4, 5}), QList<CallLibrary::Passage>{});
    // None of these words survives as a token, so there is nothing to search for.
    EXPECT_EQ(some.search("the and a b", 10), QList<CallLibrary::Passage>{});
    EXPECT_EQ(some.search("", 10), QList<CallLibrary::Passage>{});
}

TEST(CallLibrary, SearchScoresByBM25) {
    // Three one-word passages and one of two words: N = 4, lengths 1 1 1 2
    // (file names of one letter are no tokens), average 1.25.
    const CallLibrary library(
        {Document{"a", {"alpha"}}, Document{"b", {"beta"}}, Document{"c", {"beta"}}, Document{"d", {"alpha alpha"}}},
        0);
    // (1 + 1 + 1 + 2) / 4 = 1.25, which a double holds exactly.
    EXPECT_EQ(library.avgLength(), 1.25);
    // Counts passages, not occurrences: alpha appears three times but in two passages.
    EXPECT_EQ(library.df().value("alpha"), 2);
    // the repeated word in the longer passage outweighs the single one
    EXPECT_EQ(idsOf(library.search("alpha", 5)), (QList<int>{3, 0}));
    // words of the file name count as terms of its passages
    const CallLibrary named({Document{"budget.xlsx", {"numbers"}}, Document{"x", {"words"}}}, 0);
    // The word stands only in the file name, not in the text.
    EXPECT_EQ(idsOf(named.search("budget", 5)), QList<int>{0});
}

TEST(CallLibrary, SummaryAndSize) {
    EXPECT_EQ(CallLibrary({}, 10).summary(), "");
    // The limit is inclusive: 5 characters with a limit of 5 count as read, 6 do not.
    EXPECT_EQ(CallLibrary({Document{"a.txt", {"12345"}}}, 5).summary(), "All read");
    EXPECT_EQ(CallLibrary({Document{"a.txt", {"123456"}}}, 5).summary(), "Searched as the call goes");
    // The expected number goes through the same default locale, so the test does not depend on how
    // digits are grouped.
    EXPECT_EQ((Document{"a.txt", {QString(12345, u'x')}}).size(), QLocale().toString(12345) + " characters");
    EXPECT_EQ((Document{"a.txt", {}}).size(), "0 characters");
    EXPECT_EQ((Document{"a.pdf", {"a", "b", "c"}}).size(), "3 pages");
}

TEST(CallLibrary, PromptTextWhenTheFilesFit) {
    const CallLibrary library({Document{"notes.txt", {"Hello"}}, Document{"deck.pdf", {"One", "Two"}}}, 100);
    // The 11 characters fit the limit of 100. Page marks appear only for the document of several
    // pages, and a blank line parts the documents.
    EXPECT_EQ(library.promptText(), "### notes.txt\nHello\n\n### deck.pdf\n[page 1]\nOne\n[page 2]\nTwo");
    EXPECT_EQ(CallLibrary({}, 100).promptText(), "");
}

TEST(CallLibrary, PromptTextWhenTheFilesDoNotFit) {
    const QString body = QString(700, u'x');
    // Three times 700 is 2100 characters, over the limit of 1000, so each file is shown by an
    // excerpt.
    const CallLibrary three({Document{"a.txt", {body}}, Document{"b.txt", {body}}, Document{"c.txt", {body}}}, 1000);
    const QString text = three.promptText();
    const QString preamble = text.left(text.indexOf("### "));
    // Pins the length of the introduction before the first file heading, so a change to its
    // wording has to be made here too.
    EXPECT_EQ(preamble.size(), 252);
    EXPECT_TRUE(preamble.endsWith("\n\n"));
    EXPECT_TRUE(preamble.contains("FROM THE FILES"));
    // Of the 700 characters 600 are shown, then a mark for the cut; the heading still gives the
    // full size.
    EXPECT_TRUE(text.contains("### a.txt (" + QLocale().toString(700) + " characters)\n" + QString(600, u'x') +
                              QString::fromUtf16(u"\n[\u2026]\n\n### b.txt")));

    const CallLibrary one({Document{"big.txt", {QString(5000, u'y')}}}, 4000);
    EXPECT_TRUE(one.promptText().endsWith(QString(600, u'y') + QString::fromUtf16(u"\n[\u2026]")));
    // 110000 characters exceed the limit of 100000. With this larger limit the excerpt grows to
    // 4000 characters, all from the first page and without a page mark.
    const CallLibrary large({Document{"big.pdf", {QString(90000, u'z'), QString(20000, u'w')}}}, 100000);
    EXPECT_TRUE(large.promptText().endsWith("(2 pages)\n" + QString(4000, u'z') + QString::fromUtf16(u"\n[\u2026]")));
}

}  // namespace
