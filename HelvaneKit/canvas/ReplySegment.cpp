/*
 * Builds segments through one maker per kind and compares them by kind. A maker sets the kind
 * together with the fields that kind uses and leaves the rest at their defaults. The comparison
 * relies on the same split, so a new kind needs both a maker and a case in the switch.
 */
#include "HelvaneKit/canvas/ReplySegment.h"

#include "HelvaneKit/canvas/CanvasEquality.h"

namespace {

// Shared by the kinds whose content is a single text; `code` adds its language afterwards.
ReplySegment withBody(ReplySegment::Kind kind, QString body) {
    ReplySegment segment;
    segment.kind = kind;
    segment.body = std::move(body);
    return segment;
}

}  // namespace

ReplySegment ReplySegment::text(QString body) {
    return withBody(Kind::text, std::move(body));
}

ReplySegment ReplySegment::heading(QString body) {
    return withBody(Kind::heading, std::move(body));
}

ReplySegment ReplySegment::table(QStringList columns, std::vector<QStringList> rows) {
    ReplySegment segment;
    segment.kind = Kind::table;
    segment.columns = std::move(columns);
    segment.rows = std::move(rows);
    return segment;
}

// `language` is absent for a fence without a label.
ReplySegment ReplySegment::code(std::optional<QString> language, QString body) {
    ReplySegment segment = withBody(Kind::code, std::move(body));
    segment.language = std::move(language);
    return segment;
}

ReplySegment ReplySegment::html(QString body) {
    return withBody(Kind::html, std::move(body));
}

ReplySegment ReplySegment::list(bool ordered, QStringList items) {
    ReplySegment segment;
    segment.kind = Kind::list;
    segment.ordered = ordered;
    segment.items = std::move(items);
    return segment;
}

ReplySegment ReplySegment::quote(QString body) {
    return withBody(Kind::quote, std::move(body));
}

ReplySegment ReplySegment::rule() {
    ReplySegment segment;
    segment.kind = Kind::rule;
    return segment;
}

bool ReplySegment::operator==(const ReplySegment& other) const {
    if (kind != other.kind) {
        return false;
    }
    // Fields the kind does not use are left out of the comparison, so a stray value in one makes
    // no difference.
    switch (kind) {
    case Kind::text:
    case Kind::heading:
    case Kind::html:
    case Kind::quote:
        return CanvasEquality::same(body, other.body);
    case Kind::code:
        return CanvasEquality::same(language, other.language) && CanvasEquality::same(body, other.body);
    case Kind::table:
        return CanvasEquality::same(columns, other.columns) && CanvasEquality::same(rows, other.rows);
    case Kind::list:
        return ordered == other.ordered && CanvasEquality::same(items, other.items);
    case Kind::rule:
        return true;
    }
    // Reached only by a kind outside the listed values.
    return false;
}
