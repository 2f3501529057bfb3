#pragma once

#include "Cuewell/ai/PrompterAI.h"

#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

// A back-end that answers each question with the next text of its script
// from the event loop, or holds the question when the script has none left;
// it records what it was given. The record outlives the client.
class ScriptedAI : public PrompterAI {
public:
    struct Record {
        QString rules;
        QString home;
        bool homeExisted = false;
        QList<int> turns;
        QStringList sent;
        QList<QStringList> images;
        int stops = 0;
        QStringList answers;
        // The failure the start reports.
        std::optional<QString> startFailure;
        // The client made last, while it lives.
        QPointer<PrompterAI> client;
    };

    explicit ScriptedAI(std::shared_ptr<Record> record) : record_(std::move(record)) { record_->client = this; }

    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override {
        record_->rules = rules;
        record_->home = home;
        record_->homeExisted = QFileInfo(home).isDir();
        if (record_->startFailure) {
            co_return AIFailure(PrompterAIError::failed(*record_->startFailure));
        }
        co_return platform::Outcome<AIFailure>();
    }
    void send(int turn, const QString& text, const QStringList& images) override {
        record_->turns.append(turn);
        record_->sent.append(text);
        record_->images.append(images);
        if (record_->answers.isEmpty()) {
            return;
        }
        const QString answer = record_->answers.takeFirst();
        QTimer::singleShot(0, this, [this, turn, answer] { onDone(turn, answer); });
    }
    void stop() override { ++record_->stops; }

private:
    std::shared_ptr<Record> record_;
};
