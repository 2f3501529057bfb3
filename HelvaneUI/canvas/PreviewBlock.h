#pragma once

#include "HelvaneKit/canvas/CanvasPreview.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The page preview block's part for hosts and its address rules:
// `PreviewBlock.qml` is the block itself. A host that has a large browser
// window of its own sets `expand`; the blocks then show the Bigger chip
// that calls it.
class PreviewBlock {
public:
    PreviewBlock() = delete;

    using Expand = std::function<void(const QUrl& address)>;
    // Read each time a block is drawn; set on the GUI thread.
    static std::optional<Expand> expand;

    // The address as the status line shows it: host, ":" and the port when
    // one is named, then the path unless it is empty or "/"; the text
    // itself when it does not parse.
    static QString host(const QString& address);
    // What Bigger and Open take: the page that last finished loading, else
    // the preview's own address; none when that does not parse.
    static std::optional<QUrl> addressToOpen(const std::optional<QString>& currentURL, const QString& previewURL);
    // Opens the address in the browser: only web addresses go out.
    static bool open(const std::optional<QString>& currentURL, const QString& previewURL);
};
