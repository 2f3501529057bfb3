/*
 * Carries one preview step between JSON and memory and words it for display. decode() reads the
 * keys that toWire() writes, and encodeList() gathers the toWire() objects of several steps into
 * one canonical JSON array. The actions are independent optionals, so nothing here stops a step
 * from having several set or none.
 */
#include "HelvaneKit/canvas/CanvasPreviewStep.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"
#include "HelvaneKit/contracts/CanonicalJson.h"

#include <cmath>

namespace {

QString withoutTextPrefix(QString target) {
    return target.remove(QStringLiteral("text="));
}

// The wait as a whole number of milliseconds, the fraction dropped. A wait
// too large for a 64-bit count, or not finite, is shown as it is rather
// than converted.
QString waitFigure(double wait) {
    // Truncation goes toward zero: 1500.9 gives 1500.
    const double whole = std::trunc(wait);
    constexpr double limit = 9223372036854775808.0;
    // The upper bound is exclusive because the limit is one more than the largest qint64, while
    // its negative is exactly the smallest. Converting a double outside this range to an integer
    // is undefined in C++.
    if (std::isfinite(whole) && whole < limit && whole >= -limit) {
        return QString::number(static_cast<qint64>(whole));
    }
    return QString::number(whole);
}

}  // namespace

// The order of the tests decides the wording: a step with both click and wait set reads as the
// click. The value is left out, so a fill shows only its target.
QString CanvasPreviewStep::label() const {
    if (click) {
        return QStringLiteral("Click ") + withoutTextPrefix(*click);
    }
    if (fill) {
        return QStringLiteral("Fill ") + *fill;
    }
    if (press) {
        return QStringLiteral("Press ") + *press;
    }
    if (wait) {
        return QStringLiteral("Wait ") + waitFigure(*wait) + QStringLiteral(" ms");
    }
    if (waitFor) {
        return QStringLiteral("Wait for ") + withoutTextPrefix(*waitFor);
    }
    if (goTo) {
        return QStringLiteral("Go to ") + *goTo;
    }
    // Reached for an eval step, and also for a step with no action set.
    return QStringLiteral("Run a script");
}

std::optional<CanvasPreviewStep> CanvasPreviewStep::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    CanvasPreviewStep step;
    step.click = read.optionalText(u"click");
    step.fill = read.optionalText(u"fill");
    step.value = read.optionalText(u"value");
    step.press = read.optionalText(u"press");
    step.wait = read.optionalNumber(u"wait");
    step.waitFor = read.optionalText(u"waitFor");
    step.goTo = read.optionalText(u"goto");
    step.eval = read.optionalText(u"eval");
    // Every key is optional, so an empty object decodes to an empty step; only a value that is not
    // an object or a mistyped key fails.
    if (!read.ok()) {
        return std::nullopt;
    }
    return step;
}

WireValue CanvasPreviewStep::toWire() const {
    std::vector<WireValue::Member> members;
    // Tests presence, not content: an empty text is still written, so it stays distinct from an
    // absent key.
    const auto addText = [&members](const char16_t* key, const std::optional<QString>& text) {
        if (text) {
            members.emplace_back(QString::fromUtf16(key), WireValue::string(*text));
        }
    };
    addText(u"click", click);
    addText(u"fill", fill);
    addText(u"value", value);
    addText(u"press", press);
    if (wait) {
        members.emplace_back(QStringLiteral("wait"), WireValue::floating(*wait));
    }
    addText(u"waitFor", waitFor);
    addText(u"goto", goTo);
    addText(u"eval", eval);
    return WireValue::object(std::move(members));
}

// An empty list still encodes, as an array without items.
platform::Result<QByteArray> CanvasPreviewStep::encodeList(const std::vector<CanvasPreviewStep>& steps) {
    std::vector<WireValue> items;
    items.reserve(steps.size());
    for (const CanvasPreviewStep& step : steps) {
        items.push_back(step.toWire());
    }
    return CanonicalJson::write(WireValue::array(std::move(items)));
}

bool CanvasPreviewStep::operator==(const CanvasPreviewStep& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
