/*
 * Gives WidgetView its wire decoding, encoding, equality and hash, all four driven by one shared
 * key table so that they cover the same fields.
 */
#include "HelvaneKit/contracts/WidgetView.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const WireKeyTable<WidgetView>& widgetViewKeys() {
    // Built once, on first use, as a function-local static, which C++ makes thread-safe. Order
    // matters: when id and root are both bad, only id is reported.
    static const WireKeyTable<WidgetView> table(QStringLiteral("widget view"),
                                                {
                                                    {u"id", &WidgetView::id},
                                                    {u"root", &WidgetView::root},
                                                    {u"schema_version", &WidgetView::schemaVersion},
                                                    {u"project_id", &WidgetView::projectId},
                                                });
    return table;
}

}  // namespace

platform::Result<WidgetView> WidgetView::fromWire(const WireValue& wire) {
    return widgetViewKeys().decode(wire);
}

WireValue WidgetView::toWire() const {
    return widgetViewKeys().encode(*this);
}

bool WidgetView::operator==(const WidgetView& other) const {
    return widgetViewKeys().equal(*this, other);
}

size_t qHash(const WidgetView& view, size_t seed) {
    return widgetViewKeys().hash(view, seed);
}
