#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QList>
#include <QString>

// A proposed plan shown to the user for approval.
struct PlanPreview {
    // One line of the plan: who carries it out, with which provider.
    struct Item {
        QString owner;
        ProviderKind provider = ProviderKind::claude;
        QString title;

        bool operator==(const Item& other) const = default;
    };

    QString planId;
    qint64 revision = 0;
    QString summary;
    QList<Item> items;
    QString costNote;
    bool approved = false;

    bool operator==(const PlanPreview& other) const = default;
};

size_t qHash(const PlanPreview::Item& item, size_t seed = 0);
size_t qHash(const PlanPreview& plan, size_t seed = 0);
