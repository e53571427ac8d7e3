// The window on a desktop: the context menus' actions, their shortcuts, Ctrl+O
// and a dropped figure file.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/controls/glyph_button.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "form1_fixture.h"
#include "when_shown.h"

namespace {

QImage Grab(TForm1& f)
{
    return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Types a matrix into the nine fields and applies it.
void ApplyMatrix(TForm1& f, const QStringList& cells)
{
    for (int i = 0; i < 9; ++i)
        f.MatrixEdits[i]->setText(cells[i]);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
}

}  // namespace

class TestForm1Desktop : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    // The house turned and moved, with vertex 3 and edge 2 current.
    TForm1& StartTurned()
    {
        TForm1& f = window_.Start();
        f.SE1->SetValue(3);
        f.SE2->SetValue(2);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        QCoreApplication::processEvents();
        return f;
    }

private slots:
    void thePictureIsTheSurfacePixelForPixel()
    {
        TForm1& f = StartTurned();
        const QImage shown = Grab(f);
        QCOMPARE(f.Picture(), shown);

        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("house.png"));
        f.SavePictureTo(png);
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied), shown);

        f.CopyPictureAction->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 shown);
        QVERIFY(window_.reports.isEmpty());
    }

    void theSvgDrawsTheSameLines()
    {
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("house.SVG"));
        f.SavePictureTo(name);
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.contains("width=\"679\"") || svg.contains("width=\"179.6"));  // the surface's size
        // The colours of the axes, both figures, the current edge and the marker.
        for (const char* colour : {"#0000ff", "#000000", "#ff0000", "#800080", "#008000"})
            QVERIFY2(svg.contains(QByteArray("stroke=\"") + colour), colour);
        QVERIFY(svg.contains("stroke-width=\"2\""));
        QVERIFY(svg.contains("stroke-width=\"1\""));
    }

    void aPictureThatCannotBeWrittenSaysWhyAndWhere()
    {
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("no such folder/house.png"));
        try {
            f.SavePictureTo(name);
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(
                message.startsWith(QStringLiteral("Не удалось сохранить рисунок в файл «%1»: ").arg(name)),
                qPrintable(message));
            QVERIFY(message.size() > name.size() + 45);  // and why
        }
        QVERIFY(!QFile::exists(name));
    }

    void ctrlSAsksWhereToSaveThePicture()
    {
        // The save dialog offers PNG and SVG; cancelled, it writes nothing and
        // says nothing. What a chosen name gets is SavePictureTo's, above.
        TForm1& f = StartTurned();
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QStringList filters;
        WhenShown<QFileDialog>(&f, [&](QFileDialog& dialog) {
            mode = dialog.acceptMode();
            filters = dialog.nameFilters();
            dialog.reject();
        });
        QTest::keyClick(f.MatrixEdits[0], Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(filters, QStringList({"Рисунок PNG (*.png)", "Рисунок SVG (*.svg)"}));
        QVERIFY(window_.reports.isEmpty());
    }

    void theMatrixIsCopiedWithExactValues()
    {
        TForm1& f = window_.Start();
        ApplyMatrix(f, {"1.25", "0", "0", "0", "0.9659258262890683", "0", "0.2", "-3", "1"});
        QVERIFY(window_.reports.isEmpty());
        f.CopyMatrixAction->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1.25\t0\t0\n0\t0.9659258262890683\t0\n0.2\t-3\t1\n"));
        f.CopyMatrixLatexAction->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(
                     "\\begin{pmatrix}\n1.25 & 0 & 0 \\\\\n0 & 0.9659258262890683 & 0 \\\\\n0.2 & -3 & 1\n"
                     "\\end{pmatrix}\n"));

        // The same from the keyboard, wherever the focus is.
        QGuiApplication::clipboard()->clear();
        f.SE3->setFocus();
        QTest::keyClick(f.SE3, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1.25\t0\t0\n0\t0.9659258262890683\t0\n0.2\t-3\t1\n"));
        QTest::keyClick(f.SE3, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("\\begin{pmatrix}")));
    }

    void theMenusShowTheirShortcutsAndNames_data()
    {
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("shortcuts");
        QTest::newRow("picture") << true
                                 << QStringList{"Отменить",           "Повторить",          "Протокол…",
                                                "Сохранить рисунок…", "Копировать рисунок", "Справка",
                                                "О программе"}
                                 << QStringList{"Ctrl+Z",       "Ctrl+Shift+Z", "Ctrl+H", "Ctrl+S",
                                                "Ctrl+Shift+I", "F1",           ""};
        QTest::newRow("matrix field")
            << false << QStringList{"Копировать матрицу", "Копировать матрицу для LaTeX"}
            << QStringList{"Ctrl+Shift+C", "Ctrl+Shift+L"};
    }

    void theMenusShowTheirShortcutsAndNames()
    {
        QFETCH(bool, onPicture);
        QFETCH(QStringList, items);
        QFETCH(QStringList, shortcuts);
        TForm1& f = window_.Start();
        QWidget* target = onPicture ? static_cast<QWidget*>(f.PaintBox1) : f.MatrixEdits[4];
        QStringList seenItems, seenShortcuts, seenNames;
        bool standardItemsKept = false;
        WhenShown<QMenu>(&f, [&](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->isSeparator())
                    continue;
                if (!items.contains(action->text())) {
                    standardItemsKept = true;  // the field's own undo, cut, copy, paste
                    continue;
                }
                seenItems << action->text();
                seenShortcuts << action->shortcut().toString(QKeySequence::PortableText);
                QVERIFY(action->isShortcutVisibleInContextMenu());
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
            for (int i = 0; accessible != nullptr && i < accessible->childCount(); ++i) {
                const QString name = accessible->child(i)->text(QAccessible::Name);
                if (items.contains(name))
                    seenNames << name;
            }
            menu.close();
        });
        emit target->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(seenItems, items);
        QCOMPARE(seenShortcuts, shortcuts);
        QCOMPARE(seenNames, items);
        QCOMPARE(standardItemsKept, !onPicture);
    }

    void ctrlOOpensTheOpenDialog()
    {
        // The dialog of "Открыть", wherever the focus is; cancelled, it changes
        // nothing, as the button's does.
        TForm1& f = window_.Start();
        QStringList filters;
        WhenShown<QFileDialog>(&f, [&filters](QFileDialog& dialog) {
            if (dialog.acceptMode() == QFileDialog::AcceptOpen)
                filters = dialog.nameFilters();
            dialog.reject();
        });
        QTest::keyClick(f.Edit1, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(filters, QStringList({"Текстовые файлы (*.txt)", "Все файлы (*)"}));
        QCOMPARE(VertexCount, 5);
        QVERIFY(window_.reports.isEmpty());
    }

    void aDroppedFileIsOpened()
    {
        TForm1& f = window_.Start();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Triangle.txt"))});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &drop);
        QCOMPARE(VertexCount, 3);
        QCOMPARE(f.SE1->MaxValue(), 3);
        QVERIFY(CurrentMatrix == IdentityMatrix);

        // Text that names no file is not taken, and a missing file is reported
        // as "Открыть" reports it.
        QMimeData text;
        text.setText(QStringLiteral("3\n0 0\n"));
        QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        refused.ignore();
        QApplication::sendEvent(&f, &refused);
        QVERIFY(!refused.isAccepted());
        QMimeData absent;
        absent.setUrls({QUrl::fromLocalFile(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Absent.txt"))});
        QDragEnterEvent enterAbsent(QPoint(100, 100), Qt::CopyAction, &absent, Qt::LeftButton,
                                    Qt::NoModifier);
        QApplication::sendEvent(&f, &enterAbsent);
        QDropEvent missing(QPointF(100, 100), Qt::CopyAction, &absent, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &missing);
        QCOMPARE(window_.ReportTexts(), QStringList{QStringLiteral("File not found.")});
        QCOMPARE(VertexCount, 3);
    }
};

QTEST_MAIN(TestForm1Desktop)
#include "tst_form1_desktop.moc"
