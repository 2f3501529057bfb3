#pragma once

#include "HelvaneKit/connect/ProjectRow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PresentationStore;

// The phone's message bar over the conversation store: it keeps nothing
// of its own. It shows the store's draft, whether it is blank (empty once
// spaces and tabs are trimmed; line breaks count), the preferred
// provider's mark and the project scope's chip, and offers the AIs and
// projects to choose from; every edit, choice and send goes straight to
// the store, and a send the store refuses changes nothing and says
// nothing.
class PhoneComposerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString draft READ draft NOTIFY shownChanged)
    Q_PROPERTY(bool blank READ blank NOTIFY shownChanged)
    // "waveform" while blank, "arrow.up" otherwise.
    Q_PROPERTY(QString sendSymbol READ sendSymbol NOTIFY shownChanged)
    // "Voice" while blank, "Send" otherwise.
    Q_PROPERTY(QString sendLabel READ sendLabel NOTIFY shownChanged)
    // "Scope: " and the chosen project's name, or "Auto".
    Q_PROPERTY(QString scopeLabel READ scopeLabel NOTIFY shownChanged)
    // The preferred provider's mark, empty while none is chosen.
    Q_PROPERTY(QString providerMark READ providerMark NOTIFY shownChanged)
    // The chosen project's name, empty for "Auto".
    Q_PROPERTY(QString scopeChip READ scopeChip NOTIFY shownChanged)
    // The AI section's items after its "Auto": {title, provider}.
    Q_PROPERTY(QVariantList providerItems READ providerItems CONSTANT)
    // The Project section's items after its "Auto": {title, id}, at most
    // 200.
    Q_PROPERTY(QVariantList projectItems READ projectItems NOTIFY projectsChanged)
    // The bar's fixed texts: placeholder, aiSection, autoAI, projectSection,
    // autoProject.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    static constexpr qsizetype mostProjects = 200;

    explicit PhoneComposerModel(QObject* parent = nullptr);

    void setStore(PresentationStore* store);
    void setProjects(const QList<ProjectRow>& projects);

    QString draft() const;
    bool blank() const;
    QString sendSymbol() const;
    QString sendLabel() const;
    QString scopeLabel() const;
    QString providerMark() const;
    QString scopeChip() const;
    static QVariantList providerItems();
    QVariantList projectItems() const;
    static QVariantMap texts();

    // Whether a draft is blank for the bar: nothing but space separators
    // and tabs.
    static bool isBlank(const QString& draft);

    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void send();
    // A provider by its raw value; an empty text chooses "Auto".
    Q_INVOKABLE void chooseProvider(const QString& provider);
    // A listed project by its id; an empty text chooses "Auto", an id the
    // list does not hold nothing.
    Q_INVOKABLE void chooseProject(const QString& id);

signals:
    void shownChanged();
    void projectsChanged();

private:
    QPointer<PresentationStore> store_;
    QList<ProjectRow> projects_;
};
