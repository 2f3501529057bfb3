#pragma once

#include "HelvaneKit/connect/DataProvenance.h"
#include "HelvaneUI/phone/PhoneConnection.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What the phone's connections screen shows of one project: the accounts
// it is connected to and the skills it can draw on, in the order given,
// and the one button, which asks its creator to find a further tool. The
// rows only show; nothing else calls back.
class PhoneConnectionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY shownChanged)
    Q_PROPERTY(QString back READ back NOTIFY shownChanged)
    // The provenance by its case name.
    Q_PROPERTY(QString provenance READ provenance NOTIFY shownChanged)
    // One entry per connection: {id, brand, title, subtitle, status,
    // healthy, separator}.
    Q_PROPERTY(QVariantList connections READ connectionRows NOTIFY shownChanged)
    // One entry per skill: {id, symbol, title, subtitle, separator}.
    Q_PROPERTY(QVariantList skills READ skillRows NOTIFY shownChanged)
    // The screen's fixed texts: accountsHeader, accountsFooter,
    // skillsHeader, skillsFooter, findTool.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    explicit PhoneConnectionsModel(QObject* parent = nullptr);

    void setProjectName(const QString& projectName);
    void setConnections(const QList<PhoneConnection>& connections);
    void setSkills(const QList<PhoneSkill>& skills);
    void setProvenance(const DataProvenance& provenance);
    // Left out, "Find a tool" does nothing.
    void setOnFindTool(std::function<void()> onFindTool) { onFindTool_ = std::move(onFindTool); }

    static QString title();
    // The project's name, then " · project-scoped", also when it is empty.
    QString subtitle() const;
    QString back() const { return projectName_; }
    QString provenance() const;
    QVariantList connectionRows() const;
    QVariantList skillRows() const;
    static QVariantMap texts();

    Q_INVOKABLE void findTool() const;

signals:
    void shownChanged();

private:
    QString projectName_;
    QList<PhoneConnection> connections_;
    QList<PhoneSkill> skills_;
    DataProvenance provenance_;
    std::function<void()> onFindTool_;
};
