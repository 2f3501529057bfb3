#include "Cuewell/works/views/WorkRowModel.h"

#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/Works.h"

#include <QUuid>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

QString workRowLabel(const Work& work) {
    return work.name.isEmpty() ? WorkTexts::untitled() : work.name;
}

}  // namespace

WorkRowModel::WorkRowModel(Works& works, QObject* parent) : QObject(parent), works_(works) {
    connect(&works_, &Works::allChanged, this, &WorkRowModel::chipsChanged);
    connect(&works_, &Works::currentChanged, this, &WorkRowModel::chipsChanged);
    for (const auto change : {&Works::allChanged, &Works::currentChanged, &Works::keptBriefChanged}) {
        connect(&works_, change, this, &WorkRowModel::noteChanged);
    }
}

QVariantList WorkRowModel::chips() const {
    QVariantList chips;
    for (const Work& work : works_.all()) {
        const bool lit = works_.current() == work.id;
        chips.append(QVariantMap{
            {u"id"_s, work.id.toString(QUuid::WithoutBraces)},
            {u"label"_s, workRowLabel(work)},
            {u"lit"_s, lit},
        });
    }
    return chips;
}

QString WorkRowModel::addLabel() const {
    return works_.all().isEmpty() ? WorkTexts::addFirst() : QString();
}

QString WorkRowModel::note() const {
    const std::optional<Works::KeptBrief> kept = works_.keptBrief();
    if (!kept) {
        return {};
    }
    if (kept->work) {
        const std::optional<Work> keeper = works_.find(*kept->work);
        return keeper ? WorkTexts::briefKeptWith(workRowLabel(*keeper)) : QString();
    }
    // The brief of calls without a work comes back with the lit chip's
    // click; with no chip lit there is no click to name.
    const std::optional<Work> lit = works_.current() ? works_.find(*works_.current()) : std::nullopt;
    return lit ? WorkTexts::briefKeptPlain(workRowLabel(*lit)) : QString();
}

QString WorkRowModel::addTip() {
    return WorkTexts::addTip();
}

QString WorkRowModel::editTip() {
    return WorkTexts::editTip();
}

void WorkRowModel::tap(const QString& id) {
    const QUuid work = QUuid::fromString(id);
    if (works_.current() == work) {
        works_.pick(std::nullopt);
    } else if (works_.find(work)) {
        works_.pick(work);
    }
}

void WorkRowModel::edit(const QString& id) {
    const QUuid work = QUuid::fromString(id);
    if (works_.find(work)) {
        works_.onEdit(work);
    }
}

void WorkRowModel::add() {
    works_.onEdit(works_.make());
}
