// The deck's hidden list: which stored lines hide a row (47 h yes, 49 h no,
// malformed lines ignored, a time in the future counts), what a hide
// stores, and the real thing: the list written through the user defaults
// into an INI file in a temporary configuration folder and read back by a
// second list as the work bubble would, and a line written into that file
// by Python read back.

#include "HelvaneUI/activity/DeckHiddenList.h"

#include "Platform/defaults/Defaults.h"

#include "support/TempHome.h"

#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime listNow = QDateTime::fromSecsSinceEpoch(1'750'000'000, Qt::UTC);

QString entry(const char* id, qint64 hoursAgo) {
    return QString::fromLatin1(id) + u'|' + QString::number(listNow.toSecsSinceEpoch() - hoursAgo * 3600);
}

}  // namespace

TEST(DeckHiddenList, OnlyWellFormedLinesOfTheLastFortyEightHoursHide) {
    const QString stored = QStringList{entry("recent", 47), entry("expired", 49),     u"no bar here"_s,
                                       QString(),           u"two|bars|1750000000"_s, u"word|soon"_s,
                                       entry("later", -5),  entry("recent", 1),       u"frac|1749999999.5"_s}
                               .join(u'\n');
    EXPECT_EQ(DeckHiddenList::hidden(stored, listNow), (QSet<QString>{u"recent"_s, u"later"_s, u"frac"_s}))
        << "a time in the future counts; a listed twice id once";
    EXPECT_EQ(DeckHiddenList::hidden(QString(), listNow), QSet<QString>{});
}

TEST(DeckHiddenList, AHideKeepsTheLinesThatCountAndPutsTheIdLast) {
    const QString stored =
        QStringList{entry("recent", 47), entry("expired", 49), u"no bar here"_s, QString()}.join(u'\n');
    const QString after = DeckHiddenList::hiding(u"new"_s, stored, listNow);
    EXPECT_EQ(after, entry("recent", 47) + u'\n' + entry("new", 0)) << "exactly two lines, the survivor first";
    const QString again = DeckHiddenList::hiding(u"recent"_s, after, listNow.addSecs(10));
    EXPECT_EQ(again, entry("new", 0) + u"\nrecent|"_s + QString::number(listNow.toSecsSinceEpoch() + 10))
        << "re-hiding moves the id to the end with the new time";
    EXPECT_EQ(DeckHiddenList::hiding(u"x"_s, QString(), listNow.addMSecs(999)), entry("x", 0)) << "whole seconds";
    EXPECT_FALSE(DeckHiddenList::canHide(u"a|b"_s));
    EXPECT_FALSE(DeckHiddenList::canHide(u"a\nb"_s));
    EXPECT_FALSE(DeckHiddenList::canHide(QString()));
    EXPECT_TRUE(DeckHiddenList::canHide(u"watch-12"_s));
}

TEST(DeckHiddenList, WrittenIntoARealIniFileAndReadBackByASecondListAndFromPython) {
    const testsupport::TempHome home;
    const QString path = home.file(u".config/Tavro/Tavro.conf"_s);
    platform::Defaults deckDefaults(path);
    DeckHiddenList deck(deckDefaults);
    QSignalSpy changes(&deck, &DeckHiddenList::changed);
    deck.hide(u"watch-7"_s, listNow);
    EXPECT_EQ(changes.size(), 1);
    {
        platform::Defaults bubbleDefaults(path);
        const DeckHiddenList bubble(bubbleDefaults);
        EXPECT_EQ(bubble.hiddenAt(listNow.addSecs(60)), QSet<QString>{u"watch-7"_s});
    }
    // A line written into the file by another program.
    ASSERT_TRUE(deckDefaults.flush());
    const QString script = uR"(
import configparser, sys
path, line = sys.argv[1], sys.argv[2]
config = configparser.ConfigParser(interpolation=None)
config.optionxform = str
config.read(path)
config["General"]["helvane.deck.hidden"] = line
with open(path, "w") as out:
    config.write(out, space_around_delimiters=False)
)"_s;
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s, script, path, entry("from-python", 2)});
    ASSERT_TRUE(python.waitForFinished(20'000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    platform::Defaults reread(path);
    EXPECT_EQ(DeckHiddenList(reread).hiddenAt(listNow), QSet<QString>{u"from-python"_s});
}
