/*
 * Checks a widget view against limits on shape, size and content, and yields either the view
 * itself or a plain text made from its titles and texts. ValidationWalk gathers all the issues it
 * meets instead of stopping at the first, and a single one is enough to reject the whole view.
 * FallbackWalk then reads the same tree under its own bounds, since that tree has just failed the
 * check.
 */
#include "HelvaneKit/contracts/WidgetValidator.h"

#include "HelvaneKit/text/Folding.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace {

// The kinds whose nodes may hold children; every other kind is a leaf.
bool isContainer(WidgetKind kind) {
    // A new kind counts as a leaf until it is added here and the array size raised.
    static constexpr std::array<WidgetKind, 9> containers = {
        WidgetKind::stack, WidgetKind::row,  WidgetKind::list, WidgetKind::timeline, WidgetKind::carousel,
        WidgetKind::table, WidgetKind::tree, WidgetKind::form, WidgetKind::calendar};
    return std::find(containers.begin(), containers.end(), kind) != containers.end();
}

// More than `limit` user-perceived characters. A text of no more code units
// than the limit cannot hold more characters, so ICU runs only on longer
// ones.
bool widgetTextLongerThan(const QString& text, qsizetype limit) {
    return text.size() > limit && Graphemes::count(text) > limit;
}

class ValidationWalk {
public:
    QList<WidgetValidator::Issue> issues;
    // Counts the nodes reached, not those in the tree: nothing is entered below an unknown kind, a
    // node that is too deep or one with too many children.
    qint64 visited = 0;

    void visit(const WidgetNode& node, int level) {
        using Issue = WidgetValidator::Issue;
        ++visited;
        // Ids are checked before any early return, so a node of unknown kind still reserves its
        // id. Empty ids are not remembered: two of them give two emptyId issues and no duplicate.
        if (node.id.isEmpty()) {
            issues.append(Issue::emptyId());
        } else if (seen_.contains(node.id)) {
            issues.append(Issue::duplicateId(node.id));
        } else {
            seen_.insert(node.id);
        }
        const std::optional<WidgetKind> kind = node.knownKind();
        if (!kind) {
            issues.append(Issue::unknownKind(node.kind, node.id));
            return;
        }
        if (level > WidgetValidator::maxDepth) {
            issues.append(Issue::tooDeep(node.id));
            return;
        }
        if ((node.title && widgetTextLongerThan(*node.title, WidgetValidator::maxTitle)) ||
            (node.text && widgetTextLongerThan(*node.text, WidgetValidator::maxText))) {
            issues.append(Issue::textTooLong(node.id));
        }
        // Title and text are judged separately, so one node can yield two activeContent issues,
        // whereas the length test above yields at most one.
        for (const std::optional<QString>* shown : {&node.title, &node.text}) {
            if (*shown && WidgetValidator::looksActive(**shown)) {
                issues.append(Issue::activeContent(node.id));
            }
        }
        if (!node.children) {
            return;
        }
        // An empty list on a leaf is accepted. A leaf with children is reported, yet its children
        // are still walked so that their issues are found too.
        if (!isContainer(*kind) && !node.children->empty()) {
            issues.append(Issue::childrenOnLeaf(node.id));
        }
        if (node.children->size() > size_t(WidgetValidator::maxChildren)) {
            issues.append(Issue::tooManyChildren(node.id, qint64(node.children->size())));
            return;
        }
        // The level bound above keeps this recursion at most nine deep.
        for (const WidgetNode& child : *node.children) {
            visit(child, level + 1);
        }
    }

private:
    QSet<QString> seen_;
};

class FallbackWalk {
public:
    static constexpr int lineBudget = 20;
    static constexpr int lineLength = 200;

    QStringList lines;

    void read(const WidgetNode& node, int level) {
        // The level test also bounds the recursion, because this walk can meet trees that
        // ValidationWalk refused as too deep.
        if (lines.size() >= lineBudget || level > WidgetValidator::maxDepth) {
            return;
        }
        for (const std::optional<QString>* shown : {&node.title, &node.text}) {
            if (*shown && !(*shown)->isEmpty()) {
                // The cut counts user-perceived characters. Replacing "<" with a single angle
                // quotation mark turns "<script" into text that no longer contains that marker.
                // The kind is not consulted, so nodes of unknown kind contribute their text as
                // well.
                lines.append(Graphemes::left(**shown, lineLength).replace(u'<', u'\u2039'));
            }
        }
        if (!node.children) {
            return;
        }
        // Where validation reports an overlong list and skips it, this walk reads its first
        // maxChildren entries.
        const size_t count = std::min(node.children->size(), size_t(WidgetValidator::maxChildren));
        // Once the budget is spent no later node is read, so the loop stops.
        for (size_t i = 0; i < count && lines.size() < lineBudget; ++i) {
            read((*node.children)[i], level + 1);
        }
    }
};

}  // namespace

// The two factories fill separate members: a valid result carries only the view, a fallback only
// the text and the issues.
WidgetValidator::Result WidgetValidator::Result::valid(WidgetView view) {
    Result result;
    result.view_ = std::move(view);
    return result;
}

WidgetValidator::Result WidgetValidator::Result::fallback(QString text, QList<Issue> issues) {
    Result result;
    result.text_ = std::move(text);
    result.issues_ = std::move(issues);
    return result;
}

// A wrong schema version does not stop the walk. Issues are listed with the schema version first,
// then node by node in pre-order, and the node count last.
WidgetValidator::Result WidgetValidator::validate(const WidgetView& view) {
    ValidationWalk walk;
    if (view.schemaVersion != 1) {
        walk.issues.append(Issue::schemaVersion(view.schemaVersion));
    }
    walk.visit(view.root, 1);
    if (walk.visited > maxNodes) {
        walk.issues.append(Issue::tooManyNodes(walk.visited));
    }
    if (walk.issues.isEmpty()) {
        return Result::valid(view);
    }
    return Result::fallback(fallbackText(view.root), std::move(walk.issues));
}

QString WidgetValidator::fallbackText(const WidgetNode& root) {
    FallbackWalk walk;
    walk.read(root, 1);
    // Happens when no node read has a non-empty title or text, so the caller still gets something
    // to show.
    if (walk.lines.isEmpty()) {
        return QStringLiteral("This result could not be displayed safely.");
    }
    return walk.lines.join(u'\n');
}

bool WidgetValidator::looksActive(QStringView text) {
    // Markers must be in lower case, because they are sought in lowered text. Any occurrence
    // counts, so a sentence that merely mentions "JavaScript:" matches too.
    static const std::array<QString, 4> markers = {QStringLiteral("<script"), QStringLiteral("javascript:"),
                                                   QStringLiteral("<iframe"), QStringLiteral("onerror=")};
    const QString lowered = Folding::lower(text);
    for (const QString& marker : markers) {
        if (lowered.contains(marker)) {
            return true;
        }
    }
    return false;
}
