#include "HelvaneKit/contracts/WidgetView.h"

#include "HelvaneKit/contracts/WireKeyTable.h"

namespace {

const WireKeyTable<WidgetView>& keyTable() {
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
    return keyTable().decode(wire);
}

WireValue WidgetView::toWire() const {
    return keyTable().encode(*this);
}

bool WidgetView::operator==(const WidgetView& other) const {
    return keyTable().equal(*this, other);
}

size_t qHash(const WidgetView& view, size_t seed) {
    return keyTable().hash(view, seed);
}
