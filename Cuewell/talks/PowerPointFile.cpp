/*
 * Reads a PPTX package into slides with text blocks, notes and click builds. slides() unpacks the
 * chosen parts, takes the slide size and the slide order from the presentation part, and follows
 * each listed relationship to slideOf(), which joins what SlideReading and notesOf() find. Each
 * XML part is wrapped in a Part, which owns the document together with the index that the searches
 * go through. Places are divided by the slide size, so 0 to 1 spans the slide in both directions.
 * pages() flattens the same result to plain text.
 */
#include "Cuewell/talks/PowerPointFile.h"

#include "Cuewell/talks/ElementIndex.h"
#include "Cuewell/works/PackageParts.h"
#include "Cuewell/works/XmlWalk.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <pugixml.hpp>

namespace {

// The slide size when the presentation gives none, in EMU.
constexpr double defaultWidth = 12192000;
// With the width above this is a 16:9 slide: at 914400 EMU an inch, about 13.33 by 7.5 inches.
constexpr double defaultHeight = 6858000;

// Slide layouts and masters are not among the patterns, so a placeholder that takes its place from
// its layout has no frame of its own here; blocks() then gives it the whole slide.
const QStringList& deckPatterns() {
    static const QStringList patterns{
        QStringLiteral("ppt/presentation.xml"),  QStringLiteral("ppt/_rels/*"),
        QStringLiteral("ppt/slides/*.xml"),      QStringLiteral("ppt/slides/_rels/*"),
        QStringLiteral("ppt/notesSlides/*.xml"),
    };
    return patterns;
}

QString attribute(const pugi::xml_node& element, const char* name) {
    return QString::fromUtf8(element.attribute(name).value());
}

// The attribute as a double: the whole string must be a number, and a
// value that is not finite counts as missing.
std::optional<double> number(const pugi::xml_node& element, const char* name) {
    if (!element) {
        return std::nullopt;
    }
    const pugi::xml_attribute found = element.attribute(name);
    if (!found) {
        return std::nullopt;
    }
    const std::string_view text(found.value());
    double value = 0;
    // from_chars() ignores the locale and takes no leading space or plus sign. The end check
    // refuses a rest: "914400" is read, "914400px" is not. It does accept "inf" and "nan", hence
    // the test for a finite value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A paragraph-range bound truncated toward zero; none outside 64-bit range.
std::optional<qint64> bound(const pugi::xml_node& element, const char* name) {
    const std::optional<double> value = number(element, name);
    // 2^63 is the first double past the range.
    constexpr double limit = 9223372036854775808.0;
    // The range is tested on the double before the cast, since converting a value that does not
    // fit is undefined. The lower limit itself fits, so only the upper test includes equality.
    // "2.7" gives 2 and "-0.5" gives 0.
    if (!value || std::trunc(*value) >= limit || std::trunc(*value) < -limit) {
        return std::nullopt;
    }
    return qint64(std::trunc(*value));
}

QString stringValue(const pugi::xml_node& node) {
    QString text;
    XmlWalk::texts(node, [&text](const char* value) { text += QString::fromUtf8(value); });
    return text;
}

struct Relationship {
    QString type;
    QString target;
};

using Relationships = QHash<QString, Relationship>;

// Callers add the folder themselves, so "../notesSlides/notesSlide3.xml" becomes
// "notesSlide3.xml". A target without a slash comes back whole.
QString lastComponent(const QString& target) {
    return target.section(u'/', -1);
}

// One parsed part and the index of its elements.
class Part {
public:
    // The index is built from the document, so document_ must stay declared before index_: members
    // are initialised in the order of declaration.
    explicit Part(std::unique_ptr<pugi::xml_document> document) : document_(std::move(document)), index_(*document_) {}

    // Null when the document has no root element, which callers use as the test for a part that
    // could not be read.
    pugi::xml_node root() const { return document_->document_element(); }
    const pugi::xml_node& top() const { return *document_; }
    const ElementIndex& index() const { return index_; }

    // A paragraph: the string values of its "t" elements, nothing between.
    QString runs(const pugi::xml_node& paragraph) const {
        QString text;
        for (const pugi::xml_node& run : index_.under(paragraph, "t")) {
            text += stringValue(run);
        }
        return text;
    }

    // The text of a shape: its paragraphs trimmed, empty ones dropped, one
    // a line.
    QString text(const pugi::xml_node& node) const {
        QStringList paragraphs;
        // Trimming happens for each paragraph, not for the joined text, so a paragraph of spaces
        // leaves no blank line.
        for (const pugi::xml_node& paragraph : index_.under(node, "p")) {
            const QString trimmed = runs(paragraph).trimmed();
            if (!trimmed.isEmpty()) {
                paragraphs.append(trimmed);
            }
        }
        return paragraphs.join(u'\n');
    }

    // The shape's offset and extent in EMU; missing values are none.
    struct Frame {
        std::optional<double> x, y, width, height;
    };
    Frame frame(const pugi::xml_node& shape) const {
        const pugi::xml_node off = index_.first(shape, "off");
        // Extension entries are also called "ext" but carry no cx, so the test for that attribute
        // picks the size.
        const pugi::xml_node ext =
            index_.first(shape, "ext", [](const pugi::xml_node& each) { return bool(each.attribute("cx")); });
        return {number(off, "x"), number(off, "y"), number(ext, "cx"), number(ext, "cy")};
    }

private:
    std::unique_ptr<pugi::xml_document> document_;
    ElementIndex index_;
};

Relationships relations(const PackageParts& parts, const QString& part) {
    const Part read(parts.xml(part));
    Relationships found;
    for (const pugi::xml_node& each : read.index().under(read.top(), "Relationship")) {
        if (each.attribute("Id") && each.attribute("Target")) {
            // Keyed by Id; when an Id occurs twice, the later entry replaces the earlier.
            found.insert(attribute(each, "Id"), {attribute(each, "Type"), attribute(each, "Target")});
        }
    }
    return found;
}

// Turns the shapes and the timing tree of one slide into blocks and builds. It keeps a reference
// to the Part, which must outlive it.
class SlideReading {
public:
    SlideReading(const Part& slide, double width, double height) : slide_(slide), width_(width), height_(height) {}

    QList<DeckBlock> blocks() const {
        const ElementIndex& index = slide_.index();
        // Shapes and graphic frames, groups' members included, in document order.
        const std::vector<pugi::xml_node> shapes = index.under(slide_.top(), {"sp", "graphicFrame"});
        QList<DeckBlock> blocks;
        for (const pugi::xml_node& shape : shapes) {
            const Part::Frame emu = slide_.frame(shape);
            // On a slide 12192000 wide an x of 6096000 gives 0.5. A missing offset counts as 0 and
            // a missing extent as the full slide, so text without a frame still gets a place.
            const QRectF frame(emu.x.value_or(0) / width_, emu.y.value_or(0) / height_,
                               emu.width.value_or(width_) / width_, emu.height.value_or(height_) / height_);
            const std::optional<QRectF> clipped = clippedToSlide(frame);
            if (!clipped) {
                continue;
            }
            const QStringList paragraphs = slide_.text(shape).split(u'\n', Qt::SkipEmptyParts);
            const qsizetype count = paragraphs.size();
            // The clipped shape is cut into equal bands, one a paragraph, as an estimate of where
            // each stands: top 0.2 and height 0.6 with three paragraphs give bands at 0.2, 0.4 and
            // 0.6, each 0.2 high. A shape without text has a count of 0, so the loop and its
            // divisions are skipped.
            for (qsizetype at = 0; at < count; ++at) {
                const QRectF band(clipped->x(), clipped->y() + clipped->height() * double(at) / double(count),
                                  clipped->width(), clipped->height() / double(count));
                blocks.append({Graphemes::left(paragraphs[at], PowerPointFile::blockCharacters), band, *clipped});
            }
        }
        return blocks;
    }

    QList<QList<DeckBlock>> builds() const {
        const ElementIndex& index = slide_.index();
        const pugi::xml_node root = slide_.root();
        if (!root) {
            return {};
        }
        // The main sequence holds the steps that run through the slide in order; sequences with
        // another nodeType are not read.
        const pugi::xml_node main = index.first(
            root, "cTn", [](const pugi::xml_node& each) { return attribute(each, "nodeType") == u"mainSeq"; });
        const pugi::xml_node clicks = ElementIndex::child(main, "childTnLst");
        if (!main || !clicks) {
            return {};
        }
        const QHash<QString, pugi::xml_node> shapes = shapeTable();
        QList<QList<DeckBlock>> builds;
        // Only direct children are steps. Nested par elements group the effects within one step
        // and must not be counted as clicks.
        for (const pugi::xml_node& par : clicks.children()) {
            if (par.type() == pugi::node_element && ElementIndex::localName(par) == "par") {
                if (const auto step = clickStep(par, shapes)) {
                    builds.append(*step);
                }
            }
        }
        return builds;
    }

private:
    static std::optional<QRectF> clippedToSlide(const QRectF& frame) {
        const double left = std::max(frame.left(), 0.0);
        const double top = std::max(frame.top(), 0.0);
        const double right = std::min(frame.right(), 1.0);
        const double bottom = std::min(frame.bottom(), 1.0);
        // A frame from 1.2 to 1.5 is cut to left 1.2 and right 1.0 and so dropped. Equality
        // passes, which keeps a frame of zero width or height.
        if (right < left || bottom < top) {
            return std::nullopt;
        }
        return QRectF(left, top, right - left, bottom - top);
    }

    // Maps a shape's id, as the timing tree names it, to its element. Pictures, groups and
    // connectors are included because an effect can target them although blocks() does not read
    // them.
    QHash<QString, pugi::xml_node> shapeTable() const {
        const ElementIndex& index = slide_.index();
        QHash<QString, pugi::xml_node> table;
        for (const char* name : {"sp", "pic", "graphicFrame", "grpSp", "cxnSp"}) {
            for (const pugi::xml_node& element : index.under(slide_.root(), name)) {
                // The first cNvPr below a group is the group's own, since it comes before those of
                // its members.
                const pugi::xml_node properties = index.first(element, "cNvPr");
                if (properties.attribute("id")) {
                    table.insert(attribute(properties, "id"), element);
                }
            }
        }
        return table;
    }

    std::optional<QList<DeckBlock>> clickStep(const pugi::xml_node& par,
                                              const QHash<QString, pugi::xml_node>& shapes) const {
        const pugi::xml_node timing = ElementIndex::child(par, "cTn");
        const pugi::xml_node condition = ElementIndex::child(ElementIndex::child(timing, "stCondLst"), "cond");
        // A delay of "indefinite" means the step waits for a click; other steps start by
        // themselves and are not builds.
        if (!timing || !condition || attribute(condition, "delay") != u"indefinite") {
            return std::nullopt;
        }
        const ElementIndex& index = slide_.index();
        QList<DeckBlock> targets;
        QSet<QString> seen;
        for (const pugi::xml_node& effect : index.under(timing, "cTn")) {
            // Only entrance effects bring something onto the slide; emphasis, motion and exit
            // effects are passed over. A click with none of them still returns an empty list, so
            // it keeps its place among the builds.
            if (attribute(effect, "presetClass") != u"entr") {
                continue;
            }
            for (const pugi::xml_node& target : index.under(effect, "spTgt")) {
                const QString id = attribute(target, "spid");
                const auto shape = shapes.constFind(id);
                if (!target.attribute("spid") || shape == shapes.cend()) {
                    continue;
                }
                const pugi::xml_node paragraphs = index.first(target, "pRg");
                const std::optional<qint64> start = bound(paragraphs, "st");
                const std::optional<qint64> end = bound(paragraphs, "en");
                // One entry for each shape and first paragraph, even when several effects name it:
                // shape 7 from paragraph 0 has the key "7 0", the whole shape "7 -1".
                const QString key = id + u' ' + QString::number(start.value_or(-1));
                if (seen.contains(key)) {
                    continue;
                }
                seen.insert(key);
                const Part::Frame emu = slide_.frame(*shape);
                // Unlike in blocks(), a missing extent counts as 0 and the frame is not clipped,
                // so a target can reach past the slide.
                const QRectF rect(emu.x.value_or(0) / width_, emu.y.value_or(0) / height_,
                                  emu.width.value_or(0) / width_, emu.height.value_or(0) / height_);
                // A range needs both bounds; with either missing the whole shape's text is taken.
                // A picture gives an empty text but keeps its rectangle.
                targets.append({start && end ? rangeText(*shape, *start, *end) : slide_.text(*shape), rect, {}});
            }
        }
        return targets;
    }

    // The paragraphs from start to end inclusive, as they are; only those
    // that exist are visited.
    QString rangeText(const pugi::xml_node& shape, qint64 start, qint64 end) const {
        const std::vector<pugi::xml_node> paragraphs = slide_.index().under(shape, "p");
        // Clamping keeps a huge bound in the file from driving the loop: with three paragraphs, 1
        // to 9 becomes 1 to 2. A range wholly past the end visits nothing and gives an empty text.
        // Blank paragraphs stay, because the bounds count them.
        const qint64 first = std::max<qint64>(start, 0);
        const qint64 last = std::min<qint64>(end, qint64(paragraphs.size()) - 1);
        QStringList texts;
        for (qint64 at = first; at <= last; ++at) {
            texts.append(slide_.runs(paragraphs[size_t(at)]));
        }
        return texts.join(u'\n');
    }

    const Part& slide_;
    double width_;
    double height_;
};

QString notesOf(const PackageParts& parts, const QString& slideName) {
    const Relationships relationships =
        relations(parts, QStringLiteral("ppt/slides/_rels/") + slideName + QStringLiteral(".rels"));
    // The first relationship of the notes type ends the search, since the loop returns from
    // inside. A slide without one has empty notes.
    for (const Relationship& relationship : relationships) {
        if (!relationship.type.endsWith(QLatin1String("/notesSlide"))) {
            continue;
        }
        const Part notes(parts.xml(QStringLiteral("ppt/notesSlides/") + lastComponent(relationship.target)));
        // The notes are the text of the body placeholders. LibreOffice
        // Impress saves its notes as a plain text box of the notes page,
        // with no placeholder at all: such boxes are the notes of a page
        // that has no body placeholder.
        QStringList texts;
        // A placeholder of another type, such as the slide number, goes into neither list and so
        // never reaches the notes.
        QStringList boxes;
        for (const pugi::xml_node& shape : notes.index().under(notes.top(), "sp")) {
            const pugi::xml_node placeholder = notes.index().first(shape, "ph");
            if (!placeholder) {
                boxes.append(notes.text(shape));
            } else if (attribute(placeholder, "type") == u"body") {
                texts.append(notes.text(shape));
            }
        }
        // An empty body placeholder still adds an entry, so the boxes are used only when the page
        // has no body placeholder at all. removeAll() drops the empty ones, as an empty string
        // equals a null one.
        if (texts.isEmpty()) {
            boxes.removeAll(QString());
            texts = boxes;
        }
        return texts.join(u'\n');
    }
    return {};
}

// None for a slide that cannot be read or is hidden with show="0"; a missing attribute means
// visible. The third field, the pieces, is left empty.
std::optional<DeckSlide> slideOf(const PackageParts& parts, const QString& target, double width, double height) {
    const QString name = lastComponent(target);
    const Part slide(parts.xml(QStringLiteral("ppt/slides/") + name));
    if (!slide.root() || attribute(slide.root(), "show") == u"0") {
        return std::nullopt;
    }
    const SlideReading reading(slide, width, height);
    return DeckSlide{reading.blocks(), notesOf(parts, name), {}, reading.builds()};
}

}  // namespace

platform::Result<QList<DeckSlide>, PowerPointFile::Trouble> PowerPointFile::slides(const QString& path) {
    const Deck::Trouble unreadable = Deck::Trouble::unreadable(QFileInfo(path).fileName());
    const auto parts =
        PackageParts::unpack(path, deckPatterns(), QStringLiteral("deck-"), {partLimit, partsLimit, toolTime});
    if (!parts.ok()) {
        // A platform failure is passed on with its own reason; other unpack errors become the one
        // answer that the file is unreadable.
        if (const auto* failure = std::get_if<platform::Failure>(&parts.error())) {
            return Trouble{*failure};
        }
        return Trouble{unreadable};
    }
    const Part presentation(parts.value().xml(QStringLiteral("ppt/presentation.xml")));
    if (!presentation.root()) {
        return Trouble{unreadable};
    }
    const pugi::xml_node size = presentation.index().first(presentation.top(), "sldSz");
    // A missing sldSz is a null node, for which number() gives none, so both defaults apply.
    const double width = number(size, "cx").value_or(defaultWidth);
    const double height = number(size, "cy").value_or(defaultHeight);

    const Relationships relationships = relations(parts.value(), QStringLiteral("ppt/_rels/presentation.xml.rels"));
    QList<DeckSlide> slides;
    // The order of the sldId elements is the order of the talk; the file names and the
    // relationship table do not give it.
    for (const pugi::xml_node& listed : presentation.index().under(presentation.top(), "sldId")) {
        QString id;
        for (const pugi::xml_attribute& each : listed.attributes()) {
            // In <p:sldId id="256" r:id="rId2"/> the plain id is the slide's own number and r:id
            // names the relationship. Matching the ending ":id" finds it under whatever prefix the
            // file uses.
            if (QByteArrayView(each.name()).endsWith(":id")) {
                id = QString::fromUtf8(each.value());
                break;
            }
        }
        const auto relationship = relationships.constFind(id);
        // Section lists repeat the slides as sldId elements without a relationship id; skipping
        // those keeps a slide from being read twice.
        if (id.isNull() || relationship == relationships.cend()) {
            continue;
        }
        if (auto slide = slideOf(parts.value(), relationship->target, width, height)) {
            slides.append(std::move(*slide));
        }
    }
    return slides;
}

QStringList PowerPointFile::pages(const QString& path) {
    const auto read = slides(path);
    if (!read.ok()) {
        return {};
    }
    QStringList pages;
    for (const DeckSlide& slide : read.value()) {
        const QString text = slide.text();
        // The line break is added only between two texts that are both present. A slide with
        // neither still gives an empty page, so pages and visible slides keep the same positions.
        pages.append(slide.notes.isEmpty() || text.isEmpty() ? text + slide.notes : text + u'\n' + slide.notes);
    }
    return pages;
}
