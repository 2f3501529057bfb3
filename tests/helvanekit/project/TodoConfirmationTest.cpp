// Which open to-do a short chat message of the user marks done.

#include "HelvaneKit/project/TodoConfirmation.h"
#include "HelvaneKit/text/Graphemes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Open = QList<TodoConfirmation::OpenTodo>;

// The first string of each pair is the id that a match returns, the second is the text that a
// message has to name.
const Open milkAndBread{{QStringLiteral("milk"), QStringLiteral("Buy milk")},
                        {QStringLiteral("bread"), QStringLiteral("Buy bread")}};

// "buy milk", a space and a thumbs-up as often as it takes, then " is done":
// `size` characters, each thumbs-up two code units.
QString confirmationOfLength(qsizetype size) {
    QString message = QStringLiteral("buy milk");
    const QString closing = QStringLiteral(" is done");
    // Each pass adds two characters, and the closing has eight. For 200 the loop runs 92 times: 8
    // + 184 + 8 = 200.
    while (Graphemes::count(message) + closing.size() + 2 <= size) {
        message += QStringLiteral(" 👍");
    }
    // An odd size is left one short by the loop. For 201 the message stands at 200, and the
    // exclamation mark makes up the last character.
    if (Graphemes::count(message) + closing.size() < size) {
        message.prepend(u'!');
    }
    return message + closing;
}

}  // namespace

TEST(TodoConfirmation, MessagesAndTheOneToDoTheyMarkDone) {
    // Here "asked" is the id of the to-do the user was just asked about, and "id" is the expected
    // answer, where none means that nothing is marked.
    struct Row {
        const char* message;
        Open open;
        std::optional<QString> asked;
        std::optional<QString> id;
    };
    const std::optional<QString> milk = QStringLiteral("milk");
    const std::optional<QString> none;
    // The last word, a day, may be left out: "süt al bitti" finds this to-do just as the full "Süt
    // al yarın tamamlandı" does.
    const Open sut{{QStringLiteral("sut"), QStringLiteral("Süt al yarın")}};
    // Alike but for case under two ids, so a message naming them is ambiguous and marks neither.
    const Open twoMilks{{QStringLiteral("one"), QStringLiteral("buy milk")},
                        {QStringLiteral("two"), QStringLiteral("Buy milk")}};
    // One id listed twice, with texts that differ in case, spacing and punctuation. Both match,
    // but they agree on the id, so it is no ambiguity.
    const Open milkTwice{{QStringLiteral("milk"), QStringLiteral("Buy milk")},
                         {QStringLiteral("milk"), QStringLiteral("buy  milk!")}};
    // Unlike the day in the Turkish to-do, "tomorrow 5pm" cannot be left out: "call mom is done"
    // finds nothing.
    const Open mom{{QStringLiteral("mom"), QStringLiteral("call mom tomorrow 5pm")}};
    const Open mark{{QStringLiteral("mark"), QStringLiteral("Mark")}};
    const Open wordless{{QStringLiteral("dots"), QStringLiteral("…")}};
    // A bare phrase needs an asked id that is still open, hence "gone" gives none. A message that
    // names something else is not taken as an answer about the asked to-do, as "süt al bitti"
    // shows. Question marks and line breaks rule a message out, and "Done: buy milk" needs its
    // colon. The ü written as u with a combining mark matches the single letter.
    const std::vector<Row> rows{
        {"Done!", milkAndBread, milk, milk},
        {"done", milkAndBread, none, none},
        {"done", milkAndBread, QStringLiteral("gone"), none},
        {"That’s done", milkAndBread, milk, milk},
        {"IT IS DONE.", milkAndBread, milk, milk},
        {"süt al bitti", milkAndBread, milk, none},
        {"yaptım", milkAndBread, QStringLiteral("bread"), QStringLiteral("bread")},
        {"done?", milkAndBread, milk, none},
        {"buy milk is done?", milkAndBread, none, none},
        {"buy milk\nis done", milkAndBread, none, none},
        {"", milkAndBread, milk, none},
        {"!!!", milkAndBread, milk, none},
        // A bare phrase confirms only what was asked, never a named to-do.
        {"finished", milkAndBread, none, none},
        {"Done: buy milk", milkAndBread, none, milk},
        {"done buy milk", milkAndBread, none, none},
        {"Completed: Buy bread", milkAndBread, none, QStringLiteral("bread")},
        {"buy milk is done", milkAndBread, none, milk},
        {"Buy milk completed", milkAndBread, none, milk},
        {"buy milk is done", twoMilks, none, none},
        {"buy milk is done", milkTwice, none, milk},
        {"Mark buy milk as done", milkAndBread, none, milk},
        {"mark buy bread done", milkAndBread, none, QStringLiteral("bread")},
        {"süt al bitti", sut, none, QStringLiteral("sut")},
        {"su\u0308t al bitti", sut, none, QStringLiteral("sut")},
        {"Süt al yarın tamamlandı", sut, none, QStringLiteral("sut")},
        {"call mom is done", mom, none, none},
        {"call mom tomorrow 5pm is done", mom, none, QStringLiteral("mom")},
        // "mark done" gives "mark" by " done" and an empty candidate by the
        // mark form, which a to-do of no letters or numbers reads as.
        {"mark done", mark, none, QStringLiteral("mark")},
        {"mark done", wordless, none, QStringLiteral("dots")},
        {"buy eggs is done", milkAndBread, none, none},
    };
    // The literals hold UTF-8, so reading them as Latin-1 would break the Turkish letters. EXPECT
    // lets the remaining rows run after a failure.
    for (const Row& row : rows) {
        EXPECT_EQ(TodoConfirmation::match(QString::fromUtf8(row.message), row.open, row.asked), row.id) << row.message;
    }
}

TEST(TodoConfirmation, MessagesLongerThanTwoHundredCharactersMarkNothing) {
    const QString exactly = confirmationOfLength(200);
    ASSERT_EQ(Graphemes::count(exactly), 200);
    // The 92 thumbs-up take two code units each, so the message has 292 of them. A limit on code
    // units would refuse it.
    ASSERT_GT(exactly.size(), 200) << "counted in characters, not code units";
    // The thumbs-up do not count as words, so "Buy milk" is still recognised.
    EXPECT_EQ(TodoConfirmation::match(exactly, milkAndBread, std::nullopt), QStringLiteral("milk"));

    const QString longer = confirmationOfLength(201);
    ASSERT_EQ(Graphemes::count(longer), 201);
    EXPECT_EQ(TodoConfirmation::match(longer, milkAndBread, std::nullopt), std::nullopt);
    // The to-do's text is exactly what the message names, which leaves the length of 206
    // characters as the reason for the refusal.
    EXPECT_EQ(TodoConfirmation::match(QString(201, u'x') + QStringLiteral(" done"),
                                      {{QStringLiteral("x"), QString(201, u'x')}}, std::nullopt),
              std::nullopt);
}

TEST(TodoConfirmation, TheBarePhrasesAreTwentyFive) {
    // Pins the size of the list, so adding or removing a phrase has to be matched here.
    EXPECT_EQ(TodoConfirmation::bare().size(), 25);
    EXPECT_TRUE(TodoConfirmation::bare().contains(QStringLiteral("bunu yaptım")));
}
