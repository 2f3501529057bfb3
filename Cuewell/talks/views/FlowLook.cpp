#include "Cuewell/talks/views/FlowLook.h"

#include "Cuewell/settings/views/Look.h"
#include "Cuewell/talks/views/LineLooks.h"

QVariantMap FlowLook::texts() {
    return {
        {QStringLiteral("placeholder"), QStringLiteral("What you say here")},
        {QStringLiteral("chipTip"),
         QStringLiteral("Comes in with this line. Press to leave it on the slide from the start.")},
        {QStringLiteral("bringIn"), QStringLiteral("+ Bring in")},
        {QStringLiteral("readFromHere"), QStringLiteral("Read from here")},
        {QStringLiteral("bigMoment"), QStringLiteral("Big moment")},
        {QStringLiteral("bigTip"), QStringLiteral("The slide goes right up to what comes in")},
        {QStringLiteral("addTip"), QStringLiteral("A line after this one")},
        {QStringLiteral("removeTip"), QStringLiteral("Remove this line")},
    };
}

QString FlowLook::words(const QStringList& tokens, int said, int voice) {
    const QList<QColor> colours = linelooks::wordColours(int(tokens.size()), said, voice);
    QStringList coloured;
    for (qsizetype word = 0; word < tokens.size(); ++word) {
        coloured.append(QStringLiteral("<font color=\"%1\">%2</font>")
                            .arg(colours[word].name(QColor::HexRgb), tokens[word].toHtmlEscaped()));
    }
    return coloured.join(u' ');
}

QVariantList FlowLook::bars(double level) {
    QVariantList heights;
    for (const double height : linelooks::barHeights(level)) {
        heights.append(height);
    }
    return heights;
}

double FlowLook::barOpacity(double level) {
    return linelooks::barOpacity(level);
}

QString FlowLook::time(int seconds) {
    return linelooks::clock(seconds);
}

QVariantMap FlowLook::card(bool current) {
    return {{QStringLiteral("fill"), current ? 0.09 : 0.035}, {QStringLiteral("stroke"), current ? 0.2 : 0.0}};
}

QVariantMap FlowLook::chip(bool strong) {
    return {{QStringLiteral("color"), strong ? Look::text() : Look::soft()},
            {QStringLiteral("fill"), strong ? 0.13 : 0.06}};
}
