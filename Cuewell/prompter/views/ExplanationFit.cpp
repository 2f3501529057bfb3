#include "Cuewell/prompter/views/ExplanationFit.h"

#include "Cuewell/prompter/views/TextFit.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QList<TextFit::Word> wordsOf(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QList<TextFit::Word> words;
    for (const QString& word : text.split(spaces, Qt::SkipEmptyParts)) {
        words.append({word, true});
    }
    return words;
}

// One text of the rows, as the look gives it.
struct Row {
    QString text;
    double size = 0;
    QFont::Weight weight = QFont::Normal;
    double room = 0;
    int limit = 0;
};

ExplanationFit::Text laidOut(const Row& row, double scale, double smallest) {
    if (row.text.isEmpty()) {
        return {};
    }
    const QList<TextFit::Word> words = wordsOf(row.text);
    // Shrinks in the width to its two lines, never below the look's
    // smallest share of its own size.
    const int pixels = TextFit::pixelSize(words, row.size * scale, row.weight, row.room, row.limit, smallest / scale);
    const int lines = std::min(TextFit::lineCount(words, Fonts::font(pixels, row.weight), row.room), row.limit);
    return {pixels, std::max(lines, 1)};
}

double heightOf(const ExplanationFit::Text& text, QFont::Weight weight) {
    if (text.lines == 0) {
        return 0;
    }
    return std::ceil(QFontMetricsF(Fonts::font(text.pixels, weight)).height()) * text.lines;
}

}  // namespace

ExplanationFit::Fit ExplanationFit::of(const QVariantMap& look, double width, double height) {
    if (look.isEmpty()) {
        return {};
    }
    const auto number = [&](const char* key) { return look.value(QString::fromLatin1(key)).toDouble(); };
    const QString want = look.value(QStringLiteral("want")).toString();
    const double rowsWidth = std::min(width, number("widest"));
    const QFont label = Fonts::font(number("labelSize"), QFont::Bold);
    const double sayRoom = rowsWidth -
                           QFontMetricsF(label).horizontalAdvance(look.value(QStringLiteral("sayLabel")).toString()) -
                           number("sayLabelSpacing");
    const int limit = look.value(QStringLiteral("maxLines")).toInt();
    const double smallest = number("minScale");
    const double spacing = number("spacing");

    Row wantRow{want, number("wantSize"), QFont::DemiBold, rowsWidth, limit};
    Row whyRow{want.isEmpty() ? QString() : look.value(QStringLiteral("why")).toString(), number("whySize"),
               QFont::Medium, rowsWidth, limit};
    Row sayRow{want.isEmpty() ? QString() : look.value(QStringLiteral("say")).toString(), number("saySize"),
               QFont::DemiBold, sayRoom, limit};
    Row waitingRow{look.value(QStringLiteral("waiting")).toString(), number("waitingSize"), QFont::Medium, rowsWidth,
                   limit};

    const auto layOut = [&](double scale) {
        Fit fit;
        fit.want = laidOut(wantRow, scale, smallest);
        fit.why = laidOut(whyRow, scale, smallest);
        fit.say = laidOut(sayRow, scale, smallest);
        fit.waiting = laidOut(waitingRow, scale, smallest);
        int shown = 0;
        fit.height = 0;
        for (const auto& [text, weight] : {std::pair{fit.want, wantRow.weight}, std::pair{fit.why, whyRow.weight},
                                           std::pair{fit.waiting, waitingRow.weight}}) {
            if (text.lines > 0) {
                fit.height += heightOf(text, weight);
                ++shown;
            }
        }
        if (fit.say.lines > 0) {
            // The label stands on the say's first baseline.
            fit.height += number("sayTop") + heightOf(fit.say, sayRow.weight);
            ++shown;
        }
        fit.height += spacing * std::max(shown - 1, 0);
        return fit;
    };

    // All texts shrink together, a pixel of the largest at a time, down to
    // the smallest scale.
    const double largest = std::max({wantRow.size, whyRow.size, sayRow.size, waitingRow.size});
    Fit fit = layOut(1);
    for (double pixels = std::round(largest) - 1; fit.height > height && pixels >= largest * smallest - 1e-9;
         --pixels) {
        fit = layOut(pixels / largest);
    }
    if (fit.height <= height) {
        return fit;
    }
    // Then the lines go: the words to say first, then the why, the want.
    fit = layOut(smallest);
    for (Row* row : {&sayRow, &whyRow, &wantRow, &waitingRow}) {
        if (fit.height <= height) {
            break;
        }
        row->limit = 1;
        fit = layOut(smallest);
    }
    return fit;
}

QVariantMap ExplanationFit::fit(const QVariantMap& look, double width, double height) {
    const Fit fit = of(look, width, height);
    const auto text = [](const Text& t) {
        return QVariantMap{{QStringLiteral("pixels"), t.pixels}, {QStringLiteral("lines"), t.lines}};
    };
    return {
        {QStringLiteral("want"), text(fit.want)}, {QStringLiteral("why"), text(fit.why)},
        {QStringLiteral("say"), text(fit.say)},   {QStringLiteral("waiting"), text(fit.waiting)},
        {QStringLiteral("height"), fit.height},
    };
}
