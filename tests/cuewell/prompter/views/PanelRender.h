#pragma once

#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Platform/app/DesktopAppearance.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The prompter's panel view drawn in a window of its own, over a grey
// desktop, so its pixels can be read back: by Qt Quick's software renderer,
// or by OpenGL where the program runs with TAVRO_QUICK_RENDERER=opengl. The
// panels of a program load on one engine, each in a context of its own.
class PanelRender {
public:
    struct Look {
        platform::DesktopAppearance::ColorScheme scheme = platform::DesktopAppearance::ColorScheme::dark;
        bool isStatic = false;
        bool reduceMotion = false;
    };

    PanelRender(PrompterViewModel& model, Look look, QSize size = QSize(900, 240));
    ~PanelRender();

    // Whether this run draws with OpenGL.
    static bool drawsWithOpenGL();

    QImage grab();
    QQuickItem* find(const char* objectName) const;
    // Saves a picture among the test run's artefacts in the build folder and
    // answers where.
    static QString keep(const QImage& picture, const QString& name);

    // The desktop under the panel.
    static QColor desktop() { return QColor(0x80, 0x80, 0x80); }

    // Both schemes, live and still, each named for the pictures kept and for
    // the test that draws it.
    struct NamedLook {
        const char* name;
        Look look;
    };
    static QList<NamedLook> everyLook();
    static std::string testName(const testing::TestParamInfo<NamedLook>& info);

private:
    // On the program's shared engine (see `testsupport::sharedQmlEngine`).
    std::unique_ptr<QQmlContext> context_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* view_ = nullptr;
};

// The first item of that name under an item, and every one, through the
// item tree: the items a repeater or a list view makes for its rows have no
// object parent to search.
QQuickItem* findItem(QQuickItem* under, const char* name);
QList<QQuickItem*> itemsNamed(QQuickItem* under, const char* name);

// How many pixels of a picture lie within a few steps of a colour.
int pixelsNear(const QImage& picture, const QColor& colour, int tolerance = 12);
// How many pixels of two pictures of one size differ by more than a few
// steps.
int pixelsApart(const QImage& one, const QImage& other, int tolerance = 12);
