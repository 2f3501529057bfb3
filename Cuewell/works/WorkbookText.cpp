#include "Cuewell/works/WorkbookText.h"

#include "Cuewell/works/FileStart.h"
#include "Cuewell/works/FolderWalk.h"
#include "Cuewell/works/SystemTool.h"
#include "Cuewell/works/XmlWalk.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <memory>

namespace {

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
            if (child.type() != pugi::node_element) {
                return XmlWalk::Step::over;
            }
            const QString name = workbookLocalName(child);
            if (name == u"t") {
                text += stringValue(child);
                return XmlWalk::Step::over;
            }
            return name == u"rPh" ? XmlWalk::Step::over : XmlWalk::Step::into;
        },
        [](const pugi::xml_node&) {});
    return text;
}

QString attribute(const pugi::xml_node& element, const char* name) {
    return QString::fromUtf8(element.attribute(name).value());
}

// A whole decimal number with an optional sign, nothing else.
std::optional<qint64> wholeNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.toLongLong();
}

class Reading {
public:
    explicit Reading(QString folder) : folder_(std::move(folder)) {}

    QStringList pages() {
        const auto strings = loaded(QStringLiteral("xl/sharedStrings.xml"));
        for (const pugi::xml_node& item : children(strings->document_element(), QStringLiteral("si"))) {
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

    // A part that is missing or not well-formed reads as a document without
    // a root element. The parser never loads a DTD or an external entity.
    // A part is opened only as a regular file of the folder, never through
    // a link the archive made, and read up to the size the listing allowed.
    std::unique_ptr<pugi::xml_document> loaded(const QString& part) const {
        auto document = std::make_unique<pugi::xml_document>();
        const std::optional<FileStart> start = FileStart::readInside(folder_, part, WorkbookText::partLimit);
        if (!start || start->cut) {
            return document;
        }
        const QByteArray& bytes = start->bytes;
        if (!document->load_buffer(bytes.constData(), size_t(bytes.size()),
                                   pugi::parse_default | pugi::parse_ws_pcdata)) {
            document->reset();
        }
        return document;
    }

    void readRelationships() {
        const auto relations = loaded(QStringLiteral("xl/_rels/workbook.xml.rels"));
        for (const pugi::xml_node& item : children(relations->document_element(), QStringLiteral("Relationship"))) {
            const QString id = attribute(item, "Id");
            if (item.attribute("Target")) {
                relationships_.insert(id, {attribute(item, "Target"), attribute(item, "Type")});
            } else {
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
            if (QString::fromUtf8(item.name()).endsWith(QLatin1String(":id"))) {
                id = QString::fromUtf8(item.value());
                break;
            }
        }
        const auto relationship = relationships_.constFind(id);
        if (id.isEmpty() || relationship == relationships_.cend()) {
            return {};
        }
        const auto part = worksheetPart(*relationship);
        if (!part) {
            return {};
        }
        const auto document = loaded(*part);
        const pugi::xml_node data = firstChild(document->document_element(), QStringLiteral("sheetData"));
        static const QRegularExpression onlyBlanksAndBars(QStringLiteral("^[ |]*$"));
        QStringList rows;
        int seen = 0;
        for (const pugi::xml_node& row : children(data, QStringLiteral("row"))) {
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
            return index && *index >= 0 && *index < shared_.size() ? shared_.at(*index) : QString();
        }
        return valueText;
    }

    QString folder_;
    QStringList shared_;
    QHash<QString, Relationship> relationships_;
};

// The uncompressed sizes of the parts a listing names ("zipinfo" lines:
// permissions, version, system, size, kind, method, date, time, name).
std::optional<qint64> totalSize(const QString& listing) {
    static const QRegularExpression line(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+([0-9]+)\\s"));
    qint64 total = 0;
    for (const QString& entry : listing.split(u'\n', Qt::SkipEmptyParts)) {
        const auto match = line.match(entry);
        if (!match.hasMatch()) {
            continue;
        }
        bool ok = false;
        const qint64 size = match.captured(1).toLongLong(&ok);
        if (!ok || size > WorkbookText::partLimit) {
            return std::nullopt;
        }
        total += size;
        if (total > WorkbookText::partsLimit) {
            return std::nullopt;
        }
    }
    return total;
}

// Removes the temporary folder on every way out.
struct TemporaryFolder {
    QString path;
    ~TemporaryFolder() { QDir(path).removeRecursively(); }
};

}  // namespace

platform::Result<QStringList> WorkbookText::pages(const QString& workbook) {
    const QString refusal = QFileInfo(workbook).fileName() + QStringLiteral(" can't be opened.");
    // Sizes first: a part that would unpack to gigabytes is never extracted.
    const SystemTool::Output listing =
        SystemTool::run(QStringLiteral("/usr/bin/zipinfo"), QStringList{workbook} + partPatterns(), toolTime);
    // 11: none of the parts is there.
    if (listing.code != 0 && listing.code != 11) {
        return QStringList();
    }
    const std::optional<qint64> declared = listing.cut ? std::nullopt : totalSize(listing.text());
    if (!declared) {
        return platform::fail(refusal);
    }

    const auto made = platform::Places::makePrivateTempDir(QStringLiteral("sheet-"));
    if (!made.ok()) {
        return platform::fail(refusal);
    }
    const TemporaryFolder folder{made.value()};
    // An empty password: an encrypted part is skipped, never asked for.
    QStringList arguments{QStringLiteral("-P"), QString(), QStringLiteral("-qq"), QStringLiteral("-o"), workbook};
    arguments += partPatterns();
    arguments += QStringList{QStringLiteral("-d"), folder.path};
    // The parts are watched as they are written: a part that inflates past
    // the size the listing declared ends the extraction there.
    const qint64 allowed = *declared + slack;
    const SystemTool::Output unzip = SystemTool::run(
        QStringLiteral("/usr/bin/unzip"), arguments, toolTime,
        SystemTool::Limits::watching([&folder, allowed] { return FolderWalk::bytesBelow(folder.path) > allowed; }));
    if (unzip.timedOut || unzip.cut) {
        return platform::fail(refusal);
    }
    return Reading(folder.path).pages();
}
