/*
 * Checks a proposed presentation against the result it claims to show and turns it into blocks
 * with a status, accepted actions and a list of issues. validate() tests the descriptor as a
 * whole, then one Walk visits the blocks depth first, and last the actions are kept or dropped.
 * Some faults reject the whole presentation, others only mark one block or drop one action. The
 * walk carries its node count, seen ids, issues and rejection from block to block, so each
 * validation needs a fresh one.
 */
#include "HelvaneKit/results/PresentationValidator.h"

#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/WidgetValidator.h"
#include "HelvaneKit/contracts/WireText.h"
#include "HelvaneKit/text/Canonical.h"
#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QSet>

#include <algorithm>

const std::array<QStringView, 9> PresentationValidator::refSchemes{
    u"facts:", u"dataset:", u"evidence:", u"artifact:", u"result:", u"connection:", u"task:", u"automation:", u"view:"};

namespace {

using Block = ValidatedPresentation::Block;
using Status = ValidatedPresentation::BlockStatus;

// Texts that make a reference unsafe wherever they stand, lower-cased.
constexpr std::array<QStringView, 12> refForbidden{
    u"://", u"..", u"/", u"\\", u"<", u">", u"javascript", u"file:", u"data:", u"%2f", u"\n", QStringView(u"\0", 1)};

// One validation's working state, shared by every block visit.
class Walk {
public:
    // Keeps a reference to the map, not a copy, so the map must outlive the walk.
    explicit Walk(const QMap<QString, ResultData>& data) : data_(data) {}

    QStringList issues;
    bool rejected = false;

    std::optional<Block> visit(const DescriptorBlock& block, int depth) {
        // Counts before comparing, so exactly maxNodes blocks pass and the next one rejects.
        // Remaining siblings still arrive here after that, hence the test that lists the issue
        // only once.
        if (++visited_ > PresentationValidator::maxNodes) {
            const QString tooMany = QStringLiteral("more than %1 nodes").arg(PresentationValidator::maxNodes);
            if (!issues.contains(tooMany)) {
                issues << tooMany;
            }
            rejected = true;
            return std::nullopt;
        }
        // Top-level blocks have depth 1, so a block at maxDepth passes and its children do not.
        // This also bounds the recursion.
        if (depth > PresentationValidator::maxDepth) {
            issues << QStringLiteral("depth > %1 at %2").arg(PresentationValidator::maxDepth).arg(block.id);
            rejected = true;
            return std::nullopt;
        }
        // Ids are text, so canonically equivalent spellings are one id.
        const QString id = Canonical::composed(block.id);
        if (id.isEmpty() || seen_.contains(id)) {
            issues << QStringLiteral("missing or duplicate block id ") + block.id;
            rejected = true;
            return std::nullopt;
        }
        // Recorded before the reference and kind are looked at, so even a block that ends up
        // unsupported claims its id, and a later block repeating it rejects the presentation.
        seen_.insert(id);

        DescriptorBlock kept = block;
        kept.text = cleanText(block);
        // An unsafe reference costs only this block, which loses the reference and becomes
        // unsupported. Returning here leaves its children unvisited, so they add no nodes, ids or
        // issues.
        if (block.dataRef && !PresentationValidator::isSafeRef(*block.dataRef)) {
            issues << QStringLiteral("unsafe data_ref in ") + block.id;
            kept.dataRef.reset();
            return Block(std::move(kept), Status::unsupported(block.kind), {});
        }
        const std::optional<BlockKind> kind = block.known();
        // An unknown kind also ends as unsupported with its children unvisited, but it adds no
        // issue.
        if (!kind) {
            return Block(std::move(kept), Status::unsupported(block.kind), {});
        }
        std::vector<Block> children;
        if (block.children) {
            for (const DescriptorBlock& child : *block.children) {
                if (auto checked = visit(child, depth + 1)) {
                    children.push_back(std::move(*checked));
                }
            }
        }
        return Block(std::move(kept), status(*kind, block.dataRef), std::move(children));
    }

private:
    // The text cut to its longest and, when the text as received looks
    // active, with its angle brackets swapped for look-alike quotes.
    std::optional<QString> cleanText(const DescriptorBlock& block) {
        if (!block.text) {
            return std::nullopt;
        }
        QString text = *block.text;
        if (Graphemes::count(text) > PresentationValidator::maxTextLength) {
            text = Graphemes::left(text, PresentationValidator::maxTextLength) + QStringLiteral("…");
        }
        // Tests the text as received, so active content that lay beyond the cut still raises the
        // issue.
        if (PresentationValidator::looksActive(*block.text)) {
            issues << QStringLiteral("active content stripped in ") + block.id;
            text.replace(u'<', u'‹').replace(u'>', u'›');
        }
        return text;
    }

    // The listed kinds are supported whatever their reference. Any other kind needs a payload
    // stored under exactly its reference and usable for it; otherwise the block stays, marked as
    // missing its data.
    Status status(BlockKind kind, const std::optional<QString>& dataRef) const {
        switch (kind) {
        case BlockKind::headline:
        case BlockKind::narrative:
        case BlockKind::textFallback:
        case BlockKind::stack:
        case BlockKind::row:
        case BlockKind::disclosure:
            return Status::supported(kind);
        default:
            break;
        }
        const auto payload = dataRef ? data_.constFind(*dataRef) : data_.constEnd();
        if (payload != data_.constEnd() && PresentationValidator::dataIsUsable(kind, payload.value())) {
            return Status::supported(kind);
        }
        return Status::missingData(kind);
    }

    const QMap<QString, ResultData>& data_;
    int visited_ = 0;
    QSet<QString> seen_;
};

// Points without a y value do not count: 6, none, 2 is enough, while 6, none is not.
bool hasTwoValues(const SeriesData& series) {
    return std::count_if(series.points.begin(), series.points.end(),
                         [](const SeriesData::Point& point) { return point.y.has_value(); }) >= 2;
}

}  // namespace

// Accepts a reference that is short enough, starts with a listed scheme and contains no forbidden
// text. The scheme must match in case, so "result:abc" passes and "Result:abc" fails, as does an
// empty reference.
bool PresentationValidator::isSafeRef(const QString& ref) {
    if (Graphemes::count(ref) > maxRefLength) {
        return false;
    }
    if (std::none_of(refSchemes.begin(), refSchemes.end(),
                     [&ref](QStringView scheme) { return ref.startsWith(scheme); })) {
        return false;
    }
    const QString lowered = Folding::lower(ref);
    // The search is on the lower-cased text, so forbidden entries must be lower case to match:
    // "facts:FILE:x" fails on "file:". The NUL entry states its length because a view of the bare
    // literal would end at the NUL and be empty, and an empty text is found in every reference.
    return std::none_of(refForbidden.begin(), refForbidden.end(),
                        [&lowered](QStringView forbidden) { return lowered.contains(forbidden); });
}

bool PresentationValidator::looksActive(const QString& text) {
    return WidgetValidator::looksActive(text) || Folding::lower(text).contains(u"<img");
}

// Decides whether a payload's type, and for tables and charts its content, can fill a block of
// this kind. Kinds that need no payload reach the final false; status() settles those before
// asking.
bool PresentationValidator::dataIsUsable(BlockKind kind, const ResultData& data) {
    using Case = ResultData::Case;
    const Case payload = data.kind();
    switch (kind) {
    case BlockKind::narrative:
        return payload == Case::narrative;
    case BlockKind::findings:
        return payload == Case::narrative || payload == Case::research;
    case BlockKind::metric:
        return payload == Case::metric;
    case BlockKind::metricGroup:
        return payload == Case::metric || payload == Case::metricGroup;
    case BlockKind::status:
        return payload == Case::status;
    case BlockKind::table:
    case BlockKind::rankedList: {
        // The pointer is null when the payload is of another type, so that test must come first. A
        // table needs at least one column and one row.
        const auto* table = std::get_if<TableData>(&data.payload);
        return table != nullptr && !table->columns.isEmpty() && !table->rows.isEmpty();
    }
    case BlockKind::chart: {
        const auto* series = std::get_if<SeriesData>(&data.payload);
        // A chart needs two actual values and a unit; a series with a single value is reported as
        // missing data.
        return series != nullptr && hasTwoValues(*series) && !series->unit.isEmpty();
    }
    case BlockKind::timeline:
        return payload == Case::plan;
    case BlockKind::dependencyGraph:
        return payload == Case::collaboration;
    case BlockKind::beforeAfter:
    case BlockKind::annotatedImage:
        return payload == Case::beforeAfter;
    case BlockKind::carousel:
    case BlockKind::drafts:
        return payload == Case::drafts;
    case BlockKind::filePreview:
        return payload == Case::file;
    case BlockKind::citations:
    case BlockKind::evidence:
        return payload == Case::citations || payload == Case::research;
    case BlockKind::workflow:
    case BlockKind::testReport:
        return payload == Case::testReport;
    case BlockKind::approval:
        return payload == Case::approval;
    case BlockKind::connection:
    case BlockKind::actionReceipt:
        return payload == Case::connectionReceipt;
    case BlockKind::headline:
    case BlockKind::textFallback:
    case BlockKind::stack:
    case BlockKind::row:
    case BlockKind::disclosure:
        break;
    }
    return false;
}

ValidatedPresentation PresentationValidator::validate(const PresentationDescriptor& descriptor,
                                                      const ResultRecord& record,
                                                      const QMap<QString, ResultData>& data) {
    Walk walk(data);
    if (descriptor.schemaVersion != BlockKind::rendererVersion) {
        walk.issues << QStringLiteral("schema_version %1 unsupported").arg(descriptor.schemaVersion);
        walk.rejected = true;
    }
    // Both the id and the revision must match, so a descriptor made for an earlier revision is
    // rejected. These opening checks do not stop at the first failure, so the issues name each one
    // that fails.
    if (!WireText::equal(descriptor.resultId, record.resultId) || descriptor.revision != record.revision) {
        walk.issues << QStringLiteral("descriptor does not match result %1 r%2")
                           .arg(record.resultId, QString::number(record.revision));
        walk.rejected = true;
    }
    // Written once, compact; a descriptor that has no JSON form skips the check.
    if (const auto json = CanonicalJson::write(descriptor.toWire()); json && json->size() > maxInlineBytes) {
        walk.issues << QStringLiteral("inline payload %1 B > 256 KiB").arg(json->size());
        walk.rejected = true;
    }

    ValidatedPresentation presentation;
    presentation.resultId = record.resultId;
    presentation.revision = record.revision;
    if (!walk.rejected) {
        // The loop goes on after a rejection, so issues from later blocks are gathered too.
        for (const DescriptorBlock& block : descriptor.blocks) {
            if (auto checked = walk.visit(block, 1)) {
                presentation.blocks.push_back(std::move(*checked));
            }
        }
    }
    // Runs for rejected presentations as well, so droppedActions is filled either way. An action
    // with an unknown kind or unsafe target is dropped without rejecting anything.
    for (const DescriptorAction& action : descriptor.actions) {
        const std::optional<ActionKind> kind = action.known();
        if (kind && isSafeRef(action.targetRef)) {
            presentation.actions.append(ActionKindRef(*kind, action.targetRef));
        } else {
            presentation.droppedActions.append(action.kind);
        }
    }
    // The walk can reject after earlier blocks were already stored, so whatever was accepted is
    // removed here; the issues and dropped actions remain to explain the outcome.
    if (walk.rejected) {
        presentation.blocks.clear();
        presentation.actions.clear();
    }
    presentation.issues = walk.issues;
    presentation.rejected = walk.rejected;
    return presentation;
}
