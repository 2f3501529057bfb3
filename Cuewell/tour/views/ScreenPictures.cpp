/*
 * Renders the app's views one by one into PNG files in a folder and returns the names of those
 * that failed. The list of names is made first, and the Writer hands them out in turn, so the
 * order and number of draw calls below must agree with it. For each picture a function asks the
 * Writer for an owner, builds the models under it, sets their state and awaits the draw, which
 * then deletes them. Only one picture is in the making at a time.
 */
#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/Onboarding.h"
#include "Cuewell/onboarding/views/IntroViewModel.h"
#include "Cuewell/onboarding/views/OnboardingViewModel.h"
#include "Cuewell/onboarding/views/SetupWindow.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/settings/SubscriptionSignIn.h"
#include "Cuewell/settings/views/SettingsWindow.h"
#include "Cuewell/style/TalkModel.h"
#include "Cuewell/style/TalkNotchModel.h"
#include "Cuewell/style/views/DesktopTalkDesk.h"
#include "Cuewell/style/views/LanguagesModel.h"
#include "Cuewell/style/views/TalkNotchViewModel.h"
#include "Cuewell/tour/SnapshotPlan.h"
#include "Cuewell/tour/SnapshotSamples.h"
#include "Cuewell/tour/TourModel.h"
#include "Cuewell/tour/TourScene.h"
#include "Cuewell/tour/views/SnapshotRender.h"
#include "Cuewell/tour/views/Snapshots.h"
#include "Cuewell/tour/views/TourViewModel.h"
#include "Platform/clock/Clock.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace Snapshots {

namespace {

const QUrl talkNotchView(u"qrc:/qt/qml/Cuewell/style/views/TalkNotchView.qml"_s);
const QUrl languageListView(u"qrc:/qt/qml/Cuewell/style/views/LanguageList.qml"_s);
const QUrl introView(u"qrc:/qt/qml/Cuewell/onboarding/views/IntroView.qml"_s);
const QUrl tourView(u"qrc:/qt/qml/Cuewell/tour/views/TourView.qml"_s);
const QUrl prompterFrame(u"qrc:/qt/qml/Cuewell/tour/views/SnapshotPrompter.qml"_s);

constexpr double generalHeight = 900;
constexpr double laptopHeight = 900;
constexpr double tabHeight = 760;
constexpr double youHeight = 860;

// The order in these lists is the order in which pictures are drawn, and so decides which name
// each one gets.
const QList<TalkModel::Way> ways{TalkModel::Way::Say, TalkModel::Way::Ask, TalkModel::Way::Write};
const QList<bool> withoutThenWith{false, true};
const QList<bool> openThenClosed{true, false};
const QList<PrompterPlacement> placements{PrompterPlacement::notch, PrompterPlacement::island};
// The introduction on its question, then on its greeting.
const QList<bool> askings{true, false};
// The settings tabs pictured before the You tab, in their order.
const QList<SettingsTab> tabs{SettingsTab::ai, SettingsTab::permissions, SettingsTab::general, SettingsTab::privacy};

// Wraps a model's pointer for a view's properties. The variant does not own the model, which must
// live until the picture is drawn.
template <typename Model>
QVariant handed(Model* model) {
    return QVariant::fromValue(model);
}

// A prompter of its own for one picture, at the sample notch geometry.
Prompter* notchPrompter(platform::Defaults& defaults, QObject* owner, bool shown) {
    auto* prompter = new Prompter(defaults, owner);
    prompter->setShown(shown);
    prompter->setTop(samples::top);
    prompter->setNotchWidth(samples::notchWidth);
    return prompter;
}

// The owner given here need only hold the view model; the prompter may belong to another object
// that lives longer.
View prompterPicture(Prompter& prompter, QObject* owner, double padding = 0) {
    return {prompterFrame,
            {{u"prompter"_s, handed(new PrompterViewModel(prompter, owner))}, {u"padding"_s, padding}},
            Framing::prompter()};
}

TalkModel* talkOver(Prompter& prompter, TalkModel::Way way, QObject* owner) {
    auto* talk = new TalkModel(prompter, std::make_shared<DesktopTalkDesk>(), owner);
    talk->setWay(way);
    return talk;
}

// Draws the pictures one after the other under the names of the plan, in
// its order; each picture's models belong to an owner that goes with it.
class Writer {
public:
    // The app is kept by reference and must outlive the Writer.
    Writer(QString folder, ScreenApp& app, QStringList names)
        : folder_(std::move(folder)), app_(app), names_(std::move(names)) {}

    // Gives the parent for the next picture's models. A second call deletes the previous owner
    // with all its children, so call it once for each picture, before making any model, and draw
    // before calling it again.
    QObject* owner() {
        owner_ = std::make_unique<QObject>();
        return owner_.get();
    }

    // Draws under the next name and notes a failure instead of stopping, so one bad picture does
    // not cost the rest.
    QCoro::Task<> draw(View view) {
        const QString name = next_ < names_.size() ? names_.at(next_) : QString();
        // Moves on even when the picture fails, so that the later ones keep their own names.
        ++next_;
        if (name.isEmpty() || !co_await render(app_.engine, std::move(view), name, folder_)) {
            missed_.append(name.isEmpty() ? u"a picture beyond the plan"_s : name + u".png"_s);
        }
        // By now render has finished and its item is gone, so no view is left bound to the models
        // deleted here.
        owner_.reset();
    }

    QStringList missed() const { return missed_; }

private:
    QString folder_;
    ScreenApp& app_;
    QStringList names_;
    qsizetype next_ = 0;
    std::unique_ptr<QObject> owner_;
    QStringList missed_;
};

// One picture for each step, with a fresh prompter and onboarding so that no step inherits the
// state of the one before.
QCoro::Task<> setupPictures(Writer& writer, ScreenApp& app) {
    for (const OnboardingStep step : OnboardingStep::allCases()) {
        QObject* owner = writer.owner();
        auto* prompter = new Prompter(app.defaults, owner);
        auto* onboarding = new Onboarding(*prompter, app.defaults, Permissions::systemLook(), owner);
        onboarding->setStep(step);
        auto* model = new OnboardingViewModel(*onboarding, &SubscriptionSignIn::of, owner);
        View view{SetupWindow::view(), SetupWindow::properties(model), Framing::asIs()};
        co_await writer.draw(std::move(view));
    }
}

QCoro::Task<> talkNotchPictures(Writer& writer, ScreenApp& app, const QScreen& screen) {
    // The outline may grow as tall as on a laptop's screen, whatever the
    // (offscreen) main screen's height.
    const double height = std::max(double(screen.geometry().height()), laptopHeight);
    const TalkNotchModel::Screen on{samples::top, false, samples::notchWidth, height};
    // Builds one picture's models and returns a view that points to them. Each call takes a new
    // owner and so frees the models of the last, which is why the result goes straight into draw.
    const auto picture = [&](TalkModel::Way way, bool learned, bool placing) -> View {
        QObject* owner = writer.owner();
        auto* prompter = new Prompter(app.defaults, owner);
        if (learned) {
            prompter->setTalk(samples::style());
        }
        auto* notch = new TalkNotchModel(*talkOver(*prompter, way, owner), on, platform::Clock::shared(), owner);
        notch->still = true;
        notch->setOpened(true);
        if (placing) {
            notch->place();
        }
        return {talkNotchView,
                {{u"model"_s, handed(new TalkNotchViewModel(*notch, &app.narrator, owner))}},
                Framing::notch(700, 760)};
    };
    // Each way is drawn without and then with a learned style, six pictures in all; the one being
    // placed comes seventh.
    for (const TalkModel::Way way : ways) {
        co_await writer.draw(picture(way, false, false));
        co_await writer.draw(picture(way, true, false));
    }
    co_await writer.draw(picture(TalkModel::Way::Say, false, true));
}

QCoro::Task<> languageListPicture(Writer& writer, ScreenApp& app) {
    QObject* owner = writer.owner();
    auto* prompter = new Prompter(app.defaults, owner);
    // Passes the prompter's own languages back unchanged and replaces only the second argument.
    prompter->setLanguages(prompter->mine(), samples::chosenLanguage());
    View list{languageListView,
              {{u"languages"_s, handed(new LanguagesModel(*prompter, owner))}, {u"other"_s, true}},
              Framing::asIs()};
    co_await writer.draw(std::move(list));
}

QCoro::Task<> introPictures(Writer& writer, ScreenApp& app) {
    for (const bool asking : askings) {
        QObject* owner = writer.owner();
        auto* intro = new IntroModel(app.narrator, platform::Clock::shared(), owner);
        intro->place(samples::top, false, samples::notchWidth, false);
        intro->pose(asking);
        View view{introView,
                  {{u"model"_s, handed(new IntroViewModel(*intro, &app.narrator, owner))}},
                  Framing::notch(620, 330)};
        co_await writer.draw(std::move(view));
    }
}

QCoro::Task<> tourPictures(Writer& writer, ScreenApp& app, const QList<QList<double>>& stills) {
    // The position in the outer list is the scene's index, and the inner list holds the moments to
    // draw. A scene with no moments gets no picture.
    for (qsizetype index = 0; index < stills.size(); ++index) {
        for (const double still : stills.at(index)) {
            QObject* owner = writer.owner();
            auto* tour = new TourModel(app.narrator, platform::Clock::shared(), owner);
            tour->setTop(samples::top);
            tour->setNotchWidth(samples::notchWidth);
            tour->setIndex(int(index));
            tour->setStill(still);
            // Only the reading scene is marked as written.
            if (tourscene::allCases.at(size_t(index)) == TourScene::reading) {
                tour->setWritten(true);
            }
            View view{tourView,
                      {{u"model"_s, handed(new TourViewModel(*tour, &app.narrator, app.shortcuts, owner))}},
                      Framing::notch(640, 330)};
            co_await writer.draw(std::move(view));
        }
    }
}

// Draws ten pictures: four tabs over the app's own prompter, then the You tab for three ways, each
// without and with a learned style, over a prompter made for that picture.
QCoro::Task<> settingsPictures(Writer& writer, ScreenApp& app) {
    for (const SettingsTab tab : tabs) {
        QObject* owner = writer.owner();
        // app.settings takes a talk for every tab, so one is made for these tabs too.
        TalkModel* talk = talkOver(app.prompter, TalkModel::Way::Say, owner);
        const double height = tab == SettingsTab::general ? generalHeight : tabHeight;
        View view{SettingsWindow::view(), app.settings(tab, height, *talk, owner), Framing::asIs()};
        co_await writer.draw(std::move(view));
    }
    for (const TalkModel::Way way : ways) {
        for (const bool learned : withoutThenWith) {
            QObject* owner = writer.owner();
            auto* prompter = new Prompter(app.defaults, owner);
            // Sets the style in both cases, so the picture does not depend on what the new
            // prompter starts with.
            prompter->setTalk(learned ? samples::shortStyle() : QString());
            TalkModel* talk = talkOver(*prompter, way, owner);
            View view{SettingsWindow::view(), app.settings(SettingsTab::you, youHeight, *talk, owner), Framing::asIs()};
            co_await writer.draw(std::move(view));
        }
    }
}

// Draws seven pictures: open and closed at each of two placements, two of an explanation, and one
// of a script.
QCoro::Task<> prompterPictures(Writer& writer, ScreenApp& app) {
    for (const PrompterPlacement placement : placements) {
        const double padding = placement == PrompterPlacement::island ? samples::islandPadding : 0;
        for (const bool shown : openThenClosed) {
            QObject* owner = writer.owner();
            Prompter* prompter = notchPrompter(app.defaults, owner, shown);
            prompter->setPlacement(placement);
            co_await writer.draw(prompterPicture(*prompter, owner, padding));
        }
    }

    // The explanation, then the same prompter with an answer line under it.
    QObject* owner = writer.owner();
    // This prompter serves two pictures, but the Writer's owner goes after each draw. A separate
    // owner keeps it alive in between, and only the view models belong to the Writer's.
    auto explained = std::make_unique<QObject>();
    Prompter* prompter = notchPrompter(app.defaults, explained.get(), true);
    prompter->setMode(PrompterMode::meeting);
    // Listening is switched on before the prompter counts as active, so
    // nothing starts to hear the call.
    prompter->setListen(true);
    prompter->setActive(true);
    prompter->setExplanation(samples::explanation());
    co_await writer.draw(prompterPicture(*prompter, owner));
    // A new owner for the second view model; the first was deleted when its picture was done.
    owner = writer.owner();
    prompter->setExplainsUnder(true);
    // Works on a copy of the lines and sets it back whole, keeping the lines already there above
    // the new one.
    QList<PrompterLine> lines = prompter->lines();
    lines.append(PrompterLine::make(samples::answerLine(), PrompterKind::say));
    prompter->setLines(lines);
    co_await writer.draw(prompterPicture(*prompter, owner));
    // Both view models that refer to this prompter are gone by now, so it can be deleted.
    explained.reset();

    owner = writer.owner();
    Prompter* reading = notchPrompter(app.defaults, owner, true);
    reading->setMode(PrompterMode::script);
    reading->setScript(samples::script());
    co_await writer.draw(prompterPicture(*reading, owner));
}

}  // namespace

// Takes its arguments by value because a coroutine may outlast the caller's own; the Writer and
// the picture functions refer to these copies, which live until the last picture is done.
QCoro::Task<QStringList> write(QString folder, ScreenApp app) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QList<QList<double>> stills = tourStills(app.narrator.index());
    // The names are built from the same stills and the same screen test that steer the drawing
    // below, so the talk notch pictures are left out of both together when there is no screen.
    const QStringList names = pictureNames(stills, screen != nullptr);
    // Into a folder that cannot be made no picture can be written.
    if (!QDir().mkpath(folder)) {
        QStringList missed;
        for (const QString& name : names) {
            missed.append(name + u".png"_s);
        }
        co_return missed;
    }
    Writer writer(folder, app, names);
    // Each group is awaited before the next begins, because they share the Writer's single owner
    // and its place in the list of names. A new or moved group needs the same change in the order
    // of names.
    co_await setupPictures(writer, app);
    if (screen != nullptr) {
        co_await talkNotchPictures(writer, app, *screen);
    }
    co_await languageListPicture(writer, app);
    co_await introPictures(writer, app);
    co_await tourPictures(writer, app, stills);
    co_await settingsPictures(writer, app);
    co_await prompterPictures(writer, app);
    co_return writer.missed();
}

}  // namespace Snapshots
