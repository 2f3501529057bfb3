#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// The ElevenLabs key, for the call languages this computer has no speech
// model for: a pasted key is checked for its shape, kept in the keychain
// and tried at once with ElevenLabs, like the AI keys. A key ElevenLabs
// refused, or one that never reached it, is taken back with the sentence of
// what happened; one that never reached it stays in the field for Save.
// GUI thread only.
class ElevenLabsKeyModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ElevenLabs key is made by its window.")
    Q_PROPERTY(bool saved READ saved NOTIFY changed)
    Q_PROPERTY(bool trying READ trying NOTIFY changed)
    Q_PROPERTY(QString draft READ draft NOTIFY changed)
    Q_PROPERTY(QString trouble READ trouble NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString purpose READ purpose CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString saveText READ saveText CONSTANT)
    Q_PROPERTY(QString savedText READ savedText CONSTANT)
    Q_PROPERTY(QString removeText READ removeText CONSTANT)
    Q_PROPERTY(QString keyNote READ keyNote NOTIFY changed)

public:
    // The keychain's account of the key.
    static QString account();

    explicit ElevenLabsKeyModel(QObject* parent = nullptr);
    ~ElevenLabsKeyModel() override;

    // Told whenever a key is kept or removed (the prompter's hearing).
    std::function<void(bool stored)> onStored;

    // Reads whether a key is stored.
    QCoro::Task<> load();

    bool saved() const { return stored_ && !trying_; }
    bool trying() const { return trying_; }
    QString draft() const { return draft_; }
    QString trouble() const { return trouble_; }
    // The line beside the title: trying, working, or what the key is for.
    QString status() const;
    static QString title();
    static QString purpose();
    static QString hint();
    static QString saveText();
    static QString savedText();
    static QString removeText();
    // Where the key goes: ElevenLabs, or the program standing in for it.
    QString keyNote() const;

    Q_INVOKABLE void editDraft(const QString& text);
    // Checks the pasted text and, when it is shaped like a key, keeps and
    // tries it.
    Q_INVOKABLE void paste(const QString& text);
    Q_INVOKABLE void remove();

signals:
    void changed();

private:
    QCoro::Task<> keep(QString key);
    QCoro::Task<> forget();
    void set(bool stored, bool trying, const QString& draft, const QString& trouble);

    bool stored_ = false;
    bool trying_ = false;
    QString draft_;
    QString trouble_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
