/*
 * Turns one JSON object into a typed canvas block. decode looks up the object's kind word in a
 * table that is built once, and the reader found there takes the fields it needs and cuts texts
 * and lists to the limits of that kind. The group reader calls decode again for each nested
 * element with a depth one higher, so control runs in a circle until the depth check in group ends
 * it. A kind that is not in the table still gives a block, an unsupported one, so one strange
 * element does not cost its neighbours.
 */
#include "HelvaneKit/canvas/CanvasBlockDecoder.h"

#include "HelvaneKit/canvas/CanvasReading.h"
#include "HelvaneKit/canvas/Diagram.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace {

using R = CanvasReading;
using namespace canvasblocks;
using Reader = std::function<CanvasBlock(const WireValue&, const QString& word, int depth)>;

// Counted in the characters of R::firstCharacters. codeLimit also bounds mail bodies and diagram
// sources, and textLimit also bounds bubbles.
constexpr qsizetype textLimit = 2000;
constexpr qsizetype codeLimit = 20000;
constexpr qsizetype htmlLimit = 98304;
// Holds for each group separately; a nested group counts as one block here and has twelve of its
// own.
constexpr size_t maxBlocksPerGroup = 12;

// low must not exceed high, or std::clamp is undefined. It returns a reference to one of the
// parameters, so the result is handed back by value.
template <typename T>
T clamped(T value, T low, T high) {
    return std::clamp(value, low, high);
}

// A missing number stays missing instead of becoming the lower bound. With 240 to 720, a height of
// 100 gives 240, and no height gives nothing.
std::optional<double> clampedFloat(const WireValue& object, QStringView key, double low, double high) {
    const std::optional<double> value = R::floating(object, key);
    if (!value) {
        return std::nullopt;
    }
    return clamped(*value, low, high);
}

// The cut comes after R::records has read the list, so the limit does not stop the reading early.
template <typename Record>
std::vector<Record> records(const WireValue& object, QStringView key, size_t limit) {
    return R::first(R::records<Record>(object, key), limit);
}

// One row that is not a list of texts empties the whole table instead of leaving a gap. Rows are
// cut to 8 cells, the same limit as the columns, and to 60 in number only after the loop: 70 good
// rows give 60, but a bad 65th row gives none.
std::vector<QStringList> tableRows(const WireValue& object) {
    const WireValue* rows = object.find(u"rows");
    if (rows == nullptr || rows->kind() != WireValue::Kind::array) {
        return {};
    }
    std::vector<QStringList> result;
    for (const WireValue& row : rows->items()) {
        std::optional<QStringList> cells = R::textsOf(&row);
        if (!cells) {
            return {};
        }
        result.push_back(R::first(*cells, 8));
    }
    return R::first(std::move(result), 60);
}

CanvasMail mail(const WireValue& object) {
    CanvasMail draft;
    draft.status = R::text(object, u"status", QStringLiteral("draft"));
    draft.from = R::str(object, u"from");
    draft.to = R::first(R::list(object, u"to"), 20);
    draft.cc = R::first(R::list(object, u"cc"), 20);
    draft.subject = R::firstCharacters(R::text(object, u"subject"), 300);
    draft.body = R::firstCharacters(R::text(object, u"body"), codeLimit);
    draft.attachments = R::first(R::list(object, u"attachments"), 10);
    draft.at = R::str(object, u"at");
    return draft;
}

// Returns a CanvasBlock and not a CanvasPreview, because a refused address ends as an unsupported
// block under the same kind word.
CanvasBlock preview(const WireValue& object, const QString& word) {
    CanvasPreview page;
    page.url = R::text(object, u"url");
    // Must come before the other fields are read, so that no page leaves here with an address that
    // CanvasPreview::allowed turned down.
    if (!CanvasPreview::allowed(page.url)) {
        return CanvasBlock::unsupported(word, QStringLiteral("Preview needs a local or https address"));
    }
    // Steps are taken only for loopback pages; for other addresses the key is ignored and the list
    // stays as it was.
    if (CanvasPreview::isLoopback(page.url)) {
        page.steps = records<CanvasPreviewStep>(object, u"steps", 30);
    }
    page.title = R::str(object, u"title");
    page.device = R::oneOf(object, u"device", {u"mobile"}, QStringLiteral("desktop"));
    page.height = clampedFloat(object, u"height", 240, 720);
    return page;
}

Media media(const WireValue& object) {
    Media block;
    std::vector<CanvasMediaItem> items = R::records<CanvasMediaItem>(object, u"items");
    // Items without a location go before the cut, so they take none of the 12 places. Of 14 items
    // with 3 lacking one, 11 remain; cutting first could leave 9.
    std::erase_if(items, [](const CanvasMediaItem& item) { return !item.location(); });
    block.items = R::first(std::move(items), 12);
    // Counts what is left after both steps, so two items of which one had no location are shown as
    // "hero". An empty list gets "grid".
    const QString fallback = block.items.size() == 1 ? QStringLiteral("hero") : QStringLiteral("grid");
    block.style = R::oneOf(object, u"style", {u"hero", u"grid", u"strip"}, fallback);
    return block;
}

GitEvent git(const WireValue& object) {
    GitEvent event;
    // Lowercased before the lookup, so capitals alone do not turn a known action into the "commit"
    // fallback.
    event.action = R::text(object, u"action", QStringLiteral("commit")).toLower();
    if (!GitEvent::actions().contains(event.action)) {
        event.action = QStringLiteral("commit");
    }
    event.from = R::firstCharacters(R::text(object, u"from"), 60);
    event.to = R::firstCharacters(R::text(object, u"to"), 60);
    event.note = R::firstCharacters(R::text(object, u"text"), 160);
    // Without a count the field keeps its initial value. A count of -5 becomes 0 and 5000 becomes
    // 999.
    if (const std::optional<qint64> count = R::integer(object, u"count")) {
        event.count = clamped<qint64>(*count, 0, 999);
    }
    event.url = R::str(object, u"url");
    return event;
}

CanvasBlock group(const WireValue& object, const QString& word, int depth) {
    // Ends the recursion, and so must stand before the nested blocks are read. A group that lies
    // too deep keeps only its text.
    if (depth > CanvasBlock::maxGroupDepth) {
        return CanvasBlock::unsupported(word, R::text(object, u"text"));
    }
    CanvasGroup record;
    const WireValue* blocks = object.find(u"blocks");
    if (blocks != nullptr && blocks->kind() == WireValue::Kind::array) {
        for (const WireValue& element : blocks->items()) {
            // Tested before decoding, so elements after the twelfth kept block are never read.
            // Unsupported blocks are kept too and use up a place.
            if (record.blocks.size() == maxBlocksPerGroup) {
                break;
            }
            // An element that is not an object is stepped over and does not
            // count towards the limit.
            if (std::optional<CanvasBlock> block = CanvasBlockDecoder::decode(element, depth + 1)) {
                record.blocks.push_back(std::move(*block));
            }
        }
    }
    record.direction = R::oneOf(object, u"direction", {u"row", u"column", u"grid"}, QStringLiteral("column"));
    // Without a number there are 2 columns; 1 is raised to 2 and 9 lowered to 4. The template
    // argument is spelled out because the bounds are int literals and T could not be deduced.
    record.columns = clamped<qint64>(R::integer(object, u"columns").value_or(2), 2, 4);
    record.style = R::oneOf(object, u"style", {u"plain", u"card", u"glass"}, QStringLiteral("plain"));
    record.accent = R::str(object, u"accent");
    record.title = R::str(object, u"title");
    return CanvasBlock::group(std::move(record));
}

// The kind word is itself the name, and the object's other fields are not read. One reader can
// therefore serve all the widget words.
CanvasBlock widget(const WireValue&, const QString& word, int) {
    return Widget{word};
}

// Drops the first 8 characters, so "project_files" gives "files". It may only be registered for
// words that start with "project_".
CanvasBlock projectSection(const WireValue&, const QString& word, int) {
    return ProjectSection{word.mid(qsizetype(std::char_traits<char16_t>::length(u"project_")))};
}

// Built on the first call and constant afterwards; C++ makes that initialisation happen once even
// with several threads. Adding a word twice would replace its earlier reader, since QHash::insert
// overwrites.
const QHash<QString, Reader>& readers() {
    static const QHash<QString, Reader> table = [] {
        QHash<QString, Reader> kinds;
        const auto add = [&kinds](const char16_t* word, Reader reader) {
            kinds.insert(QString::fromUtf16(word), std::move(reader));
        };
        add(u"text", [](const WireValue& o, const QString&, int) {
            return Text{R::firstCharacters(R::text(o, u"text"), textLimit)};
        });
        add(u"cards",
            [](const WireValue& o, const QString&, int) { return Cards{records<CanvasCard>(o, u"items", 24)}; });
        add(u"checklist",
            [](const WireValue& o, const QString&, int) { return Checklist{records<CanvasItem>(o, u"items", 40)}; });
        add(u"steps",
            [](const WireValue& o, const QString&, int) { return Steps{records<CanvasItem>(o, u"items", 40)}; });
        add(u"metrics",
            [](const WireValue& o, const QString&, int) { return Metrics{records<CanvasMetric>(o, u"items", 8)}; });
        add(u"chart", [](const WireValue& o, const QString&, int) {
            return Chart{R::oneOf(o, u"style", {u"line"}, QStringLiteral("bar")), R::str(o, u"unit"),
                         records<CanvasPoint>(o, u"points", 60)};
        });
        add(u"table", [](const WireValue& o, const QString&, int) {
            return Table{R::first(R::strictTexts(o, u"columns"), 8), tableRows(o)};
        });
        add(u"files",
            [](const WireValue& o, const QString&, int) { return Files{R::first(R::strictTexts(o, u"paths"), 24)}; });
        add(u"agents", [](const WireValue& o, const QString&, int) { return Agents{R::str(o, u"project_id")}; });
        add(u"repository", [](const WireValue& o, const QString&, int) {
            std::optional<QString> highlight = R::str(o, u"highlight");
            // Cut only when present, so that a missing highlight stays distinct from an empty one.
            if (highlight) {
                highlight = R::firstCharacters(*highlight, 80);
            }
            return Repository{R::text(o, u"folder"), highlight};
        });
        add(u"costs", [](const WireValue& o, const QString&, int) { return Costs{R::text(o, u"project")}; });
        add(u"masters", [](const WireValue& o, const QString&, int) { return Masters{R::text(o, u"project_id")}; });
        add(u"bubble", [](const WireValue& o, const QString&, int) {
            QStringList chips = R::first(R::strictTexts(o, u"chips"), 4);
            for (QString& chip : chips) {
                chip = R::firstCharacters(chip, 80);
            }
            // The tone is passed on as written, not matched against a list as the chart style is.
            return Bubble{R::firstCharacters(R::text(o, u"text"), textLimit),
                          R::text(o, u"tone", QStringLiteral("answer")), chips};
        });
        add(u"mail", [](const WireValue& o, const QString&, int) { return mail(o); });
        add(u"ideas",
            [](const WireValue& o, const QString&, int) { return Ideas{records<CanvasIdea>(o, u"items", 12)}; });
        add(u"compare", [](const WireValue& o, const QString&, int) {
            return Compare{records<CanvasOption>(o, u"options", 4), R::integer(o, u"pick")};
        });
        add(u"timeline",
            [](const WireValue& o, const QString&, int) { return Timeline{records<CanvasMoment>(o, u"items", 30)}; });
        add(u"code", [](const WireValue& o, const QString&, int) {
            return Code{R::str(o, u"language"), R::firstCharacters(R::text(o, u"code"), codeLimit)};
        });
        add(u"html", [](const WireValue& o, const QString&, int) {
            return Html{R::firstCharacters(R::text(o, u"html"), htmlLimit), clampedFloat(o, u"height", 120, 560)};
        });
        // A diagram has no payload of its own and becomes an Html block. The limit cuts the source
        // before Diagram::page builds the page, so the page around it is never cut.
        add(u"diagram", [](const WireValue& o, const QString&, int) {
            return Html{Diagram::page(R::firstCharacters(R::text(o, u"mermaid"), codeLimit)),
                        clampedFloat(o, u"height", 160, 720)};
        });
        add(u"preview", [](const WireValue& o, const QString& word, int) { return preview(o, word); });
        add(u"media", [](const WireValue& o, const QString&, int) { return media(o); });
        add(u"diff", [](const WireValue& o, const QString&, int) { return Diff{R::text(o, u"worktree")}; });
        add(u"skills", [](const WireValue&, const QString&, int) { return Skills{}; });
        add(u"health", [](const WireValue&, const QString&, int) { return Health{}; });
        add(u"git", [](const WireValue& o, const QString&, int) { return git(o); });
        for (const char16_t* name :
             {u"now_playing", u"today", u"shelf", u"clock", u"battery", u"lyrics", u"notes", u"timer"}) {
            add(name, widget);
        }
        for (const char16_t* name :
             {u"project_now", u"project_files", u"project_plans", u"project_log", u"project_repo"}) {
            add(name, projectSection);
        }
        // Without a number 20 is used; 3 is raised to 5 and 100 lowered to 60.
        add(u"activity", [](const WireValue& o, const QString&, int) {
            return Activity{clamped<qint64>(R::integer(o, u"last").value_or(20), 5, 60)};
        });
        add(u"group", group);
        return kinds;
    }();
    return table;
}

}  // namespace

std::optional<CanvasBlock> CanvasBlockDecoder::decode(const WireValue& value, int depth) {
    if (value.kind() != WireValue::Kind::object) {
        return std::nullopt;
    }
    const QString word = R::text(value, u"kind");
    // The match is exact, with no lowercasing as for git actions.
    const auto reader = readers().constFind(word);
    if (reader == readers().constEnd()) {
        return CanvasBlock::unsupported(word, R::text(value, u"text"));
    }
    return (*reader)(value, word, depth);
}
