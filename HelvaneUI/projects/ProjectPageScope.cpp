/*
 * Hands each attached reader the page of its nearest enclosing scope, cached so that pageChanged
 * fires only on a real change; follow() passes itself to the chain as the callback.
 */
#include "HelvaneUI/projects/ProjectPageScope.h"

ProjectPageScope::ProjectPageScope(QQuickItem* parent) : QQuickItem(parent) {}

void ProjectPageScope::setPage(const ProjectPageValue& page) {
    // Equality compares the shared pointer, so a separately built page with the same content still
    // counts as new.
    if (page == page_) {
        return;
    }
    page_ = page;
    emit pageChanged();
}

ProjectPageValue ProjectPageScope::nearestTo(const QQuickItem* item) {
    const ProjectPageScope* scope = ScopeChain::nearest<ProjectPageScope>(item);
    return scope ? scope->page() : ProjectPageValue();
}

ProjectPageReader* ProjectPageScope::qmlAttachedProperties(QObject* object) {
    return new ProjectPageReader(object);
}

ProjectPageReader::ProjectPageReader(QObject* attachee)
    : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
    follow();
}

void ProjectPageReader::follow() {
    chain_.follow<ProjectPageScope>(this, item_.data(), &ProjectPageScope::pageChanged, [this] { follow(); });
    const ProjectPageValue nearest = ProjectPageScope::nearestTo(item_);
    if (!(nearest == page_)) {
        page_ = nearest;
        emit pageChanged();
    }
}
