#pragma once

#include <QDBusVariant>
#include <QObject>

namespace platform {

// The desktop's appearance settings that views follow: the colour scheme
// and whether the user asked for less motion or transparency. Read from the
// desktop's settings portal when one runs (and followed as they change);
// the environment variables TAVRO_COLOR_SCHEME (dark | light),
// TAVRO_REDUCE_MOTION and TAVRO_REDUCE_TRANSPARENCY (1 | 0) override it.
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    enum class ColorScheme { noPreference, dark, light };
    Q_ENUM(ColorScheme)

    // The process's one reader, created on first use on the GUI thread.
    static DesktopAppearance& shared();

    ColorScheme colorScheme() const { return colorScheme_; }
    bool reduceMotion() const { return reduceMotion_; }
    bool reduceTransparency() const { return reduceTransparency_; }

signals:
    void changed();

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    DesktopAppearance();
    void readPortal();
    void apply(const QString& group, const QString& key, const QVariant& value);

    ColorScheme colorScheme_ = ColorScheme::noPreference;
    bool reduceMotion_ = false;
    bool reduceTransparency_ = false;
    bool schemeOverridden_ = false;
    bool motionOverridden_ = false;
    bool transparencyOverridden_ = false;
};

}  // namespace platform
