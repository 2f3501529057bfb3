#pragma once

#include "HelvaneUI/foundation/ScopeChain.h"
#include "HelvaneUI/projects/ProjectPageValue.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ProjectPageReader;

// Sets the open project for everything inside it: the project page puts
// its own canvas in one, so that the project's sections placed in that
// canvas draw this project. A view reads the nearest enclosing scope as
// `ProjectPageScope.page`; with none around it the page is absent.
class ProjectPageScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ProjectPageReader)
    Q_PROPERTY(ProjectPageValue page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit ProjectPageScope(QQuickItem* parent = nullptr);

    ProjectPageValue page() const { return page_; }
    void setPage(const ProjectPageValue& page);

    // The page of the scope nearest above the item, or an absent one.
    static ProjectPageValue nearestTo(const QQuickItem* item);
    static ProjectPageReader* qmlAttachedProperties(QObject* object);

signals:
    void pageChanged();

private:
    ProjectPageValue page_;
};

// What a view reads of the scopes around it; it follows the view as it
// moves between parents and the scope as its page changes.
class ProjectPageReader : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ProjectPageValue page READ page NOTIFY pageChanged)

public:
    explicit ProjectPageReader(QObject* attachee);

    ProjectPageValue page() const { return page_; }

signals:
    void pageChanged();

private:
    void follow();

    QPointer<QQuickItem> item_;
    ScopeChain chain_;
    ProjectPageValue page_;
};
