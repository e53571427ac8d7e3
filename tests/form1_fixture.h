#pragma once

// The main window as the window tests start it: a fresh model, the window
// started in a folder and shown, and every error report captured instead of
// shown in a message box.
#include <QApplication>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <string>

#include "app/application_setup.h"
#include "app/controls/error_report.h"
#include "app/core_hooks.h"
#include "app/unit1.h"
#include "geometry/model.h"

struct TReport {
    QString title;
    QString text;
};

class Form1Fixture {
public:
    Form1Fixture()
    {
        // As the program's entry sets the application up.
        SetUpApplication(*qApp);
        SetErrorReporter([this](const QString& title, const QString& text) {
            reports.append({title, text});
        });
    }
    ~Form1Fixture()
    {
        form_.reset();
        SetErrorReporter({});
    }
    Form1Fixture(const Form1Fixture&) = delete;
    Form1Fixture& operator=(const Form1Fixture&) = delete;

    // A fresh model and a window started in the given folder on the given
    // start-up figure, shown and painted.
    TForm1& Start(const QString& folder = QStringLiteral(AFFINELAB_SAMPLE_DATA),
                  const std::string& startFigure = TForm1::DefaultFigureFile)
    {
        form_.reset();
        ResetModelToProgramStart();
        InstallCoreHooks();
        reports.clear();
        QDir::setCurrent(folder);
        form_ = std::make_unique<TForm1>(nullptr, startFigure);
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()))
            qFatal("the window was not shown");
        // The window's shortcuts answer only once it is the active window.
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_.get()))
            qFatal("the window did not become active");
        QCoreApplication::processEvents();
        return *form_;
    }

    // Loads a figure file into the running window, as "Открыть" does.
    void Load(const QString& path)
    {
        form_->LoadFigureAndFitFields(path.toStdString());
        QCoreApplication::processEvents();
    }

    TForm1& Form() const { return *form_; }

    QStringList ReportTexts() const
    {
        QStringList texts;
        for (const TReport& report : reports)
            texts << report.text;
        return texts;
    }

    QList<TReport> reports;

private:
    std::unique_ptr<TForm1> form_;
};
