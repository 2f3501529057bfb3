#pragma once

#include "HelvaneUI/shell/ProjectNotes.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The card of the notes the AIs keep about a project: how many there are,
// a line per note (the first five until the user asks for all) with the
// symbol of its kind, its title, summary and age, and the way to open the
// overview or one note, which goes to `reveal` as a path. A note whose slug
// would name a file outside the notes folder is listed but not opened.
class ProjectNotesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap card READ card NOTIFY cardChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY cardChanged)

public:
    using Reveal = std::function<void(const QString& path)>;

    explicit ProjectNotesModel(QObject* parent = nullptr);

    void setNotes(ProjectNotes notes);
    void setReveal(Reveal reveal) { reveal_ = std::move(reveal); }
    // The moment the ages are counted from; the shared clock's now unless
    // set.
    void setNow(const QDateTime& now);
    bool showsAll() const { return all_; }

    // The symbol of a note's kind, compared exactly.
    static QString icon(const QString& kind);
    // The folder and "/MAP.md", joined as they are.
    static QString overviewPath(const QString& folder);
    // The folder, "/", the slug and ".md", joined as they are; none for a
    // slug that is empty, holds "/", "\\" or a NUL, begins with "." or
    // leads out of the folder.
    static std::optional<QString> notePath(const QString& folder, const QString& slug);

    // "title", "count", "hasNotes", "openLabel", "emptyText", "hasToggle" and
    // "toggleLabel".
    QVariantMap card() const { return card_; }
    // Each shown note's "slug", "title", "summary", "symbol", "age" and
    // "openable".
    QVariantList lines() const { return lines_; }

    Q_INVOKABLE void openOverview();
    Q_INVOKABLE void openNote(const QString& slug);
    Q_INVOKABLE void toggleAll();

signals:
    void cardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    ProjectNotes notes_;
    Reveal reveal_ = [](const QString&) {};
    std::optional<QDateTime> now_;
    bool all_ = false;
    QVariantMap card_;
    QVariantList lines_;
};
