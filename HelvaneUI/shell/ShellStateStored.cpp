/*
 * Converts the saved part of the shell state to JSON and back. Reading takes the layout, then the
 * to-dos, then the project blocks, and stops at the first problem with a message that says what
 * did not read, so the caller gets a complete record or a failure. stored() takes such a record
 * from the live state, ready for toJson.
 */
#include "HelvaneUI/shell/ShellState.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

platform::Failure storedFailure(const QString& why) {
    return {u"The saved shell state does not read: "_s + why};
}

platform::Result<ShellState::ProjectBlocks> blocksFromJson(const QJsonValue& value) {
    if (!value.isObject()) {
        return storedFailure(u"\"projectBlocks\" is no object."_s);
    }
    ShellState::ProjectBlocks table;
    const QJsonObject object = value.toObject();
    for (auto entry = object.constBegin(); entry != object.constEnd(); ++entry) {
        if (!entry.value().isArray()) {
            return storedFailure(u"the blocks of \""_s + entry.key() + u"\" are no list."_s);
        }
        QSet<ProjectBlock> blocks;
        for (const QJsonValue& name : entry.value().toArray()) {
            // A value that is no string becomes nullopt here and so shares the failure below with
            // an unknown name.
            const std::optional<ProjectBlock> block =
                name.isString() ? projectblock::fromRawValue(name.toString()) : std::nullopt;
            if (!block) {
                return storedFailure(u"the blocks of \""_s + entry.key() +
                                     u"\" name one that is none of work, files, git, plans, log, connections and "
                                     u"results."_s);
            }
            blocks.insert(*block);
        }
        // An empty array still makes an entry. That matters later: ShellState::blocks returns the
        // empty set for it, but the default blocks for a project with no entry.
        table.insert(entry.key(), blocks);
    }
    return table;
}

}  // namespace

QJsonObject ShellState::Stored::toJson() const {
    QJsonArray todoArray;
    for (const QuickTask& todo : todos) {
        todoArray.append(todo.toJson());
    }
    QJsonObject object{{u"layout"_s, layout.toJson()}, {u"todos"_s, todoArray}};
    if (projectBlocks) {
        QJsonObject table;
        for (auto entry = projectBlocks->constBegin(); entry != projectBlocks->constEnd(); ++entry) {
            QJsonArray names;
            // A QSet has no order to rely on, so the names follow allCases and equal sets are
            // written as equal arrays.
            for (const ProjectBlock block : projectblock::allCases()) {
                if (entry.value().contains(block)) {
                    names.append(projectblock::rawValue(block));
                }
            }
            table.insert(entry.key(), names);
        }
        object.insert(u"projectBlocks"_s, table);
    }
    return object;
}

platform::Result<ShellState::Stored> ShellState::Stored::fromJson(const QJsonObject& object) {
    Stored stored;
    const QJsonValue layout = object.value(u"layout");
    // value() gives undefined for an absent key. Null is treated the same way, so both report a
    // missing layout rather than a wrong type.
    if (layout.isUndefined() || layout.isNull()) {
        return storedFailure(u"it has no \"layout\"."_s);
    }
    std::optional<ShellLayout> readLayout = ShellLayout::fromJson(layout);
    if (!readLayout) {
        return storedFailure(u"\"layout\" is no object."_s);
    }
    stored.layout = std::move(*readLayout);

    const QJsonValue todos = object.value(u"todos");
    if (todos.isUndefined() || todos.isNull()) {
        return storedFailure(u"it has no \"todos\"."_s);
    }
    if (!todos.isArray()) {
        return storedFailure(u"\"todos\" is no list."_s);
    }
    for (const QJsonValue& element : todos.toArray()) {
        if (!element.isObject()) {
            return storedFailure(u"a to-do is no object."_s);
        }
        platform::Result<QuickTask> todo = QuickTask::fromJson(element.toObject());
        if (!todo) {
            // The to-do's own message is wrapped, so the reader sees both that the shell state
            // failed and why.
            return storedFailure(todo.error().message);
        }
        stored.todos.append(std::move(todo).value());
    }

    const QJsonValue blocks = object.value(u"projectBlocks");
    // Without a table the optional stays unset instead of becoming an empty table, so the caller
    // can still tell the two apart.
    if (!blocks.isUndefined() && !blocks.isNull()) {
        platform::Result<ProjectBlocks> table = blocksFromJson(blocks);
        if (!table) {
            // Passed on as it is, because blocksFromJson has already put the common prefix on it.
            return table.error();
        }
        stored.projectBlocks = std::move(table).value();
    }
    return stored;
}

ShellState::Stored ShellState::stored() const {
    Stored record;
    record.layout = layout_;
    record.todos = todos_;
    // Assigning the table sets the optional even when the table is empty, so toJson writes
    // "projectBlocks" for this record in every case.
    record.projectBlocks = projectBlocks_;
    return record;
}
