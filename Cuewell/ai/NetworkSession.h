#pragma once

class QNetworkAccessManager;

// The one network session the AI clients share, like a shared URL session:
// made on first use on the GUI thread and owned by the application object.
class NetworkSession {
public:
    static QNetworkAccessManager& shared();
};
