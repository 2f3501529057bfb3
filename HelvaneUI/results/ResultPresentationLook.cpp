/*
 * Picks a presentation's sizes by surface, with the notch as the one special case and other
 * surfaces sharing the larger values, and supplies the kind and translated reason for a rejected
 * one.
 */
#include "ResultPresentationLook.h"

#include <QCoreApplication>

double ResultPresentationLook::spacing(RenderSurface surface) {
    return surface == RenderSurface::notch ? 6 : 14;
}

double ResultPresentationLook::headlineSize(RenderSurface surface) {
    return surface == RenderSurface::notch ? 14 : 22;
}

QString ResultPresentationLook::rejectedKind() {
    return QStringLiteral("presentation");
}

QString ResultPresentationLook::rejectedReason() {
    return QCoreApplication::translate("ResultBlocks",
                                       "This result's layout could not be shown safely. Showing text instead.");
}
