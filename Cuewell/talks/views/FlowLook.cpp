#include "Cuewell/talks/views/FlowLook.h"

#include "Cuewell/settings/views/Look.h"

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

QVariantMap FlowLook::card(bool current) {
    return {{QStringLiteral("fill"), current ? 0.09 : 0.035}, {QStringLiteral("stroke"), current ? 0.2 : 0.0}};
}

QVariantMap FlowLook::chip(bool strong) {
    return {{QStringLiteral("color"), strong ? Look::text() : Look::soft()},
            {QStringLiteral("fill"), strong ? 0.13 : 0.06}};
}
