#pragma once

#include <QObject>

// Stands in for the model of the connect screens until they are built; the
// settings window hands it to its view.
class ConnectModelStandIn : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};
