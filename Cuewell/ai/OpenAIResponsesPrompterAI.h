#pragma once

#include "Cuewell/ai/APIPrompterAI.h"

#include <QUrl>

// The OpenAI Responses API ("/v1/responses"), streamed.
class OpenAIResponsesPrompterAI : public APIPrompterAI {
    Q_OBJECT
public:
    static QUrl defaultHost();

    // host: the API's scheme and host (tests point it at a local server).
    OpenAIResponsesPrompterAI(QString key, QString model, QNetworkAccessManager& session, QUrl host = defaultHost(),
                              QObject* parent = nullptr);

    QString name() const override;
    QJsonObject body() const;
    platform::Result<std::optional<QString>, APIError> text(const std::optional<QString>& event,
                                                            const QJsonObject& data) const override;
    bool isLast(const std::optional<QString>& event, const QJsonObject& data) const override;

protected:
    HTTPRequest request() const override;

private:
    QUrl endpoint_;
};
