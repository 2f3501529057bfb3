#include "HelvaneUI/foundation/Fonts.h"

#include "HelvaneKit/following/DesignTokens.h"

#include <QDir>
#include <QFontDatabase>

namespace {

// Where Debian's fonts-inter package puts the family.
const char* const interFolder = "/usr/share/fonts/opentype/inter";
const char* const interFiles[] = {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"};

platform::Outcome<> loadInter() {
    QStringList missing;
    for (const char* file : interFiles) {
        const QString path = QDir(QString::fromLatin1(interFolder)).filePath(QString::fromLatin1(file));
        if (QFontDatabase::addApplicationFont(path) < 0) {
            missing << path;
        }
    }
    if (!missing.isEmpty()) {
        return platform::fail(QStringLiteral("The Inter font could not be loaded from %1 (is fonts-inter installed?)")
                                  .arg(missing.join(QStringLiteral(", "))));
    }
    return {};
}

}  // namespace

platform::Outcome<> Fonts::loadBundledFamily() {
    static const platform::Outcome<> outcome = loadInter();
    return outcome;
}

QString Fonts::family() {
    return QStringLiteral("Inter");
}

QFont Fonts::font(double pixelSize, QFont::Weight weight) {
    QFont font(family());
    // Qt takes whole pixel sizes; half sizes round up.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    return font;
}

QFont Fonts::title() {
    static const QFont font = Fonts::font(DesignTokens::TypeScale::title, QFont::DemiBold);
    return font;
}

QFont Fonts::titleSmall() {
    static const QFont font = Fonts::font(DesignTokens::TypeScale::titleSmall, QFont::DemiBold);
    return font;
}

QFont Fonts::body() {
    static const QFont font = Fonts::font(DesignTokens::TypeScale::body);
    return font;
}

QFont Fonts::bodyEmphasis() {
    static const QFont font = Fonts::font(DesignTokens::TypeScale::body, QFont::Medium);
    return font;
}

QFont Fonts::meta() {
    static const QFont font = Fonts::font(DesignTokens::TypeScale::metadata);
    return font;
}

QFont Fonts::section() {
    static const QFont font = Fonts::font(13, QFont::DemiBold);
    return font;
}

QFont Fonts::metric() {
    static const QFont font = Fonts::font(DesignTokens::TypeScale::metric, QFont::Medium);
    return font;
}

QFont Fonts::mono() {
    static const QFont font = [] {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setStyleHint(QFont::Monospace);
        fixed.setPixelSize(12);
        return fixed;
    }();
    return font;
}
