#include "Cuewell/works/views/WorkRowModel.h"

#include "Cuewell/works/WorkTexts.h"
#include "Cuewell/works/Works.h"

#include <QUuid>
#include <QVariantMap>

using namespace Qt::StringLiterals;

WorkRowModel::WorkRowModel(Works& works, QObject* parent) : QObject(parent), works_(works) {
    connect(&works_, &Works::allChanged, this, &WorkRowModel::chipsChanged);
    connect(&works_, &Works::currentChanged, this, &WorkRowModel::chipsChanged);
}

QVariantList WorkRowModel::chips() const {
    QVariantList chips;
    for (const Work& work : works_.all()) {
        const bool lit = works_.current() == work.id;
        chips.append(QVariantMap{
            {u"id"_s, work.id.toString(QUuid::WithoutBraces)},
            {u"label"_s, work.name.isEmpty() ? WorkTexts::untitled() : work.name},
            {u"lit"_s, lit},
        });
    }
    return chips;
}

QString WorkRowModel::addLabel() const {
    return works_.all().isEmpty() ? WorkTexts::addFirst() : QString();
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
