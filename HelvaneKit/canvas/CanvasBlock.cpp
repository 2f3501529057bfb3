/*
 * Implements a value type that holds exactly one of thirty block cases in a variant. Blocks come
 * from decode(), which leaves the reading to CanvasBlockDecoder, or from the factories for groups
 * and unsupported kinds. Afterwards the variant alone says what a block is: kind() and the
 * comparison both dispatch on it.
 */
#include "HelvaneKit/canvas/CanvasBlock.h"

#include "HelvaneKit/canvas/CanvasBlockDecoder.h"
#include "Platform/result/Overloaded.h"

// The record moves into a shared pointer to const, so copying a group block copies a pointer and
// not the record. Copies share it, which is sound because none of them can change it through that
// pointer.
CanvasBlock CanvasBlock::group(CanvasGroup group) {
    return CanvasBlock(canvasblocks::Group{std::make_shared<const CanvasGroup>(std::move(group))});
}

// The kind is kept as given and not checked against the known words, so kind() can return a word
// such as "text" for a block that is not a text block.
CanvasBlock CanvasBlock::unsupported(QString kind, QString text) {
    return CanvasBlock(canvasblocks::Unsupported{std::move(kind), std::move(text)});
}

std::optional<CanvasBlock> CanvasBlock::decode(const WireValue& value) {
    // Decoding of the outermost block starts at depth 1; the limit for nested groups is
    // maxGroupDepth.
    return CanvasBlockDecoder::decode(value, 1);
}

// Null for any other case. The pointer is borrowed from the block's shared record: it stays valid
// while this block or a copy still holds that record, so it must not be kept beyond them.
const CanvasGroup* CanvasBlock::groupRecord() const {
    // The namespace is spelled out because plain Group inside this class means the CanvasGroup
    // record, not the variant's case.
    const canvasblocks::Group* group = as<canvasblocks::Group>();
    return group == nullptr ? nullptr : group->group.get();
}

QString CanvasBlock::kind() const {
    using namespace canvasblocks;
    // There is one function per case and no catch-all, so a case added to Payload does not compile
    // until it gets a word here. All of them must return QString, as std::visit needs a single
    // type. A project section named "files" gives "project_files". Widgets and unsupported blocks
    // return text from their data, so code that needs the actual case should ask as() instead of
    // comparing this word.
    return std::visit(platform::Overloaded{
                          [](const Text&) { return QStringLiteral("text"); },
                          [](const Cards&) { return QStringLiteral("cards"); },
                          [](const Checklist&) { return QStringLiteral("checklist"); },
                          [](const Steps&) { return QStringLiteral("steps"); },
                          [](const Metrics&) { return QStringLiteral("metrics"); },
                          [](const Chart&) { return QStringLiteral("chart"); },
                          [](const Table&) { return QStringLiteral("table"); },
                          [](const Files&) { return QStringLiteral("files"); },
                          [](const Agents&) { return QStringLiteral("agents"); },
                          [](const Repository&) { return QStringLiteral("repository"); },
                          [](const Costs&) { return QStringLiteral("costs"); },
                          [](const Masters&) { return QStringLiteral("masters"); },
                          [](const Bubble&) { return QStringLiteral("bubble"); },
                          [](const CanvasMail&) { return QStringLiteral("mail"); },
                          [](const Ideas&) { return QStringLiteral("ideas"); },
                          [](const Compare&) { return QStringLiteral("compare"); },
                          [](const Timeline&) { return QStringLiteral("timeline"); },
                          [](const Code&) { return QStringLiteral("code"); },
                          [](const Html&) { return QStringLiteral("html"); },
                          [](const CanvasPreview&) { return QStringLiteral("preview"); },
                          [](const ProjectSection& section) { return QStringLiteral("project_") + section.section; },
                          [](const Widget& widget) { return widget.name; },
                          [](const Media&) { return QStringLiteral("media"); },
                          [](const Diff&) { return QStringLiteral("diff"); },
                          [](const Activity&) { return QStringLiteral("activity"); },
                          [](const GitEvent&) { return QStringLiteral("git"); },
                          [](const canvasblocks::Group&) { return QStringLiteral("group"); },
                          [](const Unsupported& unsupported) { return unsupported.kind; },
                          [](const Skills&) { return QStringLiteral("skills"); },
                          [](const Health&) { return QStringLiteral("health"); },
                      },
                      payload_);
}

// One flat list for all kinds together: it does not tell which kind uses which key. It is built on
// the first call and lives until the program ends, so the returned reference can be kept.
const QStringList& CanvasBlock::keys() {
    static const QStringList all{
        QStringLiteral("kind"),       QStringLiteral("text"),      QStringLiteral("items"),
        QStringLiteral("style"),      QStringLiteral("unit"),      QStringLiteral("points"),
        QStringLiteral("columns"),    QStringLiteral("rows"),      QStringLiteral("paths"),
        QStringLiteral("project_id"), QStringLiteral("folder"),    QStringLiteral("project"),
        QStringLiteral("tone"),       QStringLiteral("chips"),     QStringLiteral("status"),
        QStringLiteral("from"),       QStringLiteral("to"),        QStringLiteral("cc"),
        QStringLiteral("subject"),    QStringLiteral("body"),      QStringLiteral("attachments"),
        QStringLiteral("at"),         QStringLiteral("options"),   QStringLiteral("pick"),
        QStringLiteral("language"),   QStringLiteral("code"),      QStringLiteral("html"),
        QStringLiteral("height"),     QStringLiteral("direction"), QStringLiteral("accent"),
        QStringLiteral("title"),      QStringLiteral("blocks"),    QStringLiteral("worktree"),
        QStringLiteral("last"),       QStringLiteral("url"),       QStringLiteral("steps"),
        QStringLiteral("device"),     QStringLiteral("mermaid"),   QStringLiteral("action"),
        QStringLiteral("count"),      QStringLiteral("highlight"),
    };
    return all;
}

bool CanvasBlock::operator==(const CanvasBlock& other) const {
    // Blocks of different cases are unequal even when kind() gives the same word: a text block has
    // index 0 and an unsupported block of kind "text" has index 27. The test also guards the
    // std::get below, which would throw if the other block held another case.
    if (payload_.index() != other.payload_.index()) {
        return false;
    }
    // Only this block is visited; its type then picks the same case from the other. The parameter
    // is a const reference, so std::decay_t strips it to the plain type that std::get looks up.
    // The comparison itself is left to CanvasEquality::same.
    return std::visit(
        [&other](const auto& mine) {
            using Case = std::decay_t<decltype(mine)>;
            return CanvasEquality::same(mine, std::get<Case>(other.payload_));
        },
        payload_);
}
