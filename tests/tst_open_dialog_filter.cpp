/*
 * Checks the open dialog from filter text to chosen name. The pure step, DialogNameFilters, is
 * compared against a table of filter strings, and the dialog itself is run with Execute while a
 * callback inspects and answers the Qt dialog. WhenShown must be called before Execute, since
 * Execute gives its result only once the dialog has been answered.
 */
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "app/controls/open_dialog.h"
#include "when_shown.h"

namespace {

// A filter of two choices, as the "Открыть" button had before lessons.
const char OpenFilter[] = "Текстовые файлы|*.txt|Все файлы|*.*";

}  // namespace

class TestOpenDialogFilter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nameFilters_data();
    void nameFilters();
    void confirmedNameNeedNotExist();
    void cancelChoosesNothing();
};

void TestOpenDialogFilter::initTestCase()
{
    // Set once, before the first dialog exists, so every test here runs under the same widget
    // style.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TestOpenDialogFilter::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("filters");
    // Names and patterns alternate between the bars, so four parts give two filters. The pattern
    // *.* becomes *, which also matches names without a dot.
    QTest::newRow("two choices") << QString::fromUtf8(OpenFilter)
                                 << QStringList{QString::fromUtf8("Текстовые файлы (*.txt)"),
                                                QString::fromUtf8("Все файлы (*)")};
    QTest::newRow("the open button's filter, figures and lessons")
        << QString::fromUtf8(
               "Фигуры и уроки|*.txt;*.affinelab|Текстовые файлы|*.txt|Уроки|*.affinelab|Все файлы|*.*")
        << QStringList{QString::fromUtf8("Фигуры и уроки (*.txt *.affinelab)"),
                       QString::fromUtf8("Текстовые файлы (*.txt)"), QString::fromUtf8("Уроки (*.affinelab)"),
                       QString::fromUtf8("Все файлы (*)")};
    QTest::newRow("several patterns") << "Figures|*.txt;*.fig" << QStringList{"Figures (*.txt *.fig)"};
    // The space after the semicolon is dropped before *.* is turned into *; otherwise the second
    // pattern would not be recognised.
    QTest::newRow("spaces around patterns") << "Figures|*.txt; *.*" << QStringList{"Figures (*.txt *)"};
    // Three parts make one pair and a leftover: "All" has no pattern, so it yields no filter.
    QTest::newRow("unpaired name at the end") << "Text|*.txt|All" << QStringList{"Text (*.txt)"};
    QTest::newRow("pattern without a dot") << "Any|*" << QStringList{"Any (*)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestOpenDialogFilter::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, filters);
    QCOMPARE(DialogNameFilters(filter), filters);
}

void TestOpenDialogFilter::confirmedNameNeedNotExist()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("NoSuchFigure.txt"));
    QVERIFY(!QFileInfo::exists(missing));

    OpenDialog dialog(QString::fromUtf8(OpenFilter));
    QStringList shownFilters;
    QString selectedFilter;
    // The starting values here and below differ from the expected ones, so the comparisons fail if
    // the callback never ran.
    QFileDialog::FileMode mode = QFileDialog::Directory;
    bool hidesDetails = false;
    QString suffix = QStringLiteral("unset");
    WhenShown<QFileDialog>(this, [&](QFileDialog& shown) {
        shownFilters = shown.nameFilters();
        selectedFilter = shown.selectedNameFilter();
        mode = shown.fileMode();
        hidesDetails = shown.testOption(QFileDialog::HideNameFilterDetails);
        suffix = shown.defaultSuffix();
        ChooseFile(shown, missing);  // as the Open button does
    });
    QVERIFY(dialog.Execute());
    // Both sides go through QFileInfo, so the comparison is between absolute paths; the next check
    // makes sure that the dialog's own result was already absolute.
    QCOMPARE(QFileInfo(dialog.FileName()).absoluteFilePath(), QFileInfo(missing).absoluteFilePath());
    QVERIFY(QFileInfo(dialog.FileName()).isAbsolute());
    QCOMPARE(shownFilters, DialogNameFilters(QString::fromUtf8(OpenFilter)));
    // The choices are shown by their names alone; the first is selected.
    QCOMPARE(selectedFilter, QString::fromUtf8("Текстовые файлы"));
    QCOMPARE(mode, QFileDialog::AnyFile);
    QVERIFY(hidesDetails);
    QCOMPARE(suffix, QString());

    // The next time the dialog offers the name chosen last.
    QString offered;
    WhenShown<QFileDialog>(this, [&](QFileDialog& shown) {
        offered = shown.selectedFiles().value(0);
        shown.reject();
    });
    // The second run is cancelled: Execute returns false, yet FileName still holds the name chosen
    // in the first run.
    QVERIFY(!dialog.Execute());
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("NoSuchFigure.txt"));
    QCOMPARE(dialog.FileName(), missing);
}

void TestOpenDialogFilter::cancelChoosesNothing()
{
    OpenDialog dialog(QString::fromUtf8(OpenFilter));
    WhenShown<QFileDialog>(this, [](QFileDialog& shown) { shown.reject(); });
    QVERIFY(!dialog.Execute());
    // With no earlier choice to keep, a cancelled dialog leaves the name empty.
    QVERIFY(dialog.FileName().isEmpty());
}

QTEST_MAIN(TestOpenDialogFilter)
#include "tst_open_dialog_filter.moc"
