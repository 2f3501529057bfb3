#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// The HTML block's part for hosts: the hook through which a host opens a
// page large (none by default, so no enlarge button shows), and the page
// document the block's sandbox loads for a fragment. `HTMLBlock.qml` is the
// block itself.
class HTMLBlock {
public:
    HTMLBlock() = delete;

    using Expand = std::function<void(const QString& fragment)>;
    // Read each time a block is drawn; set on the GUI thread.
    static std::optional<Expand> expand;

    // The complete page document for a fragment, as the sandbox loads it.
    static QString document(QStringView fragment);
};
