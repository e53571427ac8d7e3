// A small program for the start-up and memory benchmarks. It starts a window on
// the offscreen platform, waits until the window's first frame is painted,
// prints one line and ends:
//
//   painted <nanoseconds from creating the QApplication to the painted frame> <VmHWM in kB>
//
// Modes:
//   affinelab-start form <folder>            TForm1, reading House.txt from <folder>
//   affinelab-start bare                     a plain QWidget of TForm1's size
//   affinelab-start bare-text                the same, painting one line of text
//                                            in the window's font
//   affinelab-start memory <folder> <file>   TForm1, then the figure <file> loaded
//
// The frame counts as painted once the paint event of the watched widget
// (PaintBox1, or the plain widget) has ended and the event that carried it,
// the window's whole paint and flush, has been handled.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

#include "app/application_setup.h"
#include "app/controls/error_report.h"
#include "app/core_hooks.h"
#include "app/paint_box.h"
#include "app/unit1.h"

namespace {

// TForm1's designed client size.
constexpr int FormWidth = 861;
constexpr int FormHeight = 613;

using Clock = std::chrono::steady_clock;

long PeakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Reports, once, right after the first paint event of the watched widget.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* watched, Clock::time_point start) : QObject(watched), start_(start)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: it runs when the paint of the whole window has been flushed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const auto elapsed =
                        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_);
                    std::printf("painted %lld %ld\n", static_cast<long long>(elapsed.count()),
                                PeakResidentKilobytes());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Clock::time_point start_;
    bool seen_ = false;
};

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool withText) : withText_(withText)
    {
        if (withText_) {
            // The font TForm1 uses: finding and loading it is the least any
            // window with text pays on its first frame.
            QFont font(QStringLiteral("Liberation Sans"));
            font.setStyleHint(QFont::SansSerif);
            font.setPixelSize(11);
            setFont(font);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (withText_)
            painter.drawText(8, 20, QStringLiteral("Аффинные преобразования"));
    }

private:
    bool withText_;
};

int Usage()
{
    std::fputs("usage: affinelab-start form <folder> | bare | bare-text | memory <folder> <figure file>\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string mode = argv[1];
    const bool bare = mode == "bare" || mode == "bare-text";
    if (!((mode == "form" && argc == 3) || (bare && argc == 2) || (mode == "memory" && argc == 4)))
        return Usage();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", AFFINELAB_BENCH_PLATFORM);
    const Clock::time_point start = Clock::now();
    QApplication application(argc, argv);
    // As the program's entry sets it up: style, palette, Qt's Russian texts.
    SetUpApplication(application);
    SetErrorReporter([](const QString&, const QString& text) {
        std::fprintf(stderr, "affinelab-start: %s\n", qPrintable(text));
        std::exit(1);
    });

    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<BareWindow>(mode == "bare-text");
        window->resize(FormWidth, FormHeight);
        new FirstPaint(window.get(), start);
    } else {
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        InstallCoreHooks();
        auto form = std::make_unique<TForm1>();
        if (mode == "memory") {
            try {
                form->LoadFigureAndFitFields(argv[3]);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "affinelab-start: %s\n", error.what());
                return 1;
            }
        }
        new FirstPaint(form->PaintBox1, start);
        window = std::move(form);
    }
    window->show();
    return application.exec();
}
