#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWindow;

namespace platform {

// The live web views one window may hold. Each is a browser renderer of
// tens of megabytes, and a canvas can hold many web blocks, so a window
// holds at most `most` at once; a view asked for beyond that waits, in the
// order asked, until a live one goes.
class WebViewSlots : public QObject {
    Q_OBJECT
public:
    static constexpr int most = 8;

    // The slots of a window, made with it on first use.
    static WebViewSlots& of(QWindow* window);

    // Asks a slot for a holder. True when it has one now; otherwise it
    // waits and `granted` tells when it gets one. Asking again while holding
    // or waiting changes nothing.
    bool ask(QObject* holder);
    // Gives the holder's slot back, or stops it waiting. A holder that is
    // destroyed gives its slot back itself.
    void giveBack(QObject* holder);

    bool holds(const QObject* holder) const;
    int live() const;
    int waiting() const;

signals:
    void granted(QObject* holder);

private:
    explicit WebViewSlots(QWindow* window);
    void forget(QObject* holder);
    void grantWaiting();

    QList<QObject*> live_;
    QList<QObject*> waiting_;
};

}  // namespace platform
