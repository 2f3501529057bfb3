/*
 * Checks the search for files by name, from folding text to plain letters and splitting a request
 * into words up to ranking real files. Files::matching() puts paths that hold more of the words
 * first, then the newer ones, and caps the count. The folders of one search share a single
 * deadline, which the last test reaches with a clock that moves on at every reading.
 */
#include "Cuewell/works/NameSearch.h"
#include "Cuewell/works/Files.h"
#include "Platform/clock/ManualClock.h"
#include "WorksFixture.h"
#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace worksfixture;

namespace {

// A clock that moves on by a second each time it is read, so a search
// reaches its deadline part-way through its folders.
class HurriedClock : public platform::ManualClock {
public:
    HurriedClock() { platform::Clock::setShared(this); }
    ~HurriedClock() override { platform::Clock::setShared(nullptr); }
    // The count goes up before it is added, so the first reading is one second ahead of the manual
    // clock and the third is three. reads_ is mutable because this function is const.
    std::chrono::nanoseconds uptime() const override { return ManualClock::uptime() + std::chrono::seconds(++reads_); }

private:
    mutable int reads_ = 0;
};

QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) {
        names << QFileInfo(path).fileName();
    }
    return names;
}

TEST(NameSearch, FoldingTreatsTurkishLettersAccentsCaseAndPunctuationAlike) {
    const struct {
        QString text;
        QString plain;
    } cases[] = {
        {QString::fromUtf8("İŞĞÇÖÜ ışğçöü"), "isgcou isgcou"},
        {QString::fromUtf8("Çalışma'nın"), "calismanin"},
        {QString::fromUtf8("Ahmet’in_rapor-2024.pdf"), "ahmetin rapor 2024 pdf"},
        {QString::fromUtf8("Crème  brûlée"), "creme  brulee"},
        {" /a/b ", "  a b "},
        {"", ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Files::plain(each.text), each.plain) << each.text.toStdString();
    }
}

TEST(NameSearch, RequestWordsAreFoldedDistinctAndAtLeastThreeCharactersLong) {
    // "Q3" goes because it has two characters; "for" and "the" stay, as common words are not
    // filtered out.
    EXPECT_EQ(NameSearch::words(QString::fromUtf8("Q3 plan for the Çalışma'nın İstanbul teklifi")),
              QSet<QString>({"plan", "for", "the", "calismanin", "istanbul", "teklifi"}));
    EXPECT_EQ(NameSearch::words("plan PLAN Plan"), QSet<QString>({"plan"}));
    EXPECT_TRUE(NameSearch::words("a an to").isEmpty());
}

class NameSearchFolders : public ::testing::Test {
protected:
    void file(const QString& relative, qint64 seconds) {
        write(root + u'/' + relative);
        touch(root + u'/' + relative, seconds);
    }

    testsupport::TempHome home;
    QString root = freshFolder("docs");
};

TEST_F(NameSearchFolders, PathsHoldingMoreWordsComeFirstThenTheNewest) {
    file("SIRKET_Sozlesme.pdf", 100);
    file(QString::fromUtf8("Şirket sözleşmesi 2024.docx"), 50);
    file("Report.pdf", 300);
    file("Contracts/offer.txt", 200);
    file("other.pdf", 400);
    file("picture.png", 500);
    file("notes.md", 600);

    // The folded words are "sirket" and "sozlesmesi". The 2024 file holds both and leads although
    // it is the oldest; SIRKET_Sozlesme.pdf holds just the first, as "sozlesme" is shorter than
    // the word asked for. The rest hold neither and go by time: 400, 300, 200. notes.md is newer
    // than all of these and still absent, so this search takes fewer kinds than Files::kinds().
    EXPECT_EQ(fileNames(Files::matching(QString::fromUtf8("şirket sözleşmesi"), {root}, 10)),
              QStringList({QString::fromUtf8("Şirket sözleşmesi 2024.docx"), "SIRKET_Sozlesme.pdf", "other.pdf",
                           "Report.pdf", "offer.txt"}));
    // A word may match inside a longer one, as "port" in "Report", or in a folder's name, as
    // "contract" in "Contracts". Both paths hold one word, so the newer comes first.
    EXPECT_EQ(fileNames(Files::matching("port contract", {root}, 2)), QStringList({"Report.pdf", "offer.txt"}));
    // "an" is too short to count as a word, which leaves time alone to decide the order.
    EXPECT_EQ(fileNames(Files::matching("an", {root}, 3)), QStringList({"other.pdf", "Report.pdf", "offer.txt"}));
    EXPECT_EQ(fileNames(Files::matching("", {root, root + "/missing"}, 1)), QStringList({"other.pdf"}));
}

TEST_F(NameSearchFolders, TheDeadlineIsSharedByAllFolders) {
    for (int index = 0; index < 30; ++index) {
        file(QStringLiteral("first/%1.pdf").arg(index, 2, 10, QLatin1Char('0')), 100);
    }
    for (int index = 0; index < 5; ++index) {
        file(QStringLiteral("second/%1.pdf").arg(index), 900);
    }
    HurriedClock clock;
    // The files in "second" are newer and would lead the list if they were reached. Fewer than 30
    // results, all from "first", show that the time ran out within the first folder and that the
    // second was given no time of its own.
    const QStringList found = Files::matching("pdf", {root + "/first", root + "/second"}, 100);
    EXPECT_FALSE(found.isEmpty());
    EXPECT_LT(found.size(), 30);
    for (const QString& path : found) {
        EXPECT_TRUE(path.startsWith(root + "/first/")) << path.toStdString();
    }
}

}  // namespace
