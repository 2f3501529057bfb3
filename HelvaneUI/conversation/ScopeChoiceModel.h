#pragma once

#include "HelvaneKit/connect/ProjectRow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class PresentationStore;

// The project scope and the AI a message goes out with, as the composer's
// chips and the scope pill show and set them in the conversation store:
// the current names and marks, the projects offered (the first 200, or
// those whose name holds the pill's search), and the choices, which write
// the store and send nothing.
class ScopeChoiceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString scopeName READ scopeName NOTIFY scopeChanged)
    Q_PROPERTY(bool scopeIsProject READ scopeIsProject NOTIFY scopeChanged)
    Q_PROPERTY(QString scopeId READ scopeId NOTIFY scopeChanged)
    Q_PROPERTY(QString scopeLabel READ scopeLabel NOTIFY scopeChanged)
    Q_PROPERTY(QString pillTitle READ pillTitle NOTIFY scopeChanged)
    // The chip's menu: the names of the first 200 projects.
    Q_PROPERTY(QStringList chipTitles READ chipTitles NOTIFY projectsChanged)
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // {id, name, current} of the pill's list.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool allCurrent READ allCurrent NOTIFY scopeChanged)
    Q_PROPERTY(QString providerName READ providerName NOTIFY providerChanged)
    Q_PROPERTY(QString providerMark READ providerMark NOTIFY providerChanged)
    Q_PROPERTY(double providerMarkOpacity READ providerMarkOpacity NOTIFY providerChanged)
    Q_PROPERTY(QString providerLabel READ providerLabel NOTIFY providerChanged)
    // The AI chip's menu: the short names of the choices.
    Q_PROPERTY(QStringList providerTitles READ providerTitles NOTIFY providerChanged)
    Q_PROPERTY(QString autoTitle READ autoTitle CONSTANT)
    Q_PROPERTY(QString autoProviderTitle READ autoProviderTitle CONSTANT)
    Q_PROPERTY(QString allProjectsTitle READ allProjectsTitle CONSTANT)
    Q_PROPERTY(QString allProjectsNote READ allProjectsNote CONSTANT)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder CONSTANT)
    Q_PROPERTY(QString pillHelp READ pillHelp CONSTANT)
    Q_PROPERTY(QString clearHelp READ clearHelp CONSTANT)

public:
    // The most projects a list shows without a search.
    static constexpr qsizetype mostListed = 200;

    explicit ScopeChoiceModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);
    void setProjects(QList<ProjectRow> projects);
    // The AIs offered, in the menu's order.
    void setChoices(QList<ProviderKind> choices);

    // The projects whose name holds the query (trimmed of spaces and tabs,
    // any case), in order; the first 200 for an empty query.
    static QList<ProjectRow> filtered(const QList<ProjectRow>& projects, const QString& query);

    QString scopeName() const;
    bool scopeIsProject() const;
    QString scopeId() const;
    QString scopeLabel() const;
    QString pillTitle() const;
    QStringList chipTitles() const;
    bool open() const { return open_; }
    void setOpen(bool open);
    const QString& query() const { return query_; }
    void setQuery(const QString& query);
    QVariantList rows() const;
    bool allCurrent() const { return !scopeIsProject(); }
    QString providerName() const;
    QString providerMark() const;
    double providerMarkOpacity() const;
    QString providerLabel() const;
    QStringList providerTitles() const;
    static QString autoTitle();
    static QString autoProviderTitle();
    static QString allProjectsTitle();
    static QString allProjectsNote();
    static QString searchPlaceholder();
    static QString pillHelp();
    static QString clearHelp();

    // The chip's items and the pill's clear button.
    Q_INVOKABLE void chooseAuto();
    Q_INVOKABLE void chooseProject(const QString& id, const QString& name);
    // The chip's project item at that place.
    Q_INVOKABLE void chooseListed(int index);
    // The pill's rows also close the popover and empty its search.
    Q_INVOKABLE void pickAll();
    Q_INVOKABLE void pickProject(const QString& id, const QString& name);
    // A provider's raw value, or empty for the user's primary AI.
    Q_INVOKABLE void chooseProvider(const QString& raw);
    // The AI chip's item at that place among the choices.
    Q_INVOKABLE void chooseProviderAt(int index);

signals:
    void scopeChanged();
    void projectsChanged();
    void openChanged();
    void queryChanged();
    void rowsChanged();
    void providerChanged();

private:
    void closePopover();

    QPointer<PresentationStore> store_;
    QList<ProjectRow> projects_;
    QList<ProviderKind> choices_;
    bool open_ = false;
    QString query_;
};
