#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <xcb/xcb.h>

// Counts the X errors the server sends on Qt's own connection while it is
// alive, as Qt reads them (Qt logs each one, at debug level). The server
// sends an error right after the request it refused, so once Qt has read a
// request's answer that was asked later, every error before it is counted.
class QtXErrors : public QAbstractNativeEventFilter {
public:
    // `window`: a window of the program's, whose property changes Qt reads.
    explicit QtXErrors(QWindow& window);
    ~QtXErrors() override;
    QtXErrors(const QtXErrors&) = delete;
    QtXErrors& operator=(const QtXErrors&) = delete;

    // The errors of the requests made so far; -1 when Qt's connection
    // never gave the answer of the request asked last.
    int count();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWindow& window_;
    xcb_atom_t mark_ = XCB_ATOM_NONE;
    int errors_ = 0;
    int marksSeen_ = 0;
};
