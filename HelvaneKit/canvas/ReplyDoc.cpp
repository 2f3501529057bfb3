/*
 * Splits a reply into lines and walks them once, turning runs of lines into segments. `step` tries
 * the rules in a fixed order; the first that matches consumes its lines and returns the index
 * after them, and a line no rule takes is held in `paragraph_`. Finished blocks go through
 * `append`, which first flushes the held lines as one text segment, so segments keep the order of
 * the reply. The lines are views into a string owned by `parse`, while the segments hold copies.
 */
#include "HelvaneKit/canvas/ReplyDoc.h"

#include "HelvaneKit/canvas/Diagram.h"
#include "HelvaneKit/canvas/ReplyPatterns.h"
#include "HelvaneKit/canvas/ReplyText.h"
#include "HelvaneKit/text/Folding.h"

namespace {

constexpr QStringView fenceMark = u"```";

// Walks the lines of one reply once; each rule consumes the lines it uses
// and the walk goes on at the first line it left.
class Parser {
public:
    explicit Parser(std::vector<QStringView> lines) : lines_(std::move(lines)) {}

    std::vector<ReplySegment> run() {
        size_t i = 0;
        while (i < lines_.size()) {
            // Each rule uses at least the line it matched, so the index grows and the loop ends.
            i = step(i);
        }
        flush();
        return std::move(output_);
    }

private:
    size_t step(size_t i) {
        const QStringView line = lines_[i];
        const QStringView trimmed = ReplyText::trimmed(line);
        if (trimmed.startsWith(fenceMark)) {
            return fence(i, trimmed);
        }
        // A "#" without white space after it, as in "#tag", or a run of more than four is no
        // heading and goes on to the later rules.
        if (trimmed.startsWith(u'#')) {
            if (const std::optional<QStringView> rest = ReplyPatterns::heading().rest(trimmed)) {
                append(ReplySegment::heading(rest->toString()));
                return i + 1;
            }
        }
        // Tested before lists, because "* * *" would also pass as a bullet followed by text.
        if (ReplyPatterns::rule().foundIn(trimmed)) {
            append(ReplySegment::rule());
            return i + 1;
        }
        if (trimmed.startsWith(u'>')) {
            return quote(i);
        }
        if (const std::optional<ReplyDoc::ListItem> item = ReplyDoc::listItem(line)) {
            return list(i, *item);
        }
        const bool hasNext = i + 1 < lines_.size();
        // The line below decides: "a | b" is a header only above a separator such as "--- | ---".
        if (hasNext && trimmed.contains(u'|') && ReplyPatterns::tableSeparator().foundIn(lines_[i + 1])) {
            return tableWithHeader(i, trimmed);
        }
        const qint64 pipes = ReplyDoc::pipes(trimmed);
        // Without a separator, two neighbouring lines must agree on two or more inner pipes, that
        // is three or more columns, so a single "|" in prose makes no table.
        if (hasNext && pipes >= 2 && ReplyDoc::pipes(lines_[i + 1]) == pipes) {
            return tableWithoutHeader(i, pipes);
        }
        // Blank lines are held too, so one text segment can span several paragraphs.
        paragraph_.push_back(line);
        return i + 1;
    }

    // A fence that is never closed runs to the end of the reply. The closing line is consumed but
    // not stored, and body lines keep their indentation.
    size_t fence(size_t i, QStringView trimmed) {
        const QString language = Folding::lower(ReplyText::trimmed(ReplyText::withoutFirst(trimmed, 3)));
        size_t next = i + 1;
        QStringList body;
        while (next < lines_.size()) {
            const QStringView line = lines_[next++];
            if (ReplyText::trimmed(line).startsWith(fenceMark)) {
                break;
            }
            body.append(line.toString());
        }
        append(fenced(language, body.join(u'\n')));
        return next;
    }

    static ReplySegment fenced(const QString& language, QString body) {
        if (language == u"mermaid" || language == u"mindmap") {
            return ReplySegment::html(Diagram::page(body));
        }
        if (language == u"html") {
            return ReplySegment::html(std::move(body));
        }
        if (language == u"svg") {
            return ReplySegment::html(QStringLiteral("<body style=\"margin:0\">") + body + QStringLiteral("</body>"));
        }
        if (language.isEmpty()) {
            // The body is lowered for the test only, so "<HTML>" is found and the page keeps its
            // own spelling.
            if (Folding::lower(body).contains(u"<html")) {
                return ReplySegment::html(std::move(body));
            }
            return ReplySegment::code(std::nullopt, std::move(body));
        }
        return ReplySegment::code(language, std::move(body));
    }

    // One ">" comes off each line, so ">> a" leaves "> a" in the body.
    size_t quote(size_t i) {
        QStringList parts;
        while (i < lines_.size()) {
            const QStringView trimmed = ReplyText::trimmed(lines_[i]);
            if (!trimmed.startsWith(u'>')) {
                break;
            }
            parts.append(ReplyText::trimmed(ReplyText::withoutFirst(trimmed, 1)).toString());
            ++i;
        }
        append(ReplySegment::quote(parts.join(u'\n')));
        return i;
    }

    // Items are stored without their marks, so a list starting at "5." loses that number. Marks
    // are looked for in the trimmed line, which puts nested items of the same kind on one level.
    size_t list(size_t i, const ReplyDoc::ListItem& first) {
        const bool ordered = first.ordered;
        const SearchPattern& ownKind = ordered ? ReplyPatterns::numberedItem() : ReplyPatterns::bulletItem();
        QStringList items{first.text};
        size_t next = i + 1;
        while (next < lines_.size()) {
            const QStringView line = lines_[next];
            const QStringView trimmed = ReplyText::trimmed(line);
            if (trimmed.isEmpty()) {
                // A blank line inside a list is skipped only when an item of
                // the same kind follows it.
                if (next + 1 == lines_.size() || !ownKind.foundIn(ReplyText::trimmed(lines_[next + 1]))) {
                    break;
                }
                ++next;
                continue;
            }
            if (const std::optional<QStringView> rest = ReplyPatterns::bulletItem().rest(trimmed)) {
                if (ordered) {
                    // The line is left unused, and `step` decides anew what it starts.
                    break;
                }
                items.append(rest->toString());
            } else if (const std::optional<QStringView> rest = ReplyPatterns::numberedItem().rest(trimmed)) {
                if (!ordered) {
                    break;
                }
                items.append(rest->toString());
            } else if (line.startsWith(u' ') || line.startsWith(u'\t')) {
                // An indented line without a mark continues the item above. `items` holds the
                // first item from the start, so there is a last one to extend.
                items.last() += u'\n' + trimmed.toString();
            } else {
                break;
            }
            ++next;
        }
        append(ReplySegment::list(ordered, std::move(items)));
        return next;
    }

    size_t tableWithHeader(size_t i, QStringView trimmed) {
        const QStringList columns = ReplyDoc::cells(trimmed);
        std::vector<QStringList> rows;
        size_t next = i + 2;
        while (next < lines_.size() && lines_[next].contains(u'|') && !ReplyText::trimmed(lines_[next]).isEmpty()) {
            QStringList row = ReplyDoc::cells(lines_[next++]);
            // Keeps each row as wide as the header: under two columns, "1|2|3" loses its third
            // cell and "|1|" gains an empty one.
            row.resize(columns.size());
            rows.push_back(std::move(row));
        }
        append(ReplySegment::table(columns, std::move(rows)));
        return next;
    }

    size_t tableWithoutHeader(size_t i, qint64 pipes) {
        std::vector<QStringList> rows;
        qsizetype longest = 0;
        size_t next = i;
        // Starts at `i`, as the first line is data here. An empty line or a fence counts 0 pipes
        // and so ends the table.
        while (next < lines_.size() && ReplyDoc::pipes(lines_[next]) == pipes) {
            rows.push_back(ReplyDoc::cells(lines_[next++]));
            longest = std::max(longest, rows.back().size());
        }
        for (QStringList& row : rows) {
            row.resize(longest);
        }
        append(ReplySegment::table({}, std::move(rows)));
        return next;
    }

    void append(ReplySegment segment) {
        flush();
        output_.push_back(std::move(segment));
    }

    void flush() {
        if (paragraph_.empty()) {
            return;
        }
        QString joined;
        for (size_t i = 0; i < paragraph_.size(); ++i) {
            if (i > 0) {
                joined += u'\n';
            }
            joined += paragraph_[i];
        }
        paragraph_.clear();
        // Held lines that are all blank trim to nothing and make no segment.
        const QStringView text = ReplyText::trimmedWithLineEnds(joined);
        if (!text.isEmpty()) {
            output_.push_back(ReplySegment::text(text.toString()));
        }
    }

    std::vector<QStringView> lines_;
    std::vector<QStringView> paragraph_;
    std::vector<ReplySegment> output_;
};

}  // namespace

std::vector<ReplySegment> ReplyDoc::parse(QStringView text) {
    // The replacement needs a copy, and that copy must outlive the parser, whose lines point into
    // it.
    QString unified = text.toString();
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::vector<QStringView> lines;
    for (QStringView line : QStringView(unified).split(u'\n')) {
        lines.push_back(line);
    }
    return Parser(std::move(lines)).run();
}

std::optional<ReplyDoc::ListItem> ReplyDoc::listItem(QStringView line) {
    const QStringView trimmed = ReplyText::trimmed(line);
    if (const std::optional<QStringView> rest = ReplyPatterns::bulletItem().rest(trimmed)) {
        return ListItem{false, rest->toString()};
    }
    if (const std::optional<QStringView> rest = ReplyPatterns::numberedItem().rest(trimmed)) {
        return ListItem{true, rest->toString()};
    }
    return std::nullopt;
}

namespace {

// The line trimmed and without one outer "|" at each end.
QStringView inner(QStringView line) {
    QStringView text = ReplyText::trimmed(line);
    if (text.startsWith(u'|')) {
        text = text.sliced(1);
    }
    if (text.endsWith(u'|')) {
        text.chop(1);
    }
    return text;
}

}  // namespace

// "| a | **b** |" gives "a" and "b". An empty cell between two pipes stays, which keeps the
// columns aligned.
QStringList ReplyDoc::cells(QStringView line) {
    QStringList cells;
    for (QStringView cell : inner(line).split(u'|')) {
        cells.append(ReplyText::trimmed(cell).toString().remove(QStringLiteral("**")));
    }
    return cells;
}

qint64 ReplyDoc::pipes(QStringView line) {
    const QStringView trimmed = ReplyText::trimmed(line);
    if (trimmed.isEmpty() || trimmed.startsWith(fenceMark)) {
        return 0;
    }
    // "| a | b | c |" counts 2, the same as "a | b | c", so rows with and without outer pipes can
    // share a table.
    return inner(trimmed).count(u'|');
}
