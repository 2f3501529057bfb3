/*
 * Registers the font files with Qt and builds the fonts that views use by family name, size and
 * weight. `loadBundledFamily` does the registering and reports what failed; the font getters only
 * name a family and never check that outcome, so Qt substitutes another face for one it cannot
 * find. The named styles are each built on first use and then handed out as copies, which a caller
 * may change without affecting the next one.
 */
#include "HelvaneUI/foundation/Fonts.h"

#include "HelvaneKit/following/DesignTokens.h"

#include <QDir>
#include <QFontDatabase>

namespace {

// The files expected in one folder, with the package to name when any of them fails to load.
struct BundledFace {
    QString folder;
    QStringList files;
    QString package;
};

platform::Outcome<> loadBundledFaces() {
    // Where Debian's packages put the faces: Inter for all text, DejaVu Sans
    // Mono for code, so both look the same on every desktop whatever its own
    // font configuration prefers.
    const BundledFace faces[] = {
        {QStringLiteral("/usr/share/fonts/opentype/inter"),
         {QStringLiteral("Inter-Regular.otf"), QStringLiteral("Inter-Medium.otf"), QStringLiteral("Inter-SemiBold.otf"),
          QStringLiteral("Inter-Bold.otf")},
         QStringLiteral("fonts-inter")},
        {QStringLiteral("/usr/share/fonts/truetype/dejavu"),
         {QStringLiteral("DejaVuSansMono.ttf"), QStringLiteral("DejaVuSansMono-Bold.ttf")},
         QStringLiteral("fonts-dejavu-core")},
    };
    QStringList missing;
    QStringList packages;
    for (const BundledFace& face : faces) {
        // Tracked per folder, so a package is named once however many of its files fail: two
        // missing Inter files add two paths but one package.
        bool loaded = true;
        for (const QString& file : face.files) {
            const QString path = QDir(face.folder).filePath(file);
            // A negative id means that Qt could not load the file. The loop carries on, so that a
            // single message lists every failure.
            if (QFontDatabase::addApplicationFont(path) < 0) {
                missing << path;
                loaded = false;
            }
        }
        if (!loaded) {
            packages << face.package;
        }
    }
    // The equal-width digits face is made from Inter by the build and
    // carried in the program's resources.
    for (const QString& weight :
         {QStringLiteral("Regular"), QStringLiteral("Medium"), QStringLiteral("SemiBold"), QStringLiteral("Bold")}) {
        const QString path = QStringLiteral(":/fonts/InterTabular-%1.otf").arg(weight);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            // Only the path is noted, because no package supplies this face.
            missing << path;
        }
    }
    if (!missing.isEmpty()) {
        // The three texts are filled in by one `arg` call, so a percent sign inside a path is not
        // taken for a placeholder. One package reads "is fonts-inter installed?", two are joined
        // by "and" after "are".
        return platform::fail(QStringLiteral("The bundled fonts could not be loaded from %1 (%2 %3 installed?)")
                                  .arg(missing.join(QStringLiteral(", ")),
                                       packages.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                                       packages.join(QStringLiteral(" and "))));
    }
    return {};
}

}  // namespace

platform::Outcome<> Fonts::loadBundledFamily() {
    // Loading runs once per process and its outcome is kept, failure included: fonts installed
    // later are picked up only after a restart.
    static const platform::Outcome<> outcome = loadBundledFaces();
    return outcome;
}

QString Fonts::family() {
    return QStringLiteral("Inter");
}

QString Fonts::tabularFamily() {
    return QStringLiteral("Inter Tabular");
}

QFont Fonts::tabular(double pixelSize, QFont::Weight weight) {
    // Built through `font` so that size rounding and weight match the ordinary face; only the
    // family differs.
    QFont face = font(pixelSize, weight);
    face.setFamily(tabularFamily());
    return face;
}

// Sizes less than a pixel apart can come out alike: 12.5 and 13 both give 13, while 11.5 gives 12.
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

QString Fonts::monoFamily() {
    return QStringLiteral("DejaVu Sans Mono");
}

QFont Fonts::mono() {
    static const QFont font = [] {
        QFont fixed(monoFamily());
        // The hint steers Qt to another fixed-width face when the named family is not available.
        fixed.setStyleHint(QFont::Monospace);
        fixed.setPixelSize(12);
        return fixed;
    }();
    return font;
}
