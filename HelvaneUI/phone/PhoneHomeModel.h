#pragma once

#include "HelvaneKit/connect/WorkspaceSnapshot.h"
#include "HelvaneUI/phone/PhoneRoute.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the phone's home screen shows of one workspace snapshot, top to
// bottom: the header's activity and live counts, three counters, the items
// that need the user, the first projects, and the items ready for the
// user; and the route each tap sends. Everything is worked out again when
// the snapshot or the project limit changes; the screen changes no data.
class PhoneHomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dateLine READ dateLine WRITE setDateLine NOTIFY dateLineChanged)
    Q_PROPERTY(int maxProjects READ maxProjects WRITE setMaxProjects NOTIFY shownChanged)
    // The header: the AI mark's activity by its raw name, the live counts,
    // and the provenance by its case name.
    Q_PROPERTY(QString activity READ activity NOTIFY shownChanged)
    Q_PROPERTY(int working READ working NOTIFY shownChanged)
    Q_PROPERTY(int ready READ ready NOTIFY shownChanged)
    Q_PROPERTY(int needsYou READ needsYou NOTIFY shownChanged)
    Q_PROPERTY(QString provenance READ provenance NOTIFY shownChanged)
    // [value, label] texts of the resources, working and ready counters.
    Q_PROPERTY(QVariantList counters READ counters NOTIFY shownChanged)
    // Rows of {id, title, subtitle, glyph, separator}; the projects' rows
    // also have `marks`, the brand mark ids of their first three providers.
    Q_PROPERTY(QVariantList needsYouRows READ needsYouRows NOTIFY shownChanged)
    Q_PROPERTY(QVariantList projectRows READ projectRows NOTIFY shownChanged)
    Q_PROPERTY(QVariantList readyRows READ readyRows NOTIFY shownChanged)
    // Under the projects when some are not shown; empty otherwise.
    Q_PROPERTY(QString projectsFooter READ projectsFooter NOTIFY shownChanged)
    // The screen's fixed texts: title, search, account, needsYouHeader,
    // projectsHeader, readyHeader, review.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneHomeModel(QObject* parent = nullptr);

    void setSnapshot(const WorkspaceSnapshot& snapshot);
    const WorkspaceSnapshot& snapshot() const { return snapshot_; }
    // Where taps are reported; none reports nothing.
    void setGo(PhoneGo go) { go_ = std::move(go); }

    QString dateLine() const { return dateLine_; }
    void setDateLine(const QString& dateLine);
    int maxProjects() const { return maxProjects_; }
    // A negative limit shows no project, as zero does.
    void setMaxProjects(int maxProjects);

    QString activity() const;
    int working() const { return static_cast<int>(counts_.working); }
    int ready() const { return static_cast<int>(counts_.ready); }
    int needsYou() const { return static_cast<int>(counts_.needsYou); }
    QString provenance() const;
    QVariantList counters() const;
    QVariantList needsYouRows() const { return itemRows(true); }
    QVariantList projectRows() const;
    QVariantList readyRows() const { return itemRows(false); }
    QString projectsFooter() const;
    static QVariantMap texts();

    // The projects shown, in snapshot order.
    QList<ProjectRow> shownProjects() const;

    // The header row: the conversation.
    Q_INVOKABLE void openConversation() const;
    // "Review" on any needs-you row: the plan approval sheet.
    Q_INVOKABLE void review() const;
    // The shown project at that position, with its whole row.
    Q_INVOKABLE void openProject(int index) const;
    // Any ready row: the Ready inbox.
    Q_INVOKABLE void openReady() const;

    // The most providers a project row shows marks of.
    static constexpr int shownProviders = 3;
    static constexpr int defaultMaxProjects = 5;

signals:
    void dateLineChanged();
    void shownChanged();

private:
    QVariantList itemRows(bool needsYou) const;
    void send(const PhoneRoute& route) const;

    WorkspaceSnapshot snapshot_;
    ProjectProjection::Counters counts_;
    QString dateLine_;
    int maxProjects_ = defaultMaxProjects;
    PhoneGo go_;
};
