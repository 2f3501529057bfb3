/*
 * Looks up one result in the catalogue and hands its record, optional content and project name to
 * the detail model. The page switches between detail and notice on the available flag alone, so
 * show has to be called again whenever the results or project names change.
 */
#include "HelvaneUI/phone/PhoneResultModel.h"

#include "HelvaneUI/foundation/ViewStateVariant.h"

PhoneResultModel::PhoneResultModel(QObject* parent) : QObject(parent) {}

void PhoneResultModel::show(const QString& resultId, const ViewState<ResultCatalog>& results,
                            const QHash<QString, QString>& projectNames, const QDateTime& now) {
    const std::optional<ResultCatalog> catalogue = results.value();
    // The default iterator merely fills in when there is no catalogue; available tests the
    // catalogue first, so it is never compared or dereferenced.
    const auto record =
        catalogue ? catalogue->records().constFind(resultId) : QHash<QString, ResultRecord>::const_iterator();
    const bool available = catalogue && record != catalogue->records().constEnd();
    // When the record is missing, the detail and project name keep their last values behind the
    // notice.
    if (available) {
        const auto content = catalogue->content().constFind(resultId);
        projectName_ = projectNameOf(*record, projectNames);
        detail_.show(*record, content != catalogue->content().constEnd() ? std::optional(*content) : std::nullopt,
                     projectName_, RenderSurface::phone, now, {});
    }
    // Signalled after the detail is filled, so a page that reacts finds the new content in place.
    if (available != available_) {
        available_ = available;
        emit availableChanged();
    }
}

QVariantMap PhoneResultModel::notice() {
    return viewstatevariant::toVariant(
        ViewState<bool>::error(QStringLiteral("This result is not available on this device yet."), false));
}

QString PhoneResultModel::projectNameOf(const ResultRecord& record, const QHash<QString, QString>& projectNames) {
    return projectNames.value(record.projectId.value_or(QString()), QStringLiteral("Personal"));
}
