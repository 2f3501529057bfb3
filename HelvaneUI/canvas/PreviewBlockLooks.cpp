/*
 * Joins the block's QML to the C++ rules behind it: QML's loose values become optionals here, and
 * the address and status wording is left to PreviewBlock and PreviewStatus. It keeps no state of
 * its own; the hook behind the Bigger chip belongs to PreviewBlock.
 */
#include "HelvaneUI/canvas/PreviewBlockLooks.h"

#include "HelvaneUI/canvas/PreviewBlock.h"
#include "HelvaneUI/canvas/PreviewStatus.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QStringList>

namespace {

std::optional<QString> optionalText(const QVariant& value) {
    // QML's undefined and null both mean no value; anything else is read as text.
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    return value.toString();
}

}  // namespace

QFont PreviewBlockLooks::titleFont() {
    return Fonts::font(11.5, QFont::DemiBold);
}

QFont PreviewBlockLooks::lineFont() {
    return Fonts::font(10.5);
}

QFont PreviewBlockLooks::addressFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(12);
    return font;
}

QFont PreviewBlockLooks::numberFont() {
    return Fonts::font(10, QFont::Bold);
}

QFont PreviewBlockLooks::stepFont() {
    return Fonts::font(11.5);
}

QVariantMap PreviewBlockLooks::shown(const CanvasBlockValue& block) {
    // Stands in when the block holds another kind of payload, so the map below has all its keys:
    // no steps, a total of 0 and the title "Live preview".
    static const CanvasPreview none;
    const auto* given = block.block().as<CanvasPreview>();
    const CanvasPreview* preview = given ? given : &none;
    QStringList steps;
    for (const CanvasPreviewStep& step : preview->steps) {
        steps.append(step.label());
    }
    return {{QStringLiteral("url"), preview->url},
            {QStringLiteral("title"), preview->title.value_or(QStringLiteral("Live preview"))},
            {QStringLiteral("host"), PreviewBlock::host(preview->url)},
            {QStringLiteral("total"), int(preview->steps.size())},
            {QStringLiteral("steps"), steps},
            {QStringLiteral("mobile"), preview->device == QLatin1String("mobile")},
            {QStringLiteral("height"), preview->height ? QVariant(*preview->height) : QVariant()}};
}

QString PreviewBlockLooks::line(const QVariant& error, bool loading, int step, bool done, const QString& host,
                                int total) {
    return PreviewStatus::line({loading, step, done, optionalText(error)}, host, total);
}

QColor PreviewBlockLooks::dotColor(const QVariant& error) {
    return optionalText(error) ? amber() : green();
}

double PreviewBlockLooks::contentHeight(bool isStatic, const QVariant& height, double natural) {
    if (isStatic) {
        return natural;
    }
    // A height of 300 gives 300 and an undefined one 520. An explicit 0 counts as given and stays
    // 0.
    return height.isValid() && !height.isNull() ? height.toDouble() : defaultHeight();
}

bool PreviewBlockLooks::canExpand() {
    // Both layers are checked, since a host may set the optional to an empty function, and calling
    // that would throw.
    return PreviewBlock::expand.has_value() && bool(*PreviewBlock::expand);
}

void PreviewBlockLooks::expand(const QVariant& currentURL, const QString& url) {
    const std::optional<QUrl> address = PreviewBlock::addressToOpen(optionalText(currentURL), url);
    // The hook is tested again at the click, as it may have been cleared since the chip was drawn.
    if (canExpand() && address) {
        (*PreviewBlock::expand)(*address);
    }
}

void PreviewBlockLooks::open(const QVariant& currentURL, const QString& url) {
    // The result is dropped, so QML does not hear whether a browser opened.
    PreviewBlock::open(optionalText(currentURL), url);
}
