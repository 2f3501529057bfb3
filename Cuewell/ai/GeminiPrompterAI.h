#pragma once

#include "Cuewell/ai/APIPrompterAI.h"

#include <QUrl>

// Google's Gemini API (streamGenerateContent answered as server-sent
// events). The address holds the model, so it is made for every request.
class GeminiPrompterAI : public APIPrompterAI {
    Q_OBJECT
public:
    static QUrl defaultHost();

    // host: the API's scheme and host (tests point it at a local server).
    GeminiPrompterAI(QString key, QString model, QNetworkAccessManager& session, QUrl host = defaultHost(),
                     QObject* parent = nullptr);

    QString name() const override;
    QJsonObject body() const;
    platform::Result<std::optional<QString>, APIError> text(const std::optional<QString>& event,
                                                            const QJsonObject& data) const override;
    bool isLast(const std::optional<QString>& event, const QJsonObject& data) const override;
    QUrl endpoint() const;

protected:
    HTTPRequest request() const override;

private:
    QUrl host_;
};
