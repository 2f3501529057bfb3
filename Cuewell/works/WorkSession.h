#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// What the works store needs of the call session: whether a call runs, the
// brief being written, and where the current work goes. The application
// hands the store its prompter through this. GUI thread only.
class WorkSession {
public:
    // The current work as the call sees it.
    struct CallWork {
        QString name;
        QString notes;
        QList<QUrl> files;
        bool operator==(const CallWork&) const = default;
    };

    virtual ~WorkSession() = default;

    // A call is running; the current work does not change meanwhile.
    virtual bool active() const = 0;
    virtual QString brief() const = 0;
    virtual void setBrief(const QString& brief) = 0;
    // Writes the session's own settings (its brief among them) at once.
    virtual void remember() = 0;
    virtual void setWork(const std::optional<CallWork>& work) = 0;
};
