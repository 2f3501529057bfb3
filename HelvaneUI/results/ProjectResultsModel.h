#pragma once

#include "HelvaneKit/connect/ViewState.h"
#include "HelvaneKit/results/ResultCatalog.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/results/KeyedEntries.h"
#include "HelvaneUI/results/ProjectResultsSections.h"
#include "HelvaneUI/results/ResultActionsHandler.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One project's results screen: the breadcrumb and title of the chosen
// stage, the catalogue's load state, and the overview or the chosen kind's
// collection. The kind and topic start as the constructor gives them; a
// tap on a kind or topic row chooses it, and nothing here goes back. The
// search text starts empty. A tap on a result calls the handler's open and
// changes nothing.
class ProjectResultsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString breadcrumb READ breadcrumb NOTIFY stageChanged)
    Q_PROPERTY(QString title READ title NOTIFY stageChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY stageChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY shown)
    Q_PROPERTY(QString projectName READ projectName CONSTANT)
    Q_PROPERTY(QVariantMap viewState READ viewState NOTIFY shown)
    Q_PROPERTY(bool empty READ empty NOTIFY listChanged)
    Q_PROPERTY(QVariantMap emptyState READ emptyState CONSTANT)
    Q_PROPERTY(QString countLine READ countLine NOTIFY listChanged)
    Q_PROPERTY(bool searchable READ searchable NOTIFY listChanged)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder NOTIFY listChanged)
    Q_PROPERTY(KeyedEntries* entries READ entries CONSTANT)

public:
    explicit ProjectResultsModel(QObject* parent = nullptr);
    ProjectResultsModel(QString projectId, QString projectName, std::optional<QString> kind,
                        std::optional<QString> topic, QObject* parent = nullptr);

    void show(const ViewState<ResultCatalog>& state, const QDateTime& now, ResultActionsHandler actions);

    QString breadcrumb() const;
    QString title() const;
    QString query() const { return selection_.query; }
    void setQuery(const QString& query);
    QDateTime now() const { return now_; }
    QString projectName() const { return projectName_; }
    QVariantMap viewState() const { return viewState_; }
    bool empty() const { return screen_.empty; }
    static QVariantMap emptyState();
    QString countLine() const { return screen_.countLine; }
    bool searchable() const { return screen_.searchable; }
    QString searchPlaceholder() const { return screen_.searchPlaceholder; }
    KeyedEntries* entries() { return &entries_; }
    const ProjectResultsSections::Selection& selection() const { return selection_; }

    // A kind row's raw kind, a topic row's topic.
    Q_INVOKABLE void chooseKind(const QString& kind);
    Q_INVOKABLE void chooseTopic(const QString& topic);
    // Hands the result under the key to the host's open.
    Q_INVOKABLE void open(const QString& key) const;
    Q_INVOKABLE static QVariantMap look(const Palette& palette);

signals:
    void stageChanged();
    void shown();
    void listChanged();

private:
    void layOut();

    QString projectId_;
    QString projectName_;
    ProjectResultsSections::Selection selection_;
    std::optional<ResultCatalog> catalogue_;
    QDateTime now_;
    ResultActionsHandler actions_;
    QVariantMap viewState_;
    ProjectResultsSections::Screen screen_;
    KeyedEntries entries_;
};
