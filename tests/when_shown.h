#pragma once

// Runs an action on a modal dialog or popup menu of the program once it is
// up and visible: the tests answer the program's own dialogs and menus from
// inside their event loops, as a user would.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

template <typename Widget>
void WhenShown(QObject* context, std::function<void(Widget&)> action)
{
    auto* poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, context, [poll, action] {
        auto* widget = qobject_cast<Widget*>(QApplication::activePopupWidget());
        if (widget == nullptr)
            widget = qobject_cast<Widget*>(QApplication::activeModalWidget());
        if (widget == nullptr || !widget->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(*widget);
    });
    poll->start();
}

// Chooses a file in a file dialog and confirms it. The dialog may still be
// reading its folder and refuse the first confirmation, so it is repeated
// until the dialog has closed.
inline void ChooseFile(QFileDialog& dialog, const QString& fileName)
{
    auto* retry = new QTimer(&dialog);
    retry->setInterval(20);
    // The confirmation may ask a question of its own ("replace it?") and wait
    // for its answer; it is not repeated meanwhile, nor while it ends.
    auto confirming = std::make_shared<bool>(false);
    const auto choose = [&dialog, fileName, confirming] {
        if (*confirming)
            return;
        dialog.selectFile(fileName);
        // selectFile leaves the name field as it is while the field has the
        // focus; the name is then typed there, as a user would.
        if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            field->setText(fileName);
        *confirming = true;
        static_cast<QDialog&>(dialog).accept();
        *confirming = false;
    };
    QObject::connect(retry, &QTimer::timeout, &dialog, [&dialog, choose] {
        if (dialog.isVisible())
            choose();
    });
    retry->start();
    choose();
}
