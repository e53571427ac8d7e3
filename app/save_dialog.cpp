#include "app/save_dialog.h"

#include <QFileDialog>
#include <QStringList>

QString AskSaveFileName(QWidget* parent, const QString& title, const QList<TSaveFormat>& formats)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TSaveFormat& format : formats)
        filters << format.Filter;
    dialog.setNameFilters(filters);
    if (!formats.isEmpty())
        dialog.setDefaultSuffix(formats.front().Suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, formats](const QString& filter) {
                         for (const TSaveFormat& format : formats)
                             if (format.Filter == filter)
                                 dialog.setDefaultSuffix(format.Suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}
