/*
 * Decodes through a chain of libheif objects: a context reads the file, the context gives the
 * primary image's handle, and the handle gives the decoded pixels. Each object goes into a
 * unique_ptr as soon as it exists, so every early return frees what was made so far.
 */
#include "Platform/images/HeifPicture.h"

#include <QFile>

#include <libheif/heif.h>

#include <memory>

namespace platform {

namespace {

struct HeifContextRelease {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HeifHandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct HeifImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};

}  // namespace

QImage heifPicture(const QString& path) {
    std::unique_ptr<heif_context, HeifContextRelease> context(heif_context_alloc());
    if (!context) {
        return {};
    }
    // The error's code is the only part looked at: whatever went wrong, the caller gets a null
    // image.
    if (heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code !=
        heif_error_Ok) {
        return {};
    }
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok) {
        return {};
    }
    std::unique_ptr<heif_image_handle, HeifHandleRelease> handle(primary);
    // Decoding applies the file's rotation and mirroring unless told not to.
    heif_image* decoded = nullptr;
    // Asking for interleaved RGBA puts all four channels in one plane, which lets a single QImage
    // wrap it below.
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code !=
        heif_error_Ok) {
        return {};
    }
    std::unique_ptr<heif_image, HeifImageRelease> image(decoded);
    int stride = 0;
    // Rows may be padded, so the stride reported here, not 4 × width, must be used to step from
    // row to row.
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (plane == nullptr || width < 1 || height < 1) {
        return {};
    }
    // The wrapping image does not own the plane: copy it before it goes.
    return QImage(plane, width, height, stride, QImage::Format_RGBA8888)
        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

}  // namespace platform
