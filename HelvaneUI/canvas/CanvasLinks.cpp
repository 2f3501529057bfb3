/*
 * Sorts an address into web, mail or inert by parsing it as a strict URL, and hands only the first
 * two kinds to the desktop. Both open and toolTip ask kindOf, so the tip shows only on links that
 * open turns down.
 */
#include "CanvasLinks.h"

#include "Platform/workspace/Workspace.h"

#include <QCoreApplication>
#include <QUrl>

namespace CanvasLinks {

Kind kindOf(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return Kind::inert;
    const QString scheme = url.scheme().toLower();
    // A web address needs a host as well as its scheme, so "https:page" stays inert.
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return Kind::web;
    if (scheme == QLatin1String("mailto") && !url.path().trimmed().isEmpty())
        return Kind::mail;
    return Kind::inert;
}

bool open(const QString& address) {
    switch (kindOf(address)) {
    case Kind::web:
        return platform::Workspace::open(QUrl(address, QUrl::StrictMode));
    case Kind::mail:
        return platform::Workspace::openMail(QUrl(address, QUrl::StrictMode));
    case Kind::inert:
        break;
    }
    return false;
}

QString toolTip(const QString& address) {
    // An empty address is inert too, but gets no tip.
    if (address.isEmpty() || kindOf(address) != Kind::inert)
        return {};
    return QCoreApplication::translate("CanvasLinks", "Only web and mail links open from here.");
}

}  // namespace CanvasLinks
