#pragma once

#include "HelvaneUI/welcome/MacWelcomeFrame.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What a step's page shares: the panel's frame, whose model and panel
// state it follows and through which it writes and calls the host. With no
// frame a step shows a fresh model and calls nothing.
class WelcomeStepModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(MacWelcomeFrame* frame READ frame WRITE setFrame NOTIFY frameChanged)

public:
    explicit WelcomeStepModel(QObject* parent = nullptr);

    MacWelcomeFrame* frame() const { return frame_; }
    void setFrame(MacWelcomeFrame* frame);

signals:
    void frameChanged();

protected:
    const MacWelcomeModel& model() const;
    const MacWelcomeActions& actions() const;
    // Writes through the host's model; nothing without a frame.
    void edit(const std::function<void(MacWelcomeModel&)>& change) const;
    // Works the step's content out afresh from the model and panel state.
    virtual void refresh() = 0;
    // Called once a frame is set, after the first refresh.
    virtual void framed() {}

private:
    QPointer<MacWelcomeFrame> frame_;
    QList<QMetaObject::Connection> connections_;
};
