/*
 * Passes Qt's messages through one handler that copies the chosen ones to AppLog and forwards each
 * to the handler installed before it. logLineOf() alone decides what is logged and in which form.
 */
#include "Platform/log/LogRouting.h"

#include "Platform/log/AppLog.h"

#include <QByteArrayView>

namespace platform {

namespace {

QtMessageHandler previousHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (const auto line = logLineOf(type, context.category, message)) {
        AppLog::info(*line);
    }
    // Forwarding doesn't depend on the choice above, so debug messages left out of the log still
    // get here.
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

QString levelOf(QtMsgType type) {
    switch (type) {
    case QtWarningMsg:
        return QStringLiteral("warning");
    case QtCriticalMsg:
        return QStringLiteral("critical");
    case QtFatalMsg:
        return QStringLiteral("fatal");
    case QtDebugMsg:
    case QtInfoMsg:
        break;
    }
    return QStringLiteral("info");
}

}  // namespace

std::optional<QString> logLineOf(QtMsgType type, const char* category, const QString& message) {
    if (type == QtDebugMsg) {
        return std::nullopt;
    }
    const QByteArrayView name = category ? QByteArrayView(category) : QByteArrayView("default");
    const bool ours = name.startsWith("tavro.");
    if (type == QtInfoMsg) {
        if (!ours) {
            return std::nullopt;
        }
        return message;
    }
    // A warning "no device" in category "qt.multimedia" becomes "qt.multimedia warning: no
    // device".
    return QString::fromUtf8(name) + u' ' + levelOf(type) + QStringLiteral(": ") + message;
}

void routeMessagesToLog() {
    previousHandler = qInstallMessageHandler(handleMessage);
}

}  // namespace platform
