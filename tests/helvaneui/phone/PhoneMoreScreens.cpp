/*
 * Builds the QML for six phone screens inside the phone frame and gives their models sample
 * content. The text from inFrame goes into a scene together with imports(), since its live form
 * uses the T prefix declared there. Once the scene exists, modelOf finds the screen by its object
 * name and returns its model, and fill chooses the content from the model's type. The object name
 * "screen" is what ties these steps together, so it must stay the same in inFrame and modelOf.
 */
#include "PhoneMoreScreens.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneUI/phone/PhoneConnectionsModel.h"
#include "HelvaneUI/phone/PhoneMemoryModel.h"
#include "HelvaneUI/phone/PhoneNightShiftModel.h"
#include "HelvaneUI/phone/PhonePaymentModel.h"
#include "HelvaneUI/phone/PhoneShareModel.h"
#include "HelvaneUI/phone/PhoneTeamModel.h"

namespace morescreens {

// Each entry pairs the QML type that inFrame creates with a short name for the screen. The size is
// fixed: a seventh entry needs a larger number here, and also its own branch in fill, or its model
// stays empty.
const Screen all[6] = {{"PhoneConnectionsScreen", "connections"}, {"PhoneShareScreen", "share"},
                       {"PhonePaymentSheet", "payment"},          {"PhoneNightShiftScreen", "night-shift"},
                       {"PhoneMemoryScreen", "memory"},           {"PhoneTeamScreen", "team"}};

// The still form puts the screen straight into the frame. The live form wraps it in a Component
// and makes that the first page of a StackView, so the screen is created by the stack. Only the
// type name differs between screens; it is pasted in unchecked and has to be a valid QML type.
QByteArray inFrame(const char* type, bool isStatic) {
    const QByteArray screen = QByteArray(type) + " { objectName: \"screen\"; anchors.fill: parent }";
    const QByteArray content =
        isStatic ? screen
                 : "Component { id: page; " + screen + " }\nT.StackView { anchors.fill: parent; initialItem: page }";
    return "PhoneFrame { time: \"9:41\"; island: PhoneIslands.idle()\n" + content + "\n}";
}

// The newline at the end matters, because QML text may follow it directly. The still form does not
// use the alias, so the import is simply idle there.
QByteArray imports() {
    return "import QtQuick.Templates as T\n";
}

// Gives null when no item is called "screen" or when its model property holds no QObject. The
// result is a plain QObject; the caller does not own it, and fill works out the concrete type.
QObject* modelOf(const OffscreenWindow& scene) {
    auto* screen = qobject_cast<QQuickItem*>(scene.find("screen"));
    return screen ? screen->property("model").value<QObject*>() : nullptr;
}

// Tries the six model types in turn and fills the first that matches. qobject_cast gives null for
// a null pointer as well, so a null or unknown model falls through every branch and nothing
// happens, without any message.
void fill(QObject* model) {
    if (auto* connections = qobject_cast<PhoneConnectionsModel*>(model)) {
        connections->setProjectName(QStringLiteral("Brackwell"));
        // The rows differ on purpose: two connected, one expired with its flag false, and a brand
        // name that is plainly not a known one, so the screen also has to cope with a brand it may
        // not recognise.
        connections->setConnections({{QStringLiteral("c1"), QStringLiteral("github"), QStringLiteral("GitHub"),
                                      QStringLiteral("Morlan · repo read"), QStringLiteral("Connected"), true},
                                     {QStringLiteral("c2"), QStringLiteral("slack"), QStringLiteral("Slack"),
                                      QStringLiteral("Team · post only"), QStringLiteral("Expired"), false},
                                     {QStringLiteral("c3"), QStringLiteral("no-such-brand"), QStringLiteral("Ledger"),
                                      QStringLiteral("Finance · read"), QStringLiteral("Connected"), true}});
        connections->setSkills({{QStringLiteral("s1"), QStringLiteral("Release notes"), QStringLiteral("v3 · shared"),
                                 QStringLiteral("doc.text")},
                                {QStringLiteral("s2"), QStringLiteral("Brand voice"), QStringLiteral("v1 · yours"),
                                 QStringLiteral("checkmark.seal")}});
    } else if (auto* share = qobject_cast<PhoneShareModel*>(model)) {
        share->setBrand(QStringLiteral("github"));
        share->setTitle(QStringLiteral("GitHub · brackwell-org"));
        // One owner has the flag set and one does not, and the second name brings letters outside
        // ASCII into the picture.
        share->setOwners({{QStringLiteral("Morlan"), true}, {QStringLiteral("Ödön Kovács"), false}});
        share->setDestination(QStringLiteral("Research"));
        share->setDelegationNote(QStringLiteral("Research asks for a summary of open issues; the answer comes back, "
                                                "the key stays here."));
    } else if (auto* payment = qobject_cast<PhonePaymentModel*>(model)) {
        payment->setBrand(QStringLiteral("stripe"));
        payment->setMerchant(QStringLiteral("Lumen Prints"));
        payment->setAmount(QStringLiteral("€1,240.50"));
        payment->setNote(QStringLiteral("Posters for the launch, 40 at A2, delivered Friday to the studio on "
                                        "Harbour Street"));
        payment->setMethod(QStringLiteral("Visa ·· 4242"));
    } else if (auto* night = qobject_cast<PhoneNightShiftModel*>(model)) {
        // A finished entry, a very long one and a short one, so one list shows both states and a
        // text that cannot fit on one line of a phone.
        night->setTodos({{QStringLiteral("Send the deck to Morlan"), true},
                         {QStringLiteral("Check the invoices of the quarter against the bank statements, mark "
                                         "the ones that differ and write to the accountant about each"),
                          false},
                         {QStringLiteral("Book the studio"), false}});
        night->setWindow(QStringLiteral("23:00–07:00"));
        night->setEnabled(true);
    } else if (auto* memory = qobject_cast<PhoneMemoryModel*>(model)) {
        memory->setProjectName(QStringLiteral("Brackwell"));
        // One finished and one open item, so both checkpoint marks are drawn. The plan below
        // likewise uses a different provider in each of its three rows.
        memory->setCheckpoint({QStringLiteral("Storyboard locked"),
                               QStringLiteral("Today 09:40"),
                               {{QStringLiteral("Scenes one to six"), true}, {QStringLiteral("Voice-over"), false}}});
        memory->setPlan({{QStringLiteral("Morlan"), ProviderKind::claude, QStringLiteral("Draft the script")},
                         {QStringLiteral("Ödön"), ProviderKind::codex, QStringLiteral("Cut the trailer")},
                         {QStringLiteral("You"), ProviderKind::custom, QStringLiteral("Review")}});
        memory->setPlanWhen(QStringLiteral("Yesterday"));
        memory->setDecisions({{QStringLiteral("Bedrock at night"), QStringLiteral("Cheaper after 22:00")},
                              {QStringLiteral("Keep the blue"), QStringLiteral("The client liked it")}});
    } else if (auto* team = qobject_cast<PhoneTeamModel*>(model)) {
        // Unlike the other branches, the content comes from the shared fixtures rather than from
        // texts written here, so a change to those fixtures changes this screen too.
        team->setLimit(4);
        team->setSnapshot(Fixtures::snapshot(3, 6, 24));
    }
}

}  // namespace morescreens
