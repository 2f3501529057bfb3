/*
 * Turns the sheets of an XLSX workbook into plain text pages. WorkbookText::pages unpacks the few
 * parts it needs, and a Reading over them first collects the shared strings and the workbook's
 * relationships, then walks the sheets in workbook order. Each sheet's relationship id leads to
 * its worksheet part, whose rows and cells become lines. That order matters, because cells refer
 * to shared strings by position and sheets to parts by id. A sheet that leads nowhere or holds no
 * text is left out, and the others are still read.
 */
#include "Cuewell/works/WorkbookText.h"

#include "Cuewell/works/PackageParts.h"
#include "Cuewell/works/XmlWalk.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <memory>

namespace {

// What Reading loads has to be matched here. The last pattern goes together with the check in
// worksheetPart, so widening one calls for widening the other.
const QStringList& partPatterns() {
    static const QStringList patterns{
        QStringLiteral("xl/workbook.xml"),
        QStringLiteral("xl/_rels/*"),
        QStringLiteral("xl/sharedStrings.xml"),
        QStringLiteral("xl/worksheets/*.xml"),
    };
    return patterns;
}

QString workbookLocalName(const pugi::xml_node& node) {
    const QString name = QString::fromUtf8(node.name());
    // Cuts off a namespace prefix: "x:row" gives "row". Without a colon lastIndexOf gives -1, so
    // mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(u':') + 1);
}

// The element children of a node whose local name is wanted, in order.
std::vector<pugi::xml_node> children(const pugi::xml_node& node, const QString& wanted) {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element && workbookLocalName(child) == wanted) {
            found.push_back(child);
        }
    }
    return found;
}

pugi::xml_node firstChild(const pugi::xml_node& node, const QString& wanted) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element && workbookLocalName(child) == wanted) {
            return child;
        }
    }
    // An empty node has no children and converts to false, so callers can go on with it: a missing
    // sheetData simply yields no rows.
    return {};
}

// All the text inside a node, at any depth.
QString stringValue(const pugi::xml_node& node) {
    QString text;
    XmlWalk::texts(node, [&text](const char* value) { text += QString::fromUtf8(value); });
    return text;
}

// Formatted runs read as one string; phonetic guides are left out.
QString richText(const pugi::xml_node& element) {
    if (workbookLocalName(element) == u"t") {
        return stringValue(element);
    }
    QString text;
    XmlWalk::below(
        element,
        [&text](const pugi::xml_node& child) {
            // Loose text between elements, such as indentation, is not part of the string; only
            // what stands inside a "t" counts.
            if (child.type() != pugi::node_element) {
                return XmlWalk::Step::over;
            }
            const QString name = workbookLocalName(child);
            if (name == u"t") {
                text += stringValue(child);
                return XmlWalk::Step::over;
            }
            // A phonetic guide holds "t" elements of its own, so it has to be passed over whole or
            // its reading would be mixed into the text. Formatted runs are entered: "Net " and
            // "price" in two runs give "Net price".
            return name == u"rPh" ? XmlWalk::Step::over : XmlWalk::Step::into;
        },
        [](const pugi::xml_node&) {});
    return text;
}

QString attribute(const pugi::xml_node& element, const char* name) {
    // A missing attribute reads as an empty string, just like one that is present but empty.
    return QString::fromUtf8(element.attribute(name).value());
}

// A whole decimal number with an optional sign, nothing else.
std::optional<qint64> wholeNumber(const QString& text) {
    // Eighteen digits at most stay below the qint64 limit of about 9.2 × 10^18, so the conversion
    // below cannot overflow.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.toLongLong();
}

// One pass over an unpacked workbook. It refers to the parts without owning them, so they must
// outlive it, and pages() is meant to run once, since it appends to shared_.
class Reading {
public:
    explicit Reading(const PackageParts& parts) : parts_(parts) {}

    QStringList pages() {
        const auto strings = loaded(QStringLiteral("xl/sharedStrings.xml"));
        for (const pugi::xml_node& item : children(strings->document_element(), QStringLiteral("si"))) {
            // Every item is appended, even one without text, because cells name strings by
            // position and a skipped item would shift all later ones.
            shared_.append(richText(item));
        }
        readRelationships();

        QStringList pages;
        const auto workbook = loaded(QStringLiteral("xl/workbook.xml"));
        const pugi::xml_node sheets = firstChild(workbook->document_element(), QStringLiteral("sheets"));
        for (const pugi::xml_node& sheet : children(sheets, QStringLiteral("sheet"))) {
            const QString page = sheetPage(sheet);
            if (!page.isEmpty()) {
                pages.append(page);
            }
        }
        return pages;
    }

private:
    struct Relationship {
        QString target;
        QString type;
    };

    // The nodes are handles into the document, so the caller must hold the returned pointer for as
    // long as it uses them.
    std::unique_ptr<pugi::xml_document> loaded(const QString& part) const { return parts_.xml(part); }

    void readRelationships() {
        const auto relations = loaded(QStringLiteral("xl/_rels/workbook.xml.rels"));
        for (const pugi::xml_node& item : children(relations->document_element(), QStringLiteral("Relationship"))) {
            const QString id = attribute(item, "Id");
            if (item.attribute("Target")) {
                relationships_.insert(id, {attribute(item, "Target"), attribute(item, "Type")});
            } else {
                // The last entry for an id decides: one without a target also takes away an
                // earlier entry with the same id.
                relationships_.remove(id);
            }
        }
    }

    // The worksheet part a relationship leads to, inside the package; none
    // for anything that is not a worksheet (a chart sheet, a dialog sheet).
    static std::optional<QString> worksheetPart(const Relationship& relationship) {
        if (!relationship.type.endsWith(QLatin1String("/worksheet"))) {
            return std::nullopt;
        }
        // Targets are relative to the workbook part, or absolute from the
        // package root when they begin with "/".
        const QString target = relationship.target;
        // Both "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" become
        // "xl/worksheets/sheet1.xml". Cleaning comes before the match so that ".." steps are
        // resolved first and a target that leaves the worksheets folder fails it.
        const QString part = QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target);
        static const QRegularExpression worksheet(QStringLiteral("^xl/worksheets/[^/]+\\.xml$"));
        if (!worksheet.match(part).hasMatch()) {
            return std::nullopt;
        }
        return part;
    }

    QString sheetPage(const pugi::xml_node& sheet) const {
        QString id;
        for (const pugi::xml_attribute& item : sheet.attributes()) {
            // The prefix is free to vary, so only the ending is compared. The sheet's own
            // "sheetId" has no colon and does not match.
            if (QString::fromUtf8(item.name()).endsWith(QLatin1String(":id"))) {
                id = QString::fromUtf8(item.value());
                break;
            }
        }
        const auto relationship = relationships_.constFind(id);
        // The check for an empty id is needed because a relationship without an Id attribute is
        // stored under the empty string, which a sheet without an id would otherwise find.
        if (id.isEmpty() || relationship == relationships_.cend()) {
            return {};
        }
        const auto part = worksheetPart(*relationship);
        if (!part) {
            return {};
        }
        const auto document = loaded(*part);
        const pugi::xml_node data = firstChild(document->document_element(), QStringLiteral("sheetData"));
        // Three empty cells join to " |  | ", which holds nothing to read; such rows are dropped.
        static const QRegularExpression onlyBlanksAndBars(QStringLiteral("^[ |]*$"));
        QStringList rows;
        int seen = 0;
        for (const pugi::xml_node& row : children(data, QStringLiteral("row"))) {
            // Blank rows count as well, so the limit bounds the work done and not just the lines
            // kept. The 5,001st row element ends the sheet.
            if (++seen > WorkbookText::rowLimit) {
                break;
            }
            QStringList cells;
            for (const pugi::xml_node& cell : children(row, QStringLiteral("c"))) {
                cells.append(cellText(cell));
            }
            const QString line = cells.join(QStringLiteral(" | "));
            if (!onlyBlanksAndBars.match(line).hasMatch()) {
                rows.append(line);
            }
        }
        if (rows.isEmpty()) {
            return {};
        }
        return QStringLiteral("Sheet ") + attribute(sheet, "name") + u'\n' + rows.join(u'\n');
    }

    // Gives the text a cell stores. Formulas and number formats are not consulted: a formula cell
    // gives its saved result, and a date gives its bare serial number.
    QString cellText(const pugi::xml_node& cell) const {
        const QString kind = attribute(cell, "t");
        if (kind == u"inlineStr") {
            QString text;
            for (const pugi::xml_node& inlineString : children(cell, QStringLiteral("is"))) {
                text += richText(inlineString);
            }
            return text;
        }
        const pugi::xml_node value = firstChild(cell, QStringLiteral("v"));
        const QString valueText = value ? stringValue(value) : QString();
        if (kind == u"s") {
            const auto index = wholeNumber(valueText);
            // The value is a position counted from 0, so "2" means the third shared string.
            // Anything that is not a whole number within the list leaves the cell empty.
            return index && *index >= 0 && *index < shared_.size() ? shared_.at(*index) : QString();
        }
        return valueText;
    }

    const PackageParts& parts_;
    QStringList shared_;
    QHash<QString, Relationship> relationships_;
};

}  // namespace

platform::Result<QStringList> WorkbookText::pages(const QString& workbook) {
    const QString refusal = QFileInfo(workbook).fileName() + QStringLiteral(" can't be opened.");
    const auto parts =
        PackageParts::unpack(workbook, partPatterns(), QStringLiteral("sheet-"), {partLimit, partsLimit, toolTime});
    if (!parts.ok()) {
        // What is not a zip archive (an encrypted workbook, say) has no pages.
        if (const auto* kind = std::get_if<PackageParts::Refusal>(&parts.error());
            kind != nullptr && *kind == PackageParts::Refusal::notAnArchive) {
            return QStringList();
        }
        // Every error other than notAnArchive ends here, with the file's name but not its folder
        // in the sentence.
        return platform::fail(refusal);
    }
    return Reading(parts.value()).pages();
}
