// Qt's own texts beside the window's: the open dialog and a field's edit menu
// in Russian whatever the system's locale, the error report's button as
// designed. Run once under C.UTF-8 and once under ru_RU.UTF-8.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "app/application_setup.h"
#include "app/controls/error_report.h"
#include "app/controls/open_dialog.h"
#include "when_shown.h"

namespace {

// The texts of a menu's items, without their mnemonics and shortcuts.
QStringList ItemTexts(const QMenu& menu)
{
    // Qt writes a shortcut after a tab and marks the mnemonic with an ampersand: "&Copy\tCtrl+C"
    // becomes "Copy". Separators have no text and are skipped.
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

}  // namespace

// initTestCase runs first and loads the translations for the whole application; the slots after it
// rely on them.
class TestToolkitTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The run's locale is the one it was registered with: the checks below
        // would prove nothing under another.
        const QLocale::Language expected =
            qEnvironmentVariableIsSet("AFFINELAB_COMMA_LOCALE") ? QLocale::Russian : QLocale::C;
        QCOMPARE(QLocale::system().language(), expected);
        // Must come before the first dialog or menu is made, as their texts are looked up when
        // they are built.
        QVERIFY2(LoadToolkitTranslations(*QCoreApplication::instance()),
                 "Qt's Russian texts are missing (Debian: qt6-translations-l10n)");
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    void theOpenDialogIsInRussian()
    {
        QWidget owner;
        OpenDialog dialog(QStringLiteral("Текстовые файлы|*.txt|Все файлы|*.*"), &owner);
        QString cancel;
        QString accept;
        // Starts as true, so the test also fails if the dialog is never seen.
        bool native = true;
        // Arranged before Execute, which blocks in the dialog's own event loop; the action runs
        // from inside that loop.
        WhenShown<QFileDialog>(this, [&](QFileDialog& shown) {
            native = !shown.testOption(QFileDialog::DontUseNativeDialog) &&
                     shown.findChild<QDialogButtonBox*>() == nullptr;
            if (const auto* buttons = shown.findChild<QDialogButtonBox*>()) {
                cancel = buttons->button(QDialogButtonBox::Cancel)->text();
                accept = buttons->button(QDialogButtonBox::Open)->text();
            }
            // Closes the dialog as a cancel would, which lets Execute return, with false.
            shown.reject();
        });
        QVERIFY(!dialog.Execute());
        QVERIFY2(!native, "Qt's own dialog was expected");
        QCOMPARE(cancel, QStringLiteral("Отмена"));
        // Only this text may carry a mnemonic; the cancel text above is compared as it stands.
        QCOMPARE(accept.remove(u'&'), QStringLiteral("Открыть"));
    }

    void aFieldsEditMenuIsInRussian()
    {
        QLineEdit field;
        field.setText(QStringLiteral("1.00"));
        // The caller owns this menu. Declared after the field, it is destroyed before it.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        const QStringList texts = ItemTexts(*menu);
        QVERIFY2(texts.contains(QStringLiteral("Копировать")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Выделить всё")), qPrintable(texts.join(u'|')));
        // Guards against an English item left beside the Russian ones.
        QVERIFY2(!texts.contains(QStringLiteral("Copy")), qPrintable(texts.join(u'|')));
    }

    void theErrorReportSaysOK()
    {
        QStringList buttons;
        QString title;
        WhenShown<QMessageBox>(this, [&](QMessageBox& box) {
            for (const QAbstractButton* button : box.buttons())
                buttons << button->text();
            title = box.windowTitle();
            box.accept();
        });
        // Returns once the box has been accepted, so the texts gathered by the action are complete
        // below.
        ShowErrorBox(QStringLiteral("Affinelab"), QStringLiteral("Floating point overflow."));
        // Comparing the whole list proves that there is a single button, and that its text stays
        // "OK" with the Russian translations loaded.
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(title, QStringLiteral("Affinelab"));
    }
};

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkit_texts.moc"
