/*
 * Turns import candidates into rows for the review and context steps, and rows into maps for QML.
 * Candidates are matched by path throughout: the caller keeps sets of paths for what is ticked,
 * reviewRow() and contextRow() read them to draw the boxes, and chosen() turns such a set back
 * into candidates. withPastWork() builds a set of the same form. Nothing is stored here, so rows
 * must be rebuilt after a set changes.
 */
#include "HelvaneUI/projects/ImportRows.h"

#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/projects/ProjectsTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace importrows {

QString detailLine(const ImportCandidate& candidate) {
    QStringList items{candidate.pathAlias};
    if (candidate.branch) {
        items.append(projectstexts::branch(*candidate.branch));
    }
    if (candidate.remoteHost) {
        items.append(*candidate.remoteHost);
    }
    // Tests presence, not the number: a count of 0 still adds an item, while an unknown count adds
    // none.
    if (candidate.changedFiles) {
        items.append(projectstexts::changes(*candidate.changedFiles));
    }
    return items.join(u" · "_s);
}

Row reviewRow(const ImportCandidate& candidate, const QSet<QString>& selection) {
    Row row;
    row.path = candidate.path;
    row.name = candidate.name;
    row.line = detailLine(candidate);
    // An imported candidate leaves early with takesTaps false, so it cannot be toggled and its
    // presence in the selection has no effect.
    if (candidate.alreadyImported) {
        row.mark = symbolName("checkmark.circle");
        row.markTone = Tone::muted;
        row.note = projectstexts::alreadyImported();
        return row;
    }
    const bool ticked = selection.contains(candidate.path);
    row.mark = ticked ? symbolName("checkmark.square.fill") : symbolName("square");
    row.markTone = ticked ? Tone::primary : Tone::secondary;
    // Only the first two markers fit the note: three markers a, b and c give "a, b", and none
    // gives an empty note.
    row.note = candidate.markers.mid(0, 2).join(u", "_s);
    row.takesTaps = true;
    return row;
}

Row contextRow(const ImportCandidate& candidate, const QSet<QString>& learn) {
    Row row;
    row.path = candidate.path;
    row.name = candidate.name;
    // An unset past means the lookup has not answered yet, which differs from an answer without
    // past work. This test comes first because the next branch reads through past.
    if (!candidate.past) {
        row.line = projectstexts::lookingForPast();
        row.busy = true;
    } else if (candidate.hasPastWork()) {
        row.line = projectstexts::learnFrom(candidate.past->line());
    } else {
        row.line = projectstexts::noPast();
    }
    // Only a row with past work gets a tick box and takes taps; the others show a muted minus.
    if (candidate.hasPastWork()) {
        const bool ticked = learn.contains(candidate.path);
        row.mark = ticked ? symbolName("checkmark.square.fill") : symbolName("square");
        row.markTone = ticked ? Tone::primary : Tone::secondary;
        row.takesTaps = true;
    } else {
        row.mark = symbolName("minus.circle");
        row.markTone = Tone::muted;
    }
    return row;
}

QSet<QString> withPastWork(const QList<ImportCandidate>& candidates) {
    QSet<QString> paths;
    for (const ImportCandidate& candidate : candidates) {
        if (candidate.hasPastWork()) {
            paths.insert(candidate.path);
        }
    }
    return paths;
}

QList<ImportCandidate> chosen(const QList<ImportCandidate>& candidates, const QSet<QString>& paths) {
    QList<ImportCandidate> picked;
    for (const ImportCandidate& candidate : candidates) {
        // Walking the candidates rather than the set keeps the list order, and paths without a
        // candidate drop out.
        if (paths.contains(candidate.path)) {
            picked.append(candidate);
        }
    }
    return picked;
}

QVariantMap toMap(const Row& row) {
    // The tone travels as its number, primary 0, secondary 1 and muted 2, so reordering Tone
    // changes what QML receives.
    return {{u"path"_s, row.path},           {u"name"_s, row.name}, {u"line"_s, row.line},
            {u"note"_s, row.note},           {u"mark"_s, row.mark}, {u"markTone"_s, int(row.markTone)},
            {u"takesTaps"_s, row.takesTaps}, {u"busy"_s, row.busy}};
}

QVariantList steps(int current) {
    QVariantList list;
    const QStringList names = projectstexts::stepNames();
    for (int index = 0; index < names.size(); ++index) {
        // Indexes start at 0 but the shown numbers at 1: steps(1) marks the step numbered "2". An
        // index outside the list marks none.
        list.append(QVariantMap{{u"number"_s, QString::number(index + 1)},
                                {u"name"_s, names.at(index)},
                                {u"current"_s, index == current},
                                {u"chevron"_s, index > 0}});
    }
    return list;
}

}  // namespace importrows
