#include "HelvaneUI/shell/ShellTexts.h"

#include <QCoreApplication>

namespace {

QString shellText(const char* text) {
    return QCoreApplication::translate("HelvaneUI", text);
}

}  // namespace

namespace shelltexts {

QString needYou(qint64 count) {
    return (count == 1 ? shellText("%1 needs you") : shellText("%1 need you")).arg(count);
}

QString working(qint64 count) {
    return shellText("%1 working").arg(count);
}

QString ready(qint64 count) {
    return shellText("%1 ready").arg(count);
}

QString openActivityTooltip(const QString& detail) {
    return shellText("%1 — open Activity").arg(detail);
}

QString openHelvane() {
    return shellText("Open Helvane");
}

QString answerReady() {
    return shellText("Your answer is ready");
}

QString aiAnswered() {
    return shellText("Your AI answered");
}

QString open() {
    return shellText("Open");
}

QString view() {
    return shellText("View");
}

QString resultReady() {
    return shellText("Result ready");
}

}  // namespace shelltexts
