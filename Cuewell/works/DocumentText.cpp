#include "Cuewell/works/DocumentText.h"

#include "Cuewell/works/SystemTool.h"
#include "Cuewell/works/TextFileReading.h"
#include "Cuewell/works/WorksLogging.h"
#include "Cuewell/works/XmlWalk.h"
#include "Platform/pdf/PdfDocument.h"
#include "Platform/pdf/PdfSignature.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <libxml/HTMLparser.h>
#include <pugixml.hpp>

#include <algorithm>
#include <memory>

namespace {

QString localName(const pugi::xml_node& node) {
    const QString name = QString::fromUtf8(node.name());
    return name.mid(name.lastIndexOf(u':') + 1);
}

// Appends UTF-8 text, no more of it than the text's limit leaves room for:
// a part of megabytes of one run is never decoded whole.
void appendUpToLimit(QString& text, const char* value) {
    const QByteArrayView bytes(value);
    const qsizetype room = DocumentText::textLimit - text.size();
    if (bytes.size() <= room) {
        text += QString::fromUtf8(bytes);
        return;
    }
    if (room > 0) {
        text += QString::fromUtf8(TextFileReading::wholeCharacters(bytes.first(room).toByteArray()));
    }
}

// The text of a word-processing body: the runs' text, a line break after
// every paragraph or heading, and the tabs, breaks and spaces the markup
// spells as elements (WordprocessingML and OpenDocument alike). It ends at
// DocumentText::textLimit characters.
QString collected(const pugi::xml_node& root) {
    QString text;
    const auto full = [&text] { return text.size() >= DocumentText::textLimit; };
    XmlWalk::below(
        root,
        [&](const pugi::xml_node& child) {
            if (full()) {
                return XmlWalk::Step::stop;
            }
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                appendUpToLimit(text, child.value());
                return XmlWalk::Step::over;
            }
            if (child.type() != pugi::node_element) {
                return XmlWalk::Step::over;
            }
            const QString name = localName(child);
            if (name == u"tab") {
                text += u'\t';
            } else if (name == u"br" || name == u"cr" || name == u"line-break") {
                text += u'\n';
            } else if (name == u"s") {
                const int count = child.attribute("text:c").as_int(1);
                text += QString(std::clamp(count, 1, DocumentText::repeatLimit), u' ');
            } else if (name == u"instrText" || name == u"delText") {
                // Field codes and deleted text are not what the document says.
            } else {
                return XmlWalk::Step::into;
            }
            return XmlWalk::Step::over;
        },
        [&text](const pugi::xml_node& element) {
            const QString name = localName(element);
            if (name == u"p" || name == u"h") {
                text += u'\n';
            }
        });
    text.truncate(DocumentText::textLimit);
    return text;
}

struct HtmlDocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// The next node of a walk over the nodes below top in document order:
// the first child when into is true and there is one, else the next
// sibling of the node or of its nearest ancestor below top; every element
// climbed out of goes to leave.
template <class Leave>
const xmlNode* htmlNext(const xmlNode* node, const xmlNode* top, bool into, Leave leave) {
    if (into && node->children != nullptr) {
        return node->children;
    }
    if (into) {
        leave(node);
    }
    while (node->next == nullptr) {
        node = node->parent;
        if (node == nullptr || node == top) {
            return nullptr;
        }
        leave(node);
    }
    return node->next;
}

QByteArray htmlName(const xmlNode* node) {
    return QByteArray(reinterpret_cast<const char*>(node->name)).toLower();
}

QString htmlCollected(const xmlNode* body) {
    QString text;
    const auto leave = [&text](const xmlNode* element) {
        static const QList<QByteArray> blocks{"p",  "div", "br", "li",  "tr",    "h1",         "h2",     "h3",
                                              "h4", "h5",  "h6", "pre", "table", "blockquote", "section"};
        if (blocks.contains(htmlName(element))) {
            text += u'\n';
        }
    };
    const xmlNode* node = body->children;
    while (node != nullptr && text.size() < DocumentText::textLimit) {
        bool into = false;
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            appendUpToLimit(text, reinterpret_cast<const char*>(node->content));
        } else if (node->type == XML_ELEMENT_NODE) {
            const QByteArray name = htmlName(node);
            // Scripts and styles are code, not text; nothing of them runs.
            into = name != "script" && name != "style" && name != "template" && name != "noscript";
        }
        node = htmlNext(node, body, into, leave);
    }
    text.truncate(DocumentText::textLimit);
    return text;
}

const xmlNode* findBody(const xmlNode* root) {
    const xmlNode* top = root->parent;
    for (const xmlNode* node = root; node != nullptr;) {
        const bool element = node->type == XML_ELEMENT_NODE;
        if (element && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>("body")) == 0) {
            return node;
        }
        node = htmlNext(node, top, element, [](const xmlNode*) {});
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
    if (std::optional<QStringList> pdf = asPdf(path)) {
        return *pdf;
    }
    const QString extension = QFileInfo(path).suffix().toLower();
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

std::optional<QStringList> DocumentText::asPdf(const QString& path) {
    using platform::PdfSignature;
    const bool named = PdfSignature::namedPdf(path);
    if (!PdfSignature::isPdf(path)) {
        // Named as a PDF but holding none: refused, never read as text.
        return named ? std::optional<QStringList>(QStringList()) : std::nullopt;
    }
    QStringList pages = pdfPages(path);
    // A file named as another kind whose opening only mentions the header
    // (a note about PDFs) is read as the kind it is named.
    if (pages.isEmpty() && !named) {
        return std::nullopt;
    }
    return pages;
}

QStringList DocumentText::pdfPages(const QString& path) {
    // A file that is not a PDF, or a damaged or locked one, gives no pages.
    const platform::Result<platform::PdfDocument> document = platform::PdfDocument::open(path);
    if (!document) {
        return {};
    }
    QStringList pages;
    for (int index = 0; index < document->pageCount(); ++index) {
        const std::optional<platform::PdfPage> page = document->page(index);
        pages.append(page ? page->text() : QString());
    }
    return pages;
}

QString DocumentText::packagedText(const QString& path, const QString& part) {
    // Streamed from the archive, never unpacked to disk (so no link in it is
    // followed), and never more of it than partLimit, whatever the archive
    // says the part's size is.
    SystemTool::Output unzip = SystemTool::run(QStringLiteral("/usr/bin/unzip"),
                                               {QStringLiteral("-p"), QStringLiteral("-P"), QString(), path, part},
                                               toolTime, SystemTool::Limits::outputUpTo(partLimit));
    if (unzip.cut) {
        qCInfo(lcWorks).noquote() << QStringLiteral(
                                         "files: %1 holds more than %2 bytes of markup; the first %2 are read")
                                         .arg(QFileInfo(path).fileName())
                                         .arg(partLimit);
    } else if (unzip.code != 0) {
        return {};
    }
    pugi::xml_document xml;
    // The parser never loads a DTD or an external entity. Whitespace between
    // elements is layout; a run of only spaces is kept. A part cut at the
    // limit gives the elements read up to the cut.
    // Parsed where it lies: the part is not copied once more.
    const pugi::xml_parse_result parsed = xml.load_buffer_inplace(unzip.said.data(), size_t(unzip.said.size()),
                                                                  pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed && !unzip.cut) {
        return {};
    }
    return tidied(collected(xml));
}

QString DocumentText::rtfText(const QString& path) {
    const SystemTool::Output converted =
        SystemTool::run(QStringLiteral("/usr/bin/unrtf"), {QStringLiteral("--text"), QStringLiteral("--nopict"), path},
                        toolTime, SystemTool::Limits::outputUpTo(TextFileReading::readLimit));
    if (converted.code != 0 && !converted.cut) {
        return {};
    }
    // unrtf opens its text output with "###" comment lines, a blank line
    // and a rule.
    QStringList lines = QString::fromUtf8(TextFileReading::wholeCharacters(converted.said)).split(u'\n');
    while (!lines.isEmpty() && (lines.front().startsWith(QStringLiteral("###")) || lines.front().trimmed().isEmpty() ||
                                lines.front().startsWith(QStringLiteral("-----------------")))) {
        lines.removeFirst();
    }
    return tidied(lines.join(u'\n'));
}

QString DocumentText::wordText(const QString& path) {
    const SystemTool::Output converted = SystemTool::run(
        QStringLiteral("/usr/bin/catdoc"), {QStringLiteral("-w"), QStringLiteral("-d"), QStringLiteral("utf-8"), path},
        toolTime, SystemTool::Limits::outputUpTo(TextFileReading::readLimit));
    if (converted.code != 0 && !converted.cut) {
        return {};
    }
    return tidied(QString::fromUtf8(TextFileReading::wholeCharacters(converted.said)));
}

QString DocumentText::htmlText(const QString& path) {
    const std::optional<FileStart> start = TextFileReading::opening(path);
    if (!start) {
        return {};
    }
    // Recover from broken markup, never touch the network, stay quiet.
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING;
    // The read limit keeps the size well inside the parser's int.
    const std::unique_ptr<xmlDoc, HtmlDocumentFree> document(
        htmlReadMemory(start->bytes.constData(), int(start->bytes.size()), nullptr, nullptr, options));
    if (!document) {
        return {};
    }
    const xmlNode* root = xmlDocGetRootElement(document.get());
    const xmlNode* body = root == nullptr ? nullptr : findBody(root);
    if (body == nullptr) {
        return {};
    }
    return tidied(htmlCollected(body));
}
