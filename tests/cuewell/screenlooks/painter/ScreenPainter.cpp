// Another program's window for the screen-look tests: it fills the whole
// screen with one colour and paints a new colour for each line read from its
// input ("#rrggbb"). After each paint it writes "painted #rrggbb".

#include <QBackingStore>
#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

class Painter : public QRasterWindow {
public:
    explicit Painter(QColor colour) : colour_(colour) { setFlag(Qt::FramelessWindowHint); }
    void paintIn(QColor colour) {
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), colour_);
        painter.end();
        // The picture reaches the X server when the backing store is flushed,
        // after this returns; say "painted" only once a round trip shows the
        // server has it, or a grab taken at once may still read black.
        const QByteArray name = colour_.name().toLatin1();
        QTimer::singleShot(0, this, [name] {
            QGuiApplication::sync();
            std::printf("painted %s\n", name.constData());
            std::fflush(stdout);
        });
    }

private:
    QColor colour_;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    Painter window(QColor(arguments.value(1, QStringLiteral("#ff0000"))));
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        const ssize_t read = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (read <= 0) {
            QGuiApplication::quit();
            return;
        }
        window.paintIn(QColor(QString::fromLatin1(line, int(read)).trimmed()));
    });
    return QGuiApplication::exec();
}
