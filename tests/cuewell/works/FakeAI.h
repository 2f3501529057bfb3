#pragma once

#include "Cuewell/ai/PrompterAI.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <optional>

// A back-end that answers every turn with a fixed text from the event
// loop, or holds it until the test answers; it records what it was given.
class FakeAI : public PrompterAI {
public:
    struct Record {
        QString rules;
        QString home;
        QStringList sent;
        int stops = 0;
        bool homePrivate = false;
    };

    FakeAI(std::shared_ptr<Record> record, std::optional<QString> answer)
        : record_(std::move(record)), answer_(std::move(answer)) {}

    QCoro::Task<platform::Outcome<AIFailure>> start(QString rules, QString home) override {
        record_->rules = rules;
        record_->home = home;
        record_->homePrivate = QFileInfo(home).isDir() && QFileInfo(home).permissions() ==
                                                              (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                               QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        co_return platform::Outcome<AIFailure>();
    }
    void send(int turn, const QString& text, const QStringList&) override {
        record_->sent.append(text);
        if (answer_) {
            QTimer::singleShot(0, this, [this, turn] { onDone(turn, *answer_); });
        }
    }
    void stop() override { ++record_->stops; }

private:
    std::shared_ptr<Record> record_;
    std::optional<QString> answer_;
};
