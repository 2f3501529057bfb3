#pragma once

#include "HelvaneKit/contracts/WidgetNode.h"
#include "HelvaneKit/contracts/WidgetView.h"

#include <QList>
#include <QString>

#include <optional>

// The safety check a widget tree from outside passes before it is drawn. It
// never changes a tree: the answer is the view itself, to be drawn, or a
// plain-text reading of the tree with every issue found, in pre-order.
//
// Both walks are bounded by construction: validation never goes below level
// 9, under a kind it does not know or into a list of more than 50 children;
// the fallback reading never goes below level 8, reads at most 50 children
// of a node and gathers at most 21 lines of at most 200 characters.
// Everything here is a pure function, safe from any thread.
class WidgetValidator {
public:
    WidgetValidator() = delete;

    // Deepest level drawn; the root is level 1.
    static constexpr int maxDepth = 8;
    static constexpr int maxChildren = 50;
    static constexpr int maxNodes = 400;
    // Longest title and text, in user-perceived characters.
    static constexpr int maxTitle = 160;
    static constexpr int maxText = 4000;

    // One problem found in a tree.
    struct Issue {
        enum class Kind {
            schemaVersion,
            unknownKind,
            tooDeep,
            tooManyChildren,
            tooManyNodes,
            textTooLong,
            duplicateId,
            childrenOnLeaf,
            activeContent,
            emptyId
        };

        Kind kind = Kind::emptyId;
        // The node's id (the repeated id for duplicateId); empty for
        // schemaVersion, tooManyNodes and emptyId.
        QString nodeId;
        // The unrecognised kind text of unknownKind.
        QString kindText;
        // The schema version found, the node's number of children or the
        // number of nodes visited.
        qint64 number = 0;

        static Issue schemaVersion(qint64 version) { return {Kind::schemaVersion, {}, {}, version}; }
        static Issue unknownKind(QString kindText, QString nodeId) {
            return {Kind::unknownKind, std::move(nodeId), std::move(kindText), 0};
        }
        static Issue tooDeep(QString nodeId) { return {Kind::tooDeep, std::move(nodeId), {}, 0}; }
        static Issue tooManyChildren(QString nodeId, qint64 count) {
            return {Kind::tooManyChildren, std::move(nodeId), {}, count};
        }
        static Issue tooManyNodes(qint64 count) { return {Kind::tooManyNodes, {}, {}, count}; }
        static Issue textTooLong(QString nodeId) { return {Kind::textTooLong, std::move(nodeId), {}, 0}; }
        static Issue duplicateId(QString id) { return {Kind::duplicateId, std::move(id), {}, 0}; }
        static Issue childrenOnLeaf(QString nodeId) { return {Kind::childrenOnLeaf, std::move(nodeId), {}, 0}; }
        static Issue activeContent(QString nodeId) { return {Kind::activeContent, std::move(nodeId), {}, 0}; }
        static Issue emptyId() { return {Kind::emptyId, {}, {}, 0}; }

        bool operator==(const Issue&) const = default;
    };

    // Either the view, unchanged, to be drawn, or the readable text of the
    // tree with the issues in the order found (never empty).
    class Result {
    public:
        static Result valid(WidgetView view);
        static Result fallback(QString text, QList<Issue> issues);

        bool isValid() const { return view_.has_value(); }
        // The view of a valid result.
        const WidgetView& view() const { return *view_; }
        // The text and the issues of a fallback; empty for a valid result.
        const QString& text() const { return text_; }
        const QList<Issue>& issues() const { return issues_; }

        bool operator==(const Result&) const = default;

    private:
        std::optional<WidgetView> view_;
        QString text_;
        QList<Issue> issues_;
    };

    static Result validate(const WidgetView& view);

    // The plain-text reading of a tree, the same text a fallback carries.
    static QString fallbackText(const WidgetNode& root);

    // True when the lower-cased text holds "<script", "javascript:",
    // "<iframe" or "onerror=". This is defence in depth only, a short list
    // that misses much (other event handlers, <svg>, <object>, entities):
    // widget titles and texts are always shown as plain text, never as rich
    // text, whatever this answers.
    static bool looksActive(QStringView text);
};
