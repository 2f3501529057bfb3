#include "Cuewell/works/DocumentText.h"

#include "Cuewell/works/SystemTool.h"
#include "Cuewell/works/TextFileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <libxml/HTMLparser.h>
#include <poppler-qt6.h>
#include <pugixml.hpp>

#include <memory>

namespace {

QString localName(const pugi::xml_node& node) {
    const QString name = QString::fromUtf8(node.name());
    return name.mid(name.lastIndexOf(u':') + 1);
}

// The text of a word-processing body: the runs' text, a line break after
// every paragraph or heading, and the tabs, breaks and spaces the markup
// spells as elements (WordprocessingML and OpenDocument alike).
void collect(const pugi::xml_node& node, QString& text) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += QString::fromUtf8(child.value());
            continue;
        }
        if (child.type() != pugi::node_element) {
            continue;
        }
        const QString name = localName(child);
        if (name == u"tab") {
            text += u'\t';
        } else if (name == u"br" || name == u"cr" || name == u"line-break") {
            text += u'\n';
        } else if (name == u"s") {
            text += QString(std::max(1, child.attribute("text:c").as_int(1)), u' ');
        } else if (name == u"instrText" || name == u"delText") {
            // Field codes and deleted text are not what the document says.
        } else {
            collect(child, text);
            if (name == u"p" || name == u"h") {
                text += u'\n';
            }
        }
    }
}

// The uncompressed size of an archive's member from a "zipinfo" line
// (permissions, version, system, size, ...); none when it is not listed.
std::optional<qint64> memberSize(const QString& archive, const QString& member) {
    const SystemTool::Output listing =
        SystemTool::run(QStringLiteral("/usr/bin/zipinfo"), {archive, member}, DocumentText::toolTime);
    if (listing.code != 0) {
        return std::nullopt;
    }
    static const QRegularExpression line(QStringLiteral("^\\S+\\s+\\S+\\s+\\S+\\s+([0-9]+)\\s"));
    const auto match = line.match(listing.text());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toLongLong();
}

struct HtmlDocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

void htmlCollect(const xmlNode* node, QString& text) {
    for (const xmlNode* child = node; child != nullptr; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            text += QString::fromUtf8(reinterpret_cast<const char*>(child->content));
        } else if (child->type == XML_ELEMENT_NODE) {
            const QByteArray name = QByteArray(reinterpret_cast<const char*>(child->name)).toLower();
            // Scripts and styles are code, not text; nothing of them runs.
            if (name == "script" || name == "style" || name == "template" || name == "noscript") {
                continue;
            }
            htmlCollect(child->children, text);
            static const QList<QByteArray> blocks{"p",  "div", "br", "li",  "tr",    "h1",         "h2",     "h3",
                                                  "h4", "h5",  "h6", "pre", "table", "blockquote", "section"};
            if (blocks.contains(name)) {
                text += u'\n';
            }
        }
    }
}

const xmlNode* findBody(const xmlNode* node) {
    for (const xmlNode* child = node; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) {
            continue;
        }
        if (xmlStrcasecmp(child->name, reinterpret_cast<const xmlChar*>("body")) == 0) {
            return child;
        }
        if (const xmlNode* found = findBody(child->children)) {
            return found;
        }
    }
    return nullptr;
}

// Runs of blank lines left by markup become one empty line; ends trimmed.
QString tidied(const QString& text) {
    static const QRegularExpression blankRun(QStringLiteral("\\n[ \\t]*(\\n[ \\t]*)+\\n"));
    QString result = text;
    result.replace(blankRun, QStringLiteral("\n\n"));
    return result.trimmed();
}

}  // namespace

QStringList DocumentText::pages(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"pdf") {
        return pdfPages(path);
    }
    if (extension == u"docx") {
        return {packagedText(path, QStringLiteral("word/document.xml"))};
    }
    if (extension == u"odt") {
        return {packagedText(path, QStringLiteral("content.xml"))};
    }
    if (extension == u"rtf") {
        return {rtfText(path)};
    }
    if (extension == u"rtfd") {
        // A folder that holds its text as an RTF file.
        return {rtfText(QDir(path).filePath(QStringLiteral("TXT.rtf")))};
    }
    if (extension == u"doc") {
        return {wordText(path)};
    }
    if (extension == u"html" || extension == u"htm") {
        return {htmlText(path)};
    }
    return {TextFileReading::read(path).value_or(QString())};
}

QStringList DocumentText::pdfPages(const QString& path) {
    // A file that is not a PDF, or a damaged one, gives no pages; poppler's
    // own complaints about it are not the user's concern.
    static const bool quiet = [] {
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        return true;
    }();
    Q_UNUSED(quiet);
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked()) {
        return {};
    }
    QStringList pages;
    for (int index = 0; index < document->numPages(); ++index) {
        const std::unique_ptr<Poppler::Page> page = document->page(index);
        pages.append(page ? page->text(QRectF()) : QString());
    }
    return pages;
}

QString DocumentText::packagedText(const QString& path, const QString& part) {
    // The size first: a part that would unpack to gigabytes is never read.
    const auto size = memberSize(path, part);
    if (!size || *size > partLimit) {
        return {};
    }
    const SystemTool::Output unzip =
        SystemTool::run(QStringLiteral("/usr/bin/unzip"),
                        {QStringLiteral("-p"), QStringLiteral("-P"), QString(), path, part}, toolTime);
    if (unzip.code != 0 || unzip.said.size() > partLimit) {
        return {};
    }
    pugi::xml_document xml;
    // The parser never loads a DTD or an external entity. Whitespace between
    // elements is layout; a run of only spaces is kept.
    if (!xml.load_buffer(unzip.said.constData(), unzip.said.size(),
                         pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return {};
    }
    QString text;
    collect(xml, text);
    return tidied(text);
}

QString DocumentText::rtfText(const QString& path) {
    const SystemTool::Output converted = SystemTool::run(
        QStringLiteral("/usr/bin/unrtf"), {QStringLiteral("--text"), QStringLiteral("--nopict"), path}, toolTime);
    if (converted.code != 0) {
        return {};
    }
    // unrtf opens its text output with "###" comment lines, a blank line
    // and a rule.
    QStringList lines = converted.text().split(u'\n');
    while (!lines.isEmpty() && (lines.front().startsWith(QStringLiteral("###")) || lines.front().trimmed().isEmpty() ||
                                lines.front().startsWith(QStringLiteral("-----------------")))) {
        lines.removeFirst();
    }
    return tidied(lines.join(u'\n'));
}

QString DocumentText::wordText(const QString& path) {
    const SystemTool::Output converted =
        SystemTool::run(QStringLiteral("/usr/bin/catdoc"),
                        {QStringLiteral("-w"), QStringLiteral("-d"), QStringLiteral("utf-8"), path}, toolTime);
    if (converted.code != 0) {
        return {};
    }
    return tidied(converted.text());
}

QString DocumentText::htmlText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Recover from broken markup, never touch the network, stay quiet.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, HtmlDocumentFree> document(
        htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, options));
    if (!document) {
        return {};
    }
    const xmlNode* body = findBody(xmlDocGetRootElement(document.get()));
    if (body == nullptr) {
        return {};
    }
    QString text;
    htmlCollect(body->children, text);
    return tidied(text);
}
