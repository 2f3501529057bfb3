/*
 * Photographs one window of its own as its contents change, driving a private connect model by
 * calling it directly instead of through the view. The connect screen comes first, then either the
 * comparison card or two pastes whose outcome is printed. Each picture follows a settling pause,
 * and both paths finish by calling `end` with 0.
 */
#include "Cuewell/harness/views/ConnectShots.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/harness/HarnessTexts.h"
#include "Cuewell/harness/views/HarnessWindow.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Cuewell/settings/SubscriptionSignIn.h"
#include "Cuewell/settings/views/CompareCardModel.h"
#include "Cuewell/settings/views/ConnectViewModel.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

QString ConnectShots::placeholderKey() {
    return u"Kq7mSampleOnlyNoUseHereXyb1111111111111"_s;
}

std::optional<Provider> ConnectShots::opened(const std::optional<QString>& raw) {
    return raw ? Provider::fromRawValue(*raw) : std::nullopt;
}

QString ConnectShots::keptLine(bool kept, const std::optional<QString>& trouble) {
    return QStringList{u"kept:"_s, kept ? u"true"_s : u"false"_s, u"|"_s, trouble.value_or(harnesstexts::none())}.join(
        u' ');
}

QCoro::Task<> ConnectShots::run(Prompter& prompter, QString folder, bool compare, std::optional<Provider> open,
                                std::function<void(const QString&)> say, std::function<void(int)> end) {
    // The prompter is needed only after the first picture's pause, during which it may go away;
    // the comparison is then left out.
    const QPointer<Prompter> alive(&prompter);
    ConnectModel connect;
    ConnectViewModel cards(connect, open, &SubscriptionSignIn::of);
    // Declared before the window, as the models are, so that the window is destroyed first and
    // never shows a model that is gone.
    std::unique_ptr<CompareCardModel> card;
    HarnessWindow window(QRect(origin, size));
    window.host(QUrl(u"qrc:/qt/qml/Cuewell/harness/views/ConnectShotView.qml"_s),
                {{u"view"_s, QVariant::fromValue(&cards)}, {u"inset"_s, connectInset}});
    window.present();
    platform::Clock& clock = platform::Clock::shared();
    // Captures locals by reference, so it can be awaited only inside this coroutine.
    const auto shot = [&](const char* name) -> QCoro::Task<> {
        co_await clock.sleep(settles);
        window.photograph(HarnessWindow::picturePath(folder, QString::fromLatin1(name)));
    };

    co_await shot("connect");
    if (compare) {
        if (alive) {
            card = std::make_unique<CompareCardModel>(prompter, connect);
            window.host(QUrl(u"qrc:/qt/qml/Cuewell/harness/views/CompareShotView.qml"_s),
                        {{u"compare"_s, QVariant::fromValue(card.get())}, {u"inset"_s, compareInset}});
            co_await shot("compare");
        }
        end(0);
        co_return;
    }
    connect.paste(Provider(Provider::gemini).keyPage().toString(), Provider::gemini);
    co_await shot("notakey");
    connect.paste(placeholderKey(), Provider::gemini);
    // The shot adds its own pause, so the picture comes about 4000 + 1200 = 5200 ms after the
    // paste.
    co_await clock.sleep(keyTest);
    co_await shot("wrongkey");
    // Read after the photograph, so the line tells the state at the end of both pauses.
    say(keptLine(Connections::key(Provider::gemini).has_value(), connect.trouble(Provider::gemini)));
    end(0);
}
