/*
 * Validates a widget tree and holds either a model tree or a text fallback for it. show() rebuilds
 * when the view or resolver differs and otherwise refreshes the models in place; root_ being null
 * is what marks the fallback state.
 */
#include "WidgetTreeModel.h"

#include "HelvaneKit/contracts/WidgetValidator.h"

WidgetTreeModel::WidgetTreeModel(QObject* parent) : QObject(parent) {}

WidgetTreeModel::~WidgetTreeModel() = default;

void WidgetTreeModel::show(const WidgetView& view, std::shared_ptr<const ResultDataResolver> resolver,
                           ResultActions actions) {
    actions_ = ResultActionsValue(std::move(actions));
    // Compared before the resolver is moved into its member, which would hide a change of
    // resolver. On the first call shown_ is empty and so differs from any view.
    const bool sameTree = shown_ == view && resolver_ == resolver;
    resolver_ = std::move(resolver);
    // Keeping the node models spares the views a rebuild. The signal is still needed, because the
    // actions were replaced above.
    if (sameTree) {
        refresh();
        emit changed();
        return;
    }
    shown_ = view;
    if (root_) {
        // The views of the old tree may read it until they go.
        root_->deleteLater();
        root_ = nullptr;
    }
    const WidgetValidator::Result result = WidgetValidator::validate(view);
    provenance_ = resolver_->provenance().caseName();
    if (result.isValid()) {
        notice_.clear();
        fallbackText_.clear();
        root_ = new WidgetNodeModel(result.view().root, resolver_, this);
    } else {
        // root_ stays null here, so valid() turns false.
        notice_ = widgetnode::fallbackNotice(result.issues().size());
        fallbackText_ = result.text();
    }
    emit changed();
}

void WidgetTreeModel::refresh() {
    if (root_) {
        root_->refresh();
    }
    // No resolver is held until the first show(), yet refresh() can be called from QML before
    // that.
    if (resolver_) {
        const QString provenance = resolver_->provenance().caseName();
        if (provenance != provenance_) {
            provenance_ = provenance;
            emit changed();
        }
    }
}
