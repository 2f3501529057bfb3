#pragma once

#include "HelvaneUI/welcome/WelcomeStepModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The ready page over the panel's frame: the mark in its small notch (the
// default tool's, Claude's when none is chosen) and the closing line, which
// promises a hello only once an account is connected and a tool chosen.
class ReadyStepModel : public WelcomeStepModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mark READ mark NOTIFY contentChanged)
    Q_PROPERTY(QString line READ line NOTIFY contentChanged)
    Q_PROPERTY(QString notchLabel READ notchLabel CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    explicit ReadyStepModel(QObject* parent = nullptr);

    // The provider's raw value whose mark the notch shows.
    QString mark() const { return mark_; }
    QString line() const { return line_; }
    static QString notchLabel();
    static QString title();

    static QString markOf(const MacWelcomeModel& model);
    static QString lineOf(const MacWelcomeModel& model);

signals:
    void contentChanged();

protected:
    void refresh() override;

private:
    QString mark_;
    QString line_;
};
