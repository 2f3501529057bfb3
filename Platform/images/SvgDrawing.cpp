/*
 * Parses the document with librsvg, works out the output size from the declared one, and lets
 * cairo draw straight into the memory of a QImage. The QImage owns the pixels and must outlive the
 * cairo surface laid over it, so the surface is flushed and destroyed before the image is
 * returned.
 */
#include "Platform/images/SvgDrawing.h"

#include <cairo.h>
// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

namespace {

struct SvgHandleRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

// The drawing's declared size in pixels: its width and height, or its view
// box when it gives no absolute size.
std::optional<std::pair<double, double>> declaredSvgSize(RsvgHandle* handle) {
    double width = 0;
    double height = 0;
    // Sizes given in percent have no pixel value by themselves, so this call reports false for
    // them. The view box then serves just as well, since svgDrawing uses only the proportions and
    // rescales to longerSide.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) {
        return std::pair(width, height);
    }
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength lengthWidth{};
    RsvgLength lengthHeight{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthWidth, &hasHeight, &lengthHeight, &hasViewBox,
                                         &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        return std::pair(viewBox.width, viewBox.height);
    }
    return std::nullopt;
}

}  // namespace

QImage svgDrawing(const QByteArray& document, int longerSide) {
    if (document.isEmpty() || longerSide < 1) {
        return {};
    }
    // No base file is given, so librsvg resolves no reference to another
    // file, and it never fetches from the network.
    GError* error = nullptr;
    // GLib expects the error pointer to be null on entry. It is still null after a successful
    // parse, so the render call can use it again.
    std::unique_ptr<RsvgHandle, SvgHandleRelease> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(document.constData()), static_cast<gsize>(document.size()), &error));
    if (!handle) {
        g_clear_error(&error);
        return {};
    }
    const auto declared = declaredSvgSize(handle.get());
    if (!declared) {
        return {};
    }
    const auto [declaredWidth, declaredHeight] = *declared;
    // A 100 × 50 drawing with longerSide 400 gets scale 4 and becomes 400 × 200. A 1000 × 1
    // drawing with longerSide 250 would get height 0.25, floored to 0, so max raises it to 1.
    const double scale = longerSide / std::max(declaredWidth, declaredHeight);
    const int width = std::max(1, static_cast<int>(std::floor(declaredWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::floor(declaredHeight * scale)));
    // This format has the same layout as CAIRO_FORMAT_ARGB32, premultiplied 32-bit pixels in
    // native byte order, so no conversion is needed after drawing.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    // A new QImage holds uninitialised memory, which would show wherever the drawing paints
    // nothing.
    image.fill(Qt::transparent);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, width, height,
                                                                   static_cast<int>(image.bytesPerLine()));
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    g_clear_error(&error);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return drawn ? image : QImage();
}

}  // namespace platform
