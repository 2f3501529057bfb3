#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QProcessEnvironment>

#include <optional>

namespace platform {

// The desktop's appearance settings that views follow: the colour scheme
// and whether the user asked for less motion or transparency. Read from the
// desktop's settings portal when one runs (and followed as they change);
// the environment variables TAVRO_COLOR_SCHEME (dark | light),
// TAVRO_REDUCE_MOTION and TAVRO_REDUCE_TRANSPARENCY (1 | 0) override it.
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    enum class ColorScheme {
        noPreference,
        dark,
        light
    };
    Q_ENUM(ColorScheme)

    // What the environment variables fix, leaving the rest to the portal.
    struct Overrides {
        std::optional<ColorScheme> colorScheme;
        std::optional<bool> reduceMotion;
        std::optional<bool> reduceTransparency;

        static Overrides from(const QProcessEnvironment& environment);
    };

    // The process's one reader, created on first use on the GUI thread.
    static DesktopAppearance& shared();

    // A reader over the given session bus (the shared one uses the
    // process's environment and session bus).
    DesktopAppearance(const Overrides& overrides, const QDBusConnection& bus);

    ColorScheme colorScheme() const { return colorScheme_; }
    bool reduceMotion() const { return reduceMotion_; }
    bool reduceTransparency() const { return reduceTransparency_; }

signals:
    void changed();

private slots:
    // The portal's SettingChanged(group, key, value).
    void settingChanged(const QDBusMessage& message);

private:
    void readPortal();
    void apply(const QString& group, const QString& key, const QVariant& value);

    ColorScheme colorScheme_ = ColorScheme::noPreference;
    bool reduceMotion_ = false;
    bool reduceTransparency_ = false;
    bool schemeOverridden_ = false;
    bool motionOverridden_ = false;
    bool transparencyOverridden_ = false;
    QDBusConnection bus_;
};

}  // namespace platform
