#include "Cuewell/settings/views/CompareCardModel.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/ConnectModel.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

CompareCardModel::CompareCardModel(Prompter& prompter, ConnectModel& connect, QObject* parent)
    : QObject(parent), prompter_(prompter) {
    QObject::connect(&connect, &ConnectModel::revisionChanged, this, &CompareCardModel::refresh);
    QObject::connect(&prompter_, &Prompter::modelChanged, this, &CompareCardModel::refresh);
    refresh();
}

QColor CompareCardModel::onFill() {
    return QColor::fromRgbF(1, 1, 1, 0.07f);
}

QColor CompareCardModel::barOff() {
    return QColor::fromRgbF(1, 1, 1, 0.28f);
}

QString CompareCardModel::title() {
    return u"How they do in a call"_s;
}

QString CompareCardModel::about() {
    return u"Measured by us: 12 buyer's questions in English and Turkish, with four long files, in Instant and in "
           u"Assist. How soon the first words appear, and how many answers were right."_s;
}

QString CompareCardModel::rightHelp() {
    return u"Right answers"_s;
}

QList<CompareCardModel::Row> CompareCardModel::rowsFor(const ModelComparison::Links& links, PrompterModel model,
                                                       const std::optional<QString>& codexModel) {
    const QList<Bench> mine = ModelComparison::mine(links);
    const double scale = ModelComparison::scale(mine);
    QList<Row> rows;
    for (const Bench& bench : mine) {
        Row row;
        row.bench = bench;
        row.on = ModelComparison::on(bench, model, codexModel);
        row.plus = u"+ "_s + bench.plus();
        if (const auto minus = bench.minus()) {
            row.minus = u"\u2212 "_s + *minus;
        }
        row.barWidth = bench.first * barFrame / scale;
        row.first = QString::asprintf("%.1f s", bench.first);
        row.right = QString::number(bench.right) + u'/' + QString::number(bench.of);
        rows.append(row);
    }
    return rows;
}

void CompareCardModel::refresh() {
    const QList<Row> rows = rowsFor(ModelComparison::current(), prompter_.model(), Connections::codexModel());
    if (rows == rows_) {
        return;
    }
    rows_ = rows;
    emit rowsChanged();
}

QVariantList CompareCardModel::rows() const {
    QVariantList out;
    for (const Row& row : rows_) {
        out.append(QVariantMap{{u"name"_s, row.bench.name},
                               {u"on"_s, row.on},
                               {u"plus"_s, row.plus},
                               {u"minus"_s, row.minus},
                               {u"barWidth"_s, row.barWidth},
                               {u"first"_s, row.first},
                               {u"right"_s, row.right}});
    }
    return out;
}

void CompareCardModel::use(int index) {
    if (index < 0 || index >= rows_.size()) {
        return;
    }
    ModelComparison::use(rows_[index].bench, prompter_);
    refresh();
}

void CompareCardModel::reread() {
    refresh();
}
