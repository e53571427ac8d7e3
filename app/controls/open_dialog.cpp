/*
 * Turns a pair-wise filter string into Qt name filters and runs a modal file dialog with them,
 * remembering the confirmed path between runs.
 */
#include "app/controls/open_dialog.h"

#include <QFileDialog>
#include <QWidget>

QStringList DialogNameFilters(const QString& filter)
{
    QStringList filters;
    if (filter.isEmpty())
        return filters;
    const QStringList parts = filter.split(u'|');
    // Testing i + 1 keeps parts[i + 1] in range: "Text|*.txt|All" splits into three parts, so only
    // i = 0 runs.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            if (!trimmed.isEmpty())
                patterns.append(trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
        }
        // Qt reads the patterns from the parentheses, separated by spaces, so "*.htm; *.html"
        // under "Web" becomes "Web (*.htm *.html)".
        filters.append(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

OpenDialog::OpenDialog(const QString& filter, QWidget* parent) : QObject(parent), filter_(filter) {}

bool OpenDialog::Execute()
{
    // With no parent the cast gives null and the dialog has no owner window.
    QFileDialog dialog(qobject_cast<QWidget*>(parent()));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The choices are shown by their names, as the filter writes them.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = DialogNameFilters(filter_);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.front());
    }
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return false;
    // Reached only after a confirmed, non-empty choice, so cancelling keeps the earlier path.
    fileName_ = chosen.front();
    return true;
}
