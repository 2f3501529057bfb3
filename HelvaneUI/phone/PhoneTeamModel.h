#pragma once

#include "HelvaneKit/connect/WorkspaceSnapshot.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the phone's team screen shows of a workspace: the counters, and the
// members whose name holds the searched text (all of them while it is
// empty), at most `limit`, each with their devices, the agents they own and
// the marks of up to three providers those run on. An agent is a member's
// when its owner is the member's name, letter case counting and Unicode
// composition not; so two members of one name share their agents.
class PhoneTeamModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY shownChanged)
    Q_PROPERTY(QString back READ back CONSTANT)
    // [value, label] texts of the members, resources and needs-review
    // counters.
    Q_PROPERTY(QVariantList counters READ counters NOTIFY shownChanged)
    // What is typed into the search field, kept as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // One entry per listed member: {id, name, subtitle, providers (raw
    // values, at most three), separator}.
    Q_PROPERTY(QVariantList members READ memberRows NOTIFY shownChanged)
    // "Showing L of N · search to find anyone" past the limit, else empty.
    Q_PROPERTY(QString footer READ footer NOTIFY shownChanged)
    // The screen's fixed texts: search, invite.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    // A member as listed: the agents they own and their providers.
    struct Listed {
        Member member;
        qsizetype resources = 0;
        // Distinct, by raw value, at most three.
        QList<ProviderKind> providers;
    };

    explicit PhoneTeamModel(QObject* parent = nullptr);

    void setSnapshot(const WorkspaceSnapshot& snapshot);
    // Below 0 lists nothing, as 0 does.
    void setLimit(int limit);
    void setQuery(const QString& query);

    static QString title();
    QString subtitle() const;
    static QString back();
    QVariantList counters() const;
    QString query() const { return query_; }
    QVariantList memberRows() const;
    QString footer() const;
    static QVariantMap texts();

    // The members the search keeps, in snapshot order.
    qsizetype matchCount() const { return matches_; }
    const QList<Listed>& listed() const { return listed_; }

    static constexpr int defaultLimit = 8;
    static constexpr int shownProviders = 3;

signals:
    void shownChanged();
    void queryChanged();

private:
    // Works out the listed members from the snapshot, the limit and the
    // search, once per change.
    void list();

    WorkspaceSnapshot snapshot_;
    int limit_ = defaultLimit;
    QString query_;
    qsizetype matches_ = 0;
    QList<Listed> listed_;
};
