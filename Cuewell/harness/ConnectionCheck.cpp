/*
 * Tests the linked providers strictly one after another, so the lines come out in a fixed order,
 * and then ends the process. `run` waits for the stored connections to load before it asks for any
 * link, and `printed` turns the recorded check into text.
 */
#include "Cuewell/harness/ConnectionCheck.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/harness/HarnessKit.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/Printed.h"

using namespace Qt::StringLiterals;

QString ConnectionCheck::printed(const ConnectModel::Check& check) {
    switch (check.kind) {
    case ConnectModel::Check::Kind::ok:
        return printed::withText(u"ok"_s, check.text);
    case ConnectModel::Check::Kind::failed:
        return printed::withText(u"failed"_s, check.text);
    case ConnectModel::Check::Kind::idle:
        return u"idle"_s;
    case ConnectModel::Check::Kind::running:
        return u"running"_s;
    }
    return {};
}

QCoro::Task<> ConnectionCheck::run() {
    co_await Connections::load();
    // Kept to the end of the process, which ends under it.
    auto* model = new ConnectModel();
    for (const Provider provider :
         {Provider(Provider::claude), Provider(Provider::openai), Provider(Provider::gemini)}) {
        const auto link = Connections::link(provider);
        // A provider without a link is neither tested nor printed.
        if (!link) {
            continue;
        }
        co_await model->test(provider);
        const QString how = *link == LinkKind::app ? u"app"_s : u"key"_s;
        // The check is read only after the test has been awaited; when the model holds none, the
        // line still appears, with the text for none.
        const QString check = model->hasCheck(provider) ? printed(model->check(provider)) : harnesstexts::none();
        harness::say(provider.rawValue() + u' ' + how + u' ' + check);
    }
    harness::endProcess(0);
}
