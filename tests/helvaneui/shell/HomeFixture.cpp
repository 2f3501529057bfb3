/*
 * Supplies the home tests with fixed content, so that their checks can rely on exact texts and
 * ids. The conversation is played into the caller's scene step by step and leaves its store and
 * clock changed, while the pulse and the canvas are plain values built afresh on each call. The
 * canvas goes through the real JSON decoder, so a change in the format it accepts shows up here
 * first.
 */
#include "HomeFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace homefixture {

QString converse(HomeScene& scene) {
    scene.change([](ShellActions& a) { a.homeSize = QSizeF(width, height); });
    const QString catering = scene.say(u"Who is catering?"_s);
    scene.answer(u"Ada's kitchen, soup and salad for twelve."_s, catering);
    scene.pass(60);
    const QString venue = scene.say(u"Is the loft booked for Thursday?"_s);
    // Delivery is marked by the id of the venue question, which is also the one returned; the
    // catering id stays inside.
    scene.deliver(venue, MessageDelivery::acknowledged);
    scene.answer(u"Yes — from ten, with the keys at the desk.\n\n"
                 "| Room | From | Seats |\n| --- | --- | --- |\n| Loft | 10:00 | 12 |\n| Terrace | 12:00 | 8 |"_s,
                 venue);
    scene.pass(1);
    return venue;
}

MastersPulse mastersPulse() {
    MastersPulse pulse;
    pulse.projectId = u"offsite"_s;
    pulse.projectName = u"Offsite"_s;
    pulse.message.id = u"m7"_s;
    pulse.message.from = u"Ada's AI"_s;
    pulse.message.type = u"proposal"_s;
    pulse.message.text = u"Move the dinner to eight?"_s;
    pulse.waiting = true;
    return pulse;
}

CanvasView canvas(const QDateTime& created, const QString& layout, const QString& key) {
    // Key "loft" gives the id "loft-1". Both arguments go in unescaped, so a quote in either would
    // break the JSON.
    const QString json = uR"({"id":"%1-1","key":"%1","rev":1,"title":"Thursday at the loft","layout":"%2","blocks":[
        {"kind":"text","text":"The loft is yours from ten; the keys wait at the desk.","placement":"leading"},
        {"kind":"metrics","items":[{"label":"Guests","value":"12"},{"label":"Rooms","value":"2"},
                                   {"label":"Budget","value":"€1,400"}],"placement":"trailing"},
        {"kind":"checklist","items":[{"text":"Book the loft","done":true},{"text":"Order the food","done":true},
                                     {"text":"Print the badges","done":false}],"placement":"below"},
        {"kind":"text","text":"Doors open at nine for the crew.","placement":"below"}]})"_s.arg(key, layout);
    std::optional<CanvasView> view = CanvasView::decode(json.toUtf8());
    EXPECT_TRUE(view.has_value()) << json.toStdString();
    view->setCreated(created);
    return *view;
}

}  // namespace homefixture
