#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What a page preview shows in its header: whether its first load of the
// run is still going, how many steps have run, whether it is still busy or
// done, the error that replaced the status line, and the address of the
// page that last finished loading. One per block; its coordinator writes
// it, the header reads it.
class PreviewStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool done READ done NOTIFY doneChanged)
    // The error text, undefined while there is none.
    Q_PROPERTY(QVariant error READ errorValue NOTIFY errorChanged)
    Q_PROPERTY(QVariant currentURL READ currentURLValue NOTIFY currentURLChanged)

public:
    // The fields the status line is made of.
    struct Fields {
        bool loading = true;
        int step = 0;
        bool done = false;
        std::optional<QString> error;
    };

    using QObject::QObject;

    bool loading() const { return fields_.loading; }
    int step() const { return fields_.step; }
    bool running() const { return running_; }
    bool done() const { return fields_.done; }
    const std::optional<QString>& error() const { return fields_.error; }
    const std::optional<QString>& currentURL() const { return currentURL_; }
    QVariant errorValue() const;
    QVariant currentURLValue() const;

    void setLoading(bool loading);
    void setStep(int step);
    void setRunning(bool running);
    void setDone(bool done);
    void setError(const std::optional<QString>& error);
    void setCurrentURL(const std::optional<QString>& address);

    // Back to the start of a run; the current address stays.
    Q_INVOKABLE void reset();

    // The status line for a preview of `total` steps whose address shows as
    // `host`.
    Q_INVOKABLE QString line(const QString& host, int total) const;
    static QString line(const Fields& fields, const QString& host, int total);

signals:
    void loadingChanged();
    void stepChanged();
    void runningChanged();
    void doneChanged();
    void errorChanged();
    void currentURLChanged();

private:
    Fields fields_;
    bool running_ = true;
    std::optional<QString> currentURL_;
};
