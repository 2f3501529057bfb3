/*
 * Builds small spreadsheet packages from hand-written XML and checks the text that Files::sheets,
 * Files::read and WorkbookText::pages get out of them. The free helpers write cells and rows, the
 * fixture lays the parts out in a folder and zips it, and the tests compare the resulting pages. A
 * page is a heading line with the sheet's name followed by a line for each row that has text. Some
 * tests alter the finished archive, with an encrypted part or a false size, to reach the paths
 * where a part is refused.
 */
#include "Cuewell/works/WorkbookText.h"
#include "Cuewell/works/Files.h"
#include "WorksFixture.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace worksfixture;

namespace {

// The relationship type is what marks an entry as a worksheet or a chart sheet, so a test can give
// a chart sheet the contents of a worksheet and see that the type decides.
const QByteArray worksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const QByteArray chartsheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet";

// Target and part are separate so that they can disagree: one is what the relationship claims, the
// other where the file really goes. Most values are given by position, so the order of the fields
// must stay.
struct Sheet {
    QByteArray name;
    QByteArray target;  // relationship target, relative to xl/ or absolute
    QByteArray type = worksheetType;
    QByteArray part;  // the part's path inside the package and its XML
    QByteArray xml;
};

// A cell of a worksheet row.
QByteArray cell(const QByteArray& reference, const QByteArray& value, const QByteArray& type = {}) {
    // Without a type the t attribute is left out, which makes the cell a number. With "s" the
    // value is a zero-based index into the shared strings: cell("A2", "3", "s") points at the
    // fourth item. Values go in unescaped, so they must already be valid XML text.
    const QByteArray kind = type.isEmpty() ? QByteArray() : " t=\"" + type + "\"";
    return "<c r=\"" + reference + "\"" + kind + "><v>" + value + "</v></c>";
}

QByteArray worksheet(const QList<QByteArray>& rows) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    int number = 0;
    for (const QByteArray& row : rows) {
        // Rows count from 1, as the references in the cells do.
        xml += "<row r=\"" + QByteArray::number(++number) + "\">" + row + "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

class WorkbookTextTest : public ::testing::Test {
protected:
    // Builds name.xlsx from its sheets and shared strings (the items of <sst>).
    QString workbook(const QString& name, const QList<Sheet>& sheets, const QByteArray& strings = {},
                     const QStringList& extraZipOptions = {}) {
        const QString source = freshFolder("book-" + name);
        QByteArray list;
        QByteArray relations;
        int index = 0;
        for (const Sheet& sheet : sheets) {
            // The running index gives both the sheetId and the relationship id, so the first sheet
            // is tied to its target by rId1. It follows the position in the list and not the
            // number in the part's file name.
            ++index;
            const QByteArray id = "rId" + QByteArray::number(index);
            list += "<sheet name=\"" + sheet.name + "\" sheetId=\"" + QByteArray::number(index) + "\" r:id=\"" + id +
                    "\"/>";
            relations +=
                "<Relationship Id=\"" + id + "\" Type=\"" + sheet.type + "\" Target=\"" + sheet.target + "\"/>";
            // A sheet without a part still gets its relationship, which then points at a file that
            // isn't in the package.
            if (!sheet.part.isEmpty()) {
                write(source + u'/' + QString::fromUtf8(sheet.part), sheet.xml);
            }
        }
        write(source + "/[Content_Types].xml", "<Types/>");
        write(source + "/xl/workbook.xml",
              "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>" +
                  list + "</sheets></workbook>");
        write(source + "/xl/_rels/workbook.xml.rels",
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + relations +
                  "</Relationships>");
        // With no strings the part is left out altogether, not written empty.
        if (!strings.isEmpty()) {
            write(source + "/xl/sharedStrings.xml",
                  "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + strings + "</sst>");
        }
        const QString path = work + u'/' + name;
        // Zipping "." puts the parts at the root of the archive, where a package needs them, and
        // not under the folder's own name.
        EXPECT_EQ(zip(source, QStringList{"-q", "-r", "-X", path, "."} + extraZipOptions), 0);
        return path;
    }

    // Gives a matching pair of target and part: number 2 yields the target worksheets/sheet2.xml,
    // relative to xl/, and the part xl/worksheets/sheet2.xml. Tests that need a mismatch change
    // the target afterwards.
    Sheet sheet(const QByteArray& name, int number, const QList<QByteArray>& rows) {
        const QByteArray file = "sheet" + QByteArray::number(number) + ".xml";
        return {name, "worksheets/" + file, worksheetType, "xl/worksheets/" + file, worksheet(rows)};
    }

    // Declared before the work folder, so the temporary home is already in place when freshFolder
    // runs.
    testsupport::TempHome home;
    QString work = freshFolder("work");
};

TEST_F(WorkbookTextTest, EachSheetBecomesAPageOfRowsWithCellsJoinedByBars) {
    // The text cells hold the indices 0 to 4 and are looked up in the shared strings; C2 has no
    // type, so its 120 is taken as written.
    const QString path = workbook(
        "Prices.xlsx",
        {sheet("Prices", 1,
               {cell("A1", "0", "s") + cell("B1", "1", "s") + cell("C1", "2", "s"),
                cell("A2", "3", "s") + cell("B2", "4", "s") + cell("C2", "120")})},
        "<si><t>Item</t></si><si><t>Unit</t></si><si><t>Price</t></si><si><t>Chair</t></si><si><t>pcs</t></si>");
    EXPECT_EQ(Files::sheets(path), QStringList({"Sheet Prices\nItem | Unit | Price\nChair | pcs | 120"}));
    EXPECT_EQ(Files::read(path),
              std::optional<QStringList>(QStringList{"Sheet Prices\nItem | Unit | Price\nChair | pcs | 120"}));
}

TEST_F(WorkbookTextTest, CellsAreReadAsTheirKindSays) {
    // Row 1 has no B1 and reads "a | c": cells are joined as they are stored, without filling gaps
    // from their references. In row 2 an empty B2 is stored and keeps its place between the bars.
    // Row 3, with empty cells only, and row 4, whose whole text is a bar, give no line.
    const QString path = workbook(
        "kinds.xlsx",
        {sheet("Kinds", 1,
               {cell("A1", "a", "str") + cell("C1", "c", "str"),
                cell("A2", "left", "str") + "<c r=\"B2\" s=\"3\"/>" + cell("C2", "right", "str"),
                "<c r=\"A3\" s=\"1\"/><c r=\"B3\" s=\"1\"/>", cell("A4", "|", "str"),
                cell("A5", "1", "b") + cell("B5", "#DIV/0!", "e") + cell("C5", "45292") + cell("D5", "3.50"),
                cell("A6", "7", "s") + cell("B6", "-1", "s") + cell("C6", "x", "s") + cell("D6", "+1", "s"),
                "<c r=\"A7\" t=\"inlineStr\"><is><t>inline </t><r><t>text</t></r></is></c>",
                "<c r=\"A8\" t=\"s\"><v>1</v></c>"})},
        "<si><t xml:space=\"preserve\"> </t></si>"
        "<si><r><rPr><b/></rPr><t>東京</t></r><rPh sb=\"0\" eb=\"2\"><t>トウキョウ</t></rPh><r><t>都</t></r></si>");
    // Booleans, errors and numbers come out as stored, so 45292 is not turned into a date and 3.50
    // keeps its zero. The indices 7, -1 and x match no shared string and leave empty cells, while
    // +1 counts as 1. That string joins its text runs and leaves out the phonetic reading in rPh.
    EXPECT_EQ(Files::sheets(path), QStringList({"Sheet Kinds\n"
                                                "a | c\n"
                                                "left |  | right\n"
                                                "1 | #DIV/0! | 45292 | 3.50\n"
                                                " |  |  | 東京都\n"
                                                "inline text\n"
                                                "東京都"}));
}

TEST_F(WorkbookTextTest, NamespacePrefixesDoNotMatterAndHiddenSheetsAreRead) {
    Sheet prefixed = sheet("Hidden", 1, {});
    // Only the XML is swapped; relationship and path stay as sheet() made them. The row and the
    // cell carry no r attribute either, so their text must be found without a reference.
    prefixed.xml = "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                   "<x:sheetData><x:row><x:c t=\"inlineStr\"><x:is><x:t>kept</x:t></x:is></x:c></x:row>"
                   "</x:sheetData></x:worksheet>";
    const QString path = workbook("prefixed.xlsx", {prefixed});
    EXPECT_EQ(Files::sheets(path), QStringList({"Sheet Hidden\nkept"}));
}

TEST_F(WorkbookTextTest, OnlyTheFirst5000RowsOfASheetAreRead) {
    QList<QByteArray> counted;
    for (int row = 1; row <= 6000; ++row) {
        counted << cell("A" + QByteArray::number(row), QByteArray::number(row));
    }
    QList<QByteArray> late;
    for (int row = 1; row <= 6000; ++row) {
        // Each of the first 5000 rows holds one empty cell and text starts at row 5001. Empty rows
        // count towards the limit, so nothing of this sheet is read and it gives no page.
        late << (row > 5000 ? cell("A" + QByteArray::number(row), "late", "str") : QByteArray("<c/>"));
    }
    const QString path = workbook("rows.xlsx", {sheet("Counted", 1, counted), sheet("Late", 2, late)});
    const QStringList pages = Files::sheets(path);
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages.first().split('\n');
    ASSERT_EQ(lines.size(), 5001);
    EXPECT_EQ(lines.at(1), "1");
    EXPECT_EQ(lines.last(), "5000");
}

TEST_F(WorkbookTextTest, AChartSheetGivesNoPageAndDoesNotRepeatAWorksheet) {
    // Shares the file name sheet1.xml with the Data worksheet and holds text in worksheet form.
    // Ignoring the type would bring up "never", and matching by file name alone would give Data
    // twice.
    Sheet chart{"Chart1", "chartsheets/sheet1.xml", chartsheetType, "xl/chartsheets/sheet1.xml",
                "<chartsheet><sheetData><row><c t=\"inlineStr\"><is><t>never</t></is></c></row></sheetData>"
                "</chartsheet>"};
    Sheet absolute = sheet("Second", 2, {cell("A1", "two", "str")});
    // A leading slash counts from the root of the package, not from xl/.
    absolute.target = "/xl/worksheets/sheet2.xml";
    Sheet parentTarget = sheet("Third", 3, {cell("A1", "three", "str")});
    // Climbs from xl/ to the root and comes back down, so it ends at the real part.
    parentTarget.target = "../xl/worksheets/sheet3.xml";
    Sheet escaping = sheet("Fifth", 5, {cell("A1", "five", "str")});
    // Climbs above the root of the package, so the sheet gives no page although its part exists at
    // xl/worksheets/sheet5.xml.
    escaping.target = "../../worksheets/sheet5.xml";
    Sheet noData{"Empty", "worksheets/sheet4.xml", worksheetType, "xl/worksheets/sheet4.xml", "<worksheet/>"};
    Sheet missing{"Gone", "worksheets/sheet9.xml", worksheetType, {}, {}};
    const QString path = workbook("charts.xlsx", {sheet("Data", 1, {cell("A1", "one", "str")}), chart, absolute,
                                                  parentTarget, escaping, noData, missing});
    EXPECT_EQ(Files::sheets(path), QStringList({"Sheet Data\none", "Sheet Second\ntwo", "Sheet Third\nthree"}));

    const QString onlyCharts = workbook("chartsonly.xlsx", {chart});
    // An empty list still says that the file is a workbook; nullopt is kept for kinds that aren't
    // read here.
    EXPECT_EQ(Files::read(onlyCharts), std::optional<QStringList>(QStringList()));
}

TEST_F(WorkbookTextTest, AnEncryptedPartIsSkippedWithoutWaitingForAPassword) {
    // Built without shared strings, so that the encrypted part added below is the only one of that
    // name.
    const QString path = workbook("locked.xlsx", {sheet("Mixed", 1, {cell("A1", "0", "s") + cell("B1", "42")})});
    const QString strings = freshFolder("strings");
    write(strings + "/xl/sharedStrings.xml", "<sst><si><t>secret</t></si></sst>");
    ASSERT_EQ(zip(strings, {"-q", "-P", "pass", path, "xl/sharedStrings.xml"}), 0);
    // Index 0 finds no string and leaves an empty cell, while the number in B1 doesn't need the
    // skipped part and is kept.
    EXPECT_EQ(Files::sheets(path), QStringList({"Sheet Mixed\n | 42"}));
}

TEST_F(WorkbookTextTest, AnOversizedPartIsRefusedBeforeItIsExtracted) {
    const QString path = workbook("Bomb.xlsx", {sheet("One", 1, {cell("A1", "0", "s")})},
                                  "<si><t>" + QByteArray(1000, 'a') + "</t></si>");
    // Changes only the size the archive states, to one byte over the limit. The real text is about
    // a thousand bytes, so the refusal must come from the stated size.
    claimSize(path, "xl/sharedStrings.xml", WorkbookText::partLimit + 1);
    const auto pages = WorkbookText::pages(path);
    ASSERT_FALSE(pages.ok());
    EXPECT_EQ(pages.error().message, "Bomb.xlsx can't be opened.");
    // pages() reports the error with its message; sheets() turns the same failure into an empty
    // list.
    EXPECT_EQ(Files::sheets(path), QStringList());
}

TEST_F(WorkbookTextTest, WhatIsNotAZipArchiveGivesNoPages) {
    write(work + "/encrypted.xlsx", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(512, '\0'));
    // The extension alone settles that this is a workbook, so unreadable contents and, below, a
    // file that doesn't exist both give an empty list and not nullopt.
    EXPECT_EQ(Files::read(work + "/encrypted.xlsx"), std::optional<QStringList>(QStringList()));
    EXPECT_EQ(Files::read(work + "/absent.xlsx"), std::optional<QStringList>(QStringList()));
}

TEST_F(WorkbookTextTest, TheKindComesFromTheExtensionInAnyCase) {
    const QString path = workbook("REPORT.XLSX", {sheet("S", 1, {cell("A1", "x", "str")})});
    EXPECT_EQ(Files::read(path), std::optional<QStringList>(QStringList{"Sheet S\nx"}));
    // The same bytes under another extension: a valid package named .xls is turned down, so the
    // contents are not consulted to find the kind.
    QFile::copy(path, work + "/old.xls");
    EXPECT_EQ(Files::read(work + "/old.xls"), std::nullopt);
    EXPECT_EQ(Files::read(work + "/notes.txt"), std::nullopt);
    // Decks are read by the talks, through the shell.
    QFile::copy(path, work + "/deck.pptx");
    EXPECT_EQ(Files::read(work + "/deck.pptx"), std::nullopt);
}

TEST_F(WorkbookTextTest, TheTemporaryFolderIsGoneAfterEveryRead) {
    const QString good = workbook("good.xlsx", {sheet("S", 1, {cell("A1", "x", "str")})});
    const QString bomb = workbook("bomb.xlsx", {sheet("S", 1, {cell("A1", "x", "str")})});
    claimSize(bomb, "xl/worksheets/sheet1.xml", WorkbookText::partLimit + 1);
    write(work + "/junk.xlsx", "junk");
    // Three ways out of a read: a success, a worksheet refused for its stated size, and a file
    // that is no archive. The folder is checked once after all of them, so a leftover from any one
    // shows up.
    for (const QString& path : {good, bomb, work + "/junk.xlsx"}) {
        (void)Files::sheets(path);
    }
    const QString runtime = home.file("runtime/Tavro");
    EXPECT_EQ(QDir(runtime).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

}  // namespace
