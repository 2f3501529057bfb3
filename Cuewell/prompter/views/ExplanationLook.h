#pragma once

#include <QString>
#include <QVariantMap>

// The rows of one explanation: what they want in large type, why under it,
// and the words to say after the label "Say"; until a want arrives, the
// waiting sentence. Large in place of the lines, small under the strip.
struct ExplanationLook {
    QString want;
    QString why;
    QString say;
    // Shown while the reply carries no want yet.
    QString waiting;
    double spacing = 7;
    double wantSize = 22;
    double whySize = 15;
    double saySize = 17;
    double sayTop = 3;
    double waitingSize = 18;
    double widest = 480;

    static constexpr double labelSize = 10.5;
    static constexpr double sayLabelSpacing = 7;
    static constexpr int maxLines = 2;
    // A text may shrink this far to fit its two lines.
    static constexpr double minScale = 0.8;

    static QString sayLabel();
    static ExplanationLook of(const QString& text, bool large);

    QVariantMap toVariant() const;

    bool operator==(const ExplanationLook&) const = default;
};
