#pragma once

#include <QString>

#include <array>
#include <optional>

struct PanelScreen;

// Where a notch panel lives: grown out of the camera housing, or floating as
// an island under the top edge of a screen without one. The raw value is the
// word of the placement setting.
class PrompterPlacement {
public:
    enum Value {
        notch,
        island
    };

    constexpr PrompterPlacement(Value value = notch) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The placement whose raw value equals the word exactly; nothing otherwise.
    static std::optional<PrompterPlacement> fromRawValue(const QString& raw);
    static const std::array<PrompterPlacement, 2>& allCases();

    // The placement for the user's choice on a screen: "notch" and "island"
    // as they say, anything else the notch only where the screen has a
    // housing of at least 150 points.
    static PrompterPlacement choose(const QString& choice, const PanelScreen& screen);
    // The screen's housing in a few words, for the log.
    static QString describe(const PanelScreen& screen);
    // The width of the screen's housing, or of the simulated one.
    static double housingWidth(const PanelScreen& screen);
    // The height above the panel's content: the housing's, else the top bar's.
    static double housingHeight(const PanelScreen& screen);

    QString rawValue() const;

private:
    Value value_;
};
