/*
 * Keeps one provider card's face in step with the connect model, the stored keys and the
 * provider's sign-in. Their signals lead to readLinks, for what is stored or installed, and to
 * refresh, which gathers the rest, builds a new face and announces it only if it differs. The
 * user's actions don't edit the face: they are passed to the connect model or the sign-in, and the
 * card changes when those signal back. Only the open state, the "Copied" mark and the way to
 * return to after a cancel are kept here.
 */
#include "Cuewell/settings/views/ProviderCardModel.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/StoredKeys.h"
#include "Cuewell/ai/Subscription.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Cuewell/settings/KeyAnswerer.h"
#include "Cuewell/settings/ProviderSignIn.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

// The connect model is held by reference and must outlive the card. The sign-in may be null, and
// the actions that need it then do nothing.
ProviderCardModel::ProviderCardModel(Provider provider, ConnectModel& model, ProviderSignIn* signIn, bool open,
                                     QObject* parent)
    : QObject(parent), provider_(provider), model_(model), signIn_(signIn), open_(open) {
    inputs_.provider = provider;
    inputs_.hasSignIn = signIn != nullptr;
    readLinks();
    connect(&model_, &ConnectModel::revisionChanged, this, [this] {
        readLinks();
        refresh();
    });
    connect(&StoredKeys::shared(), &StoredKeys::changed, this, [this] {
        readLinks();
        refresh();
    });
    // Tests, trials and warnings are read by refresh itself, so the links needn't be read again
    // for them.
    connect(&model_, &ConnectModel::checksChanged, this, &ProviderCardModel::refresh);
    connect(&model_, &ConnectModel::tryingChanged, this, &ProviderCardModel::refresh);
    // The signal names a provider and reaches every card; only the card concerned asks its sign-in
    // to look again.
    connect(&model_, &ConnectModel::signInDoubted, this, [this](Provider provider) {
        if (provider == provider_ && signIn_) {
            signIn_->look();
        }
    });
    connect(&model_, &ConnectModel::troubleChanged, this, &ProviderCardModel::refresh);
    // The draft is no part of the face. Its signal is passed straight on, and draft() asks the
    // model each time.
    connect(&model_, &ConnectModel::draftsChanged, this, &ProviderCardModel::draftChanged);
    if (signIn_) {
        // Installing the app changes whether it is found.
        connect(signIn_, &ProviderSignIn::changed, this, [this] {
            readLinks();
            refresh();
        });
    }
    // Builds the first face, so the properties are filled before anything can read them.
    refresh();
}

// Fills the inputs only; the face stays as it was until refresh runs. Of the app and the key just
// their presence is kept, not the key itself.
void ProviderCardModel::readLinks() {
    inputs_.link = Connections::link(provider_);
    inputs_.app = Connections::app(provider_).has_value();
    inputs_.chosen = Connections::chosen(provider_);
    inputs_.keyStored = Connections::key(provider_).has_value();
    inputs_.standIn = KeyAnswerer::standIn(provider_);
}

// Takes the links as readLinks left them, so a caller whose change touches them calls readLinks
// first.
void ProviderCardModel::refresh() {
    if (signIn_) {
        inputs_.phase = signIn_->phase();
        inputs_.signedIn = signIn_->signedIn();
        inputs_.asksCode = signIn_->asksCode();
        inputs_.takesCode = signIn_->takesCode();
        inputs_.page = signIn_->page();
    }
    inputs_.trying = model_.trying(provider_);
    // Asking hasCheck first keeps "never tested" apart from a check that exists.
    inputs_.check = model_.hasCheck(provider_) ? std::optional(model_.check(provider_)) : std::nullopt;
    inputs_.trouble = model_.trouble(provider_);
    const ProviderCardFace face = ProviderCardFace::of(inputs_);
    // Several signals may follow one change; an equal face ends here and QML has nothing to
    // evaluate again.
    if (face == face_) {
        return;
    }
    // Compared before face_ is replaced, as the old address is lost after that.
    const bool newAddress = face.address != face_.address;
    face_ = face;
    emit faceChanged();
    // "Copied" speaks of the old address. When the wait ends and the address turns empty, or
    // another page takes its place, the button goes back to "Copy".
    if (newAddress && copied_) {
        copied_ = false;
        emit copiedChanged();
    }
}

// QML reads each step by these map keys, so a renamed key has to change there too.
QVariantList ProviderCardModel::steps() const {
    QVariantList steps;
    for (const ProviderCardFace::Step& step : face_.steps) {
        steps.append(QVariantMap{{u"number"_s, step.number}, {u"text"_s, step.text}, {u"button"_s, step.button}});
    }
    return steps;
}

QString ProviderCardModel::draft() const {
    return model_.draft(provider_).value_or(QString());
}

QString ProviderCardModel::pillText() {
    return u"Connected"_s;
}

QString ProviderCardModel::cancelText() {
    return u"Cancel"_s;
}

QString ProviderCardModel::pageAgainText() {
    return u"Open the page again"_s;
}

QString ProviderCardModel::addressNote() {
    return u"No browser opened? Open this address in one:"_s;
}

QString ProviderCardModel::copyText() const {
    return copied_ ? u"Copied"_s : u"Copy"_s;
}

QString ProviderCardModel::useCodeText() {
    return u"It didn't come back? Use a code"_s;
}

QString ProviderCardModel::codeHint() {
    return u"The code from the page"_s;
}

QString ProviderCardModel::continueText() {
    return u"Continue"_s;
}

QString ProviderCardModel::keySavedText() {
    return u"Key saved in this computer's keyring"_s;
}

QString ProviderCardModel::removeText() {
    return u"Remove"_s;
}

QString ProviderCardModel::saveText() {
    return u"Save"_s;
}

QString ProviderCardModel::testText() {
    return u"Test"_s;
}

void ProviderCardModel::toggle() {
    open_ = !open_;
    emit openChanged();
}

// The shown kind is noted before use(), because a revision signal from the model rebuilds face_.
// With the key shown, returnTo_ becomes key and the card turns to the plan; a cancelled sign-in
// can then turn it back.
void ProviderCardModel::switchKind() {
    returnTo_ = face_.shownKind;
    model_.use(provider_, face_.shownKind == LinkKind::key ? LinkKind::app : LinkKind::key);
}

void ProviderCardModel::signIn() {
    if (!signIn_) {
        return;
    }
    // The sign-in can finish after the card is gone, so the callback holds guarded pointers and
    // its own copy of the provider, never a bare this. The model is told even when the card no
    // longer exists. A finished sign-in leaves no earlier way to go back to.
    const QPointer<ConnectModel> model(&model_);
    const QPointer<ProviderCardModel> self(this);
    const Provider provider = provider_;
    signIn_->signIn([model, self, provider] {
        if (self) {
            self->returnTo_.reset();
        }
        if (model) {
            model->connected(provider);
        }
    });
}

void ProviderCardModel::cancel() {
    if (!signIn_) {
        return;
    }
    signIn_->cancel();
    // Cancelling goes back to the way the card showed before it turned to
    // the plan, when that way still works (a key that is kept).
    if (returnTo_ == LinkKind::key && inputs_.keyStored) {
        model_.use(provider_, LinkKind::key);
    }
    // Forgotten after each cancel, so a later one can't switch the card by an old note.
    returnTo_.reset();
}

void ProviderCardModel::openPageAgain() {
    if (!signIn_) {
        return;
    }
    // Asked of the sign-in at the moment of the click; without a page nothing opens.
    if (const auto page = signIn_->page()) {
        signIn_->show(*page);
    }
}

void ProviderCardModel::copyAddress() {
    if (face_.address.isEmpty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(face_.address);
    // A second click writes the clipboard again but signals nothing, as the label already says
    // "Copied".
    if (!copied_) {
        copied_ = true;
        emit copiedChanged();
    }
}

void ProviderCardModel::useCode() {
    if (signIn_) {
        signIn_->useCode();
    }
}

void ProviderCardModel::giveCode(const QString& code) {
    if (signIn_) {
        signIn_->give(code);
    }
}

void ProviderCardModel::openKeyPage() {
    // The opener can be unset, and the click then does nothing.
    if (Subscription::show) {
        Subscription::show(provider_.keyPage());
    }
}

// The text comes back to the field through the model's draftsChanged, not from a copy kept here.
void ProviderCardModel::editDraft(const QString& text) {
    model_.setDraft(provider_, text);
}

void ProviderCardModel::saveKey(const QString& text) {
    model_.paste(text, provider_);
}

void ProviderCardModel::remove() {
    model_.forget(provider_);
}

void ProviderCardModel::test() {
    model_.test(provider_);
}

void ProviderCardModel::appeared() {
    if (!signIn_) {
        return;
    }
    // The look belongs to the sign-in, which outlives the card.
    signIn_->look();
}
