/*
 * Passes a presentation's blocks for one surface to the block list, and signals its own properties
 * only when one of them differs.
 */
#include "ResultPresentationModel.h"

ResultPresentationModel::ResultPresentationModel(QObject* parent) : QObject(parent) {}

void ResultPresentationModel::show(const ValidatedPresentation& presentation, const QMap<QString, ResultData>& data,
                                   RenderSurface surface, const QString& fallbackText) {
    // Runs before the early return, since blocks or data can change while the three compared
    // values stay equal.
    blocks_.show(presentation.rejected ? std::vector<ValidatedPresentation::Block>() : presentation.blocksFor(surface),
                 data, surface);
    if (rejected_ == presentation.rejected && fallbackText_ == fallbackText && surface_ == surface) {
        return;
    }
    rejected_ = presentation.rejected;
    fallbackText_ = fallbackText;
    surface_ = surface;
    emit changed();
}
