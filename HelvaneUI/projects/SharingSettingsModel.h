#pragma once

#include "HelvaneUI/shell/ProjectSharing.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The card that says what the user's AI may share with a shared project
// and how the other members' AIs may use it: three rows of choices, the
// daily limit under "Up to a limit", the keys shared in the project and the
// latest files exchanged. It keeps nothing of its own: every change goes to
// `set` as a whole new record, and shows once the host hands it back.
class SharingSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap card READ card NOTIFY cardChanged)

public:
    using Set = std::function<void(const ProjectSharing& sharing)>;

    // The daily limit's bounds.
    static constexpr qint64 fewestJobs = 1;
    static constexpr qint64 mostJobs = 500;

    explicit SharingSettingsModel(QObject* parent = nullptr);

    void setSharing(ProjectSharing sharing);
    void setSet(Set set) { set_ = std::move(set); }

    // The limit one step down or up: by tens from 20 up, by ones below,
    // held within the bounds.
    static qint64 stepped(qint64 value, bool up);
    // Whether the step that way can be taken from the value.
    static bool canStep(qint64 value, bool up);
    // The note under the files row for its value.
    static QString documentsNote(const QString& documents);

    // "title", "note", "rows" (each "field", "title", "note" and "chips",
    // each "value", "label", "marked"), "limit" ("shown", "text",
    // "canLower", "canRaise", "lowerName", "raiseName"), "keys" ("title", "empty", "emptyText",
    // "lines", each "what", "holders", "vault") and "files" ("shown",
    // "title", "lines", each "id", "incoming", "name", "party", "size",
    // "tooltip").
    QVariantMap card() const { return card_; }

    // A chip of the row of that field ("documents", "results" or "jobs").
    Q_INVOKABLE void pick(const QString& field, const QString& value);
    Q_INVOKABLE void lower();
    Q_INVOKABLE void raise();

signals:
    void cardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(bool up);
    void refresh();

    std::optional<ProjectSharing> sharing_;
    Set set_ = [](const ProjectSharing&) {};
    QVariantMap card_;
};
