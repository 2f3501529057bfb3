#pragma once

#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneUI/results/ResultDetailModel.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One result's page on the phone, for the result id its route carries:
// the result's detail while the catalogue holds its record, else the
// notice that it is not available here yet, with no way to try again (a
// catalogue still loading shows the notice too, not a spinner). The
// detail names the record's project from the host's names, "Personal"
// where they have none; every action of the detail does nothing.
class PhoneResultModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    // The notice as a view state map (`viewstatevariant`).
    Q_PROPERTY(QVariantMap notice READ notice CONSTANT)
    Q_PROPERTY(ResultDetailModel* detail READ detail CONSTANT)

public:
    explicit PhoneResultModel(QObject* parent = nullptr);

    void show(const QString& resultId, const ViewState<ResultCatalog>& results,
              const QHash<QString, QString>& projectNames, const QDateTime& now);

    bool available() const { return available_; }
    static QVariantMap notice();
    ResultDetailModel* detail() { return &detail_; }
    const QString& projectName() const { return projectName_; }

    // The name shown for a record's project: the host's name for its id
    // (the empty id for a record without one), else "Personal".
    static QString projectNameOf(const ResultRecord& record, const QHash<QString, QString>& projectNames);

signals:
    void availableChanged();

private:
    bool available_ = false;
    QString projectName_;
    ResultDetailModel detail_;
};
