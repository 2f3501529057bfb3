/*
 * Packs a catalogue row into a list entry's fields and later unpacks it to open the result, with
 * the "result" field as the link between the two.
 */
#include "OpenEntry.h"

#include "HelvaneUI/results/ResultRowValue.h"

using namespace Qt::StringLiterals;

void putResultRow(QVariantMap& fields, const ResultCatalog::InboxRow& row) {
    fields.insert(u"result"_s, QVariant::fromValue(ResultRowValue(row)));
}

void openEntry(const KeyedEntries& entries, const QString& key, const ResultActionsHandler& actions) {
    for (const KeyedEntries::Entry& entry : entries.entries()) {
        // Headers and kind or topic rows carry no "result" field, so a tap on their key opens
        // nothing.
        if (entry.key == key && entry.fields.contains(u"result"_s)) {
            const ResultRowValue row = entry.fields.value(u"result"_s).value<ResultRowValue>();
            const ResultRecord& record = row.row().record();
            actions.open(ResultRef{record.resultId, record.revision, record.projectId});
            return;
        }
    }
}
