#pragma once

#include <QObject>

// Tells the prompter's panel that what the host's view hooks give has
// changed (the talk began reading a deck, has one, or lost it), so the
// panel asks the hooks again. The host announces it; the panel listens.
class PrompterHostViews : public QObject {
    Q_OBJECT

public:
    static PrompterHostViews& shared();

signals:
    void changed();

private:
    using QObject::QObject;
};
