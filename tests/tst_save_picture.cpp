// Saving the picture: the extension decides the format, a name already taken by
// anything but a plain file is refused and left as it is, and every failure,
// from the dialog too, is reported once with the file and the reason.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>
#include <optional>

#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/controls/error_report.h"
#include "app/controls/glyph_button.h"
#include "app/controls/spin_field.h"
#include "form1_fixture.h"
#include "geometry/model.h"
#include "when_shown.h"

namespace {

// Turns a path into the bytes Qt uses for file names, for the POSIX calls below. Callers take
// constData() of the returned temporary inside the call itself, where it still lives; a pointer
// kept longer would dangle.
QByteArray PathBytes(const QString& path)
{
    return QFile::encodeName(path);
}

// What stands at a path, not following a symbolic link.
QString KindAt(const QString& path)
{
    struct stat info {};
    // A failed lstat of whatever cause counts as "nothing", so a path in a folder that may not be
    // searched looks the same as a free name.
    if (::lstat(PathBytes(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    // This works only because of lstat: stat would describe what the link leads to, and "link"
    // would never be answered.
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("link");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("pipe");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("socket");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("device");
    return S_ISREG(info.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

// A file that is missing or cannot be opened gives empty bytes, which neither IsPng nor IsSvg
// accepts, so the format checks also prove that the file exists.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsPng(const QByteArray& bytes)
{
    // The signature with which a PNG file starts. Only these bytes are compared, not the image
    // data behind them.
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

bool IsSvg(const QByteArray& bytes)
{
    // The XML declaration must come first, while the svg element may follow anywhere after it.
    return bytes.startsWith("<?xml") && bytes.contains("<svg");
}

// A socket bound at the path, left there when the descriptor is closed.
bool MakeSocket(const QString& path)
{
    const QByteArray name = PathBytes(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison is >= to keep one byte for the closing zero: with 108 bytes of sun_path a
    // name of 107 bytes fits and one of 108 is refused. The zero itself comes from the
    // initialisation of the address.
    if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // It is bind that creates the entry in the folder. The answer is stored first because the
    // descriptor is closed either way.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

// Root writes into a read-only folder regardless. The user whose identity a
// process running as root takes for file access to find a folder read-only.
std::optional<uid_t> OrdinaryUserForRoot()
{
    // Without root the permission bits already bind this process, so no other identity is needed.
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    // Where there is no such account the number stands in for it, so that root still gets an
    // identity other than its own.
    return nobody != nullptr ? nobody->pw_uid : 65534;
}

// For as long as this lives, file access on this thread uses the user's
// identity (setfsuid also drops root's right to override permissions).
class TFileAccessAs {
public:
    // The first call switches and returns the identity used before, which the destructor needs.
    // The second passes an invalid id, which changes nothing and so only asks; setfsuid has no
    // error return to test instead.
    explicit TFileAccessAs(uid_t user) : previous_(static_cast<uid_t>(::setfsuid(user)))
    {
        // setfsuid answers with the identity in use, changed or not.
        changed_ = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == user;
    }
    // The way back is open because only the file access identity was switched; the effective user
    // of the process stays root.
    ~TFileAccessAs() { ::setfsuid(previous_); }
    // A copy would restore the identity a second time, at a moment of its own.
    TFileAccessAs(const TFileAccessAs&) = delete;
    TFileAccessAs& operator=(const TFileAccessAs&) = delete;

    bool Changed() const { return changed_; }

private:
    uid_t previous_;
    bool changed_ = false;
};

// True when a file can be created in the folder with the identity in use.
bool CanCreateIn(const QString& folder)
{
    // Tries a real creation instead of reading the permission bits, since a privileged process may
    // write whatever the bits say.
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // Leaves the folder as it was found, so that the probe is not taken for something a save left
    // behind.
    probe.remove();
    return true;
}

}  // namespace

class TestSavePicture : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    // The house turned, with vertex 3 and edge 2 current.
    TForm1& StartTurned()
    {
        TForm1& f = window_.Start();
        // Both values are set before the click, so that its handler already finds them.
        f.SE1->SetValue(3);
        f.SE2->SetValue(2);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        // Events still queued after the click are handled here, before the caller starts to save.
        QCoreApplication::processEvents();
        return f;
    }

    // The message of a failure to save to the file for the reason.
    static QString FailureMessage(const QString& fileName, const QString& reason)
    {
        // The two-argument arg() fills both places in one pass. With two chained calls, a path
        // that itself contains "%2" would have the reason put into it.
        return QStringLiteral("Не удалось сохранить рисунок в файл «%1»: %2").arg(fileName, reason);
    }

private slots:
    void theExtensionDecidesTheFormat_data()
    {
        QTest::addColumn<QString>("name");
        // Differs from the name only where the name has no extension and one is added.
        QTest::addColumn<QString>("written");  // the file that holds the picture
        QTest::addColumn<QString>("format");
        QTest::newRow("png") << "house.png"
                             << "house.png"
                             << "png";
        QTest::newRow("PNG in capitals") << "house.PNG"
                                         << "house.PNG"
                                         << "png";
        QTest::newRow("svg") << "house.svg"
                             << "house.svg"
                             << "svg";
        QTest::newRow("Svg in mixed case") << "house.Svg"
                                           << "house.Svg"
                                           << "svg";
        QTest::newRow("no extension is png") << "house"
                                             << "house.png"
                                             << "png";
        // The last dot of the path belongs to the folder here. A search for it in the whole path
        // would find the extension "2/house" and refuse the name.
        QTest::newRow("a dotted folder, no extension") << "v1.2/house"
                                                       << "v1.2/house.png"
                                                       << "png";
        // The name is nothing but the extension, and it counts as one: the file is not called
        // ".png.png".
        QTest::newRow("a hidden png") << ".png"
                                      << ".png"
                                      << "png";
    }

    void theExtensionDecidesTheFormat()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QString, format);
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        // Only the row with the dotted folder writes into it, but it is made for each row.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("v1.2")));
        f.SavePictureTo(folder.filePath(name));
        const QByteArray bytes = Contents(folder.filePath(written));
        QVERIFY(format == QStringLiteral("svg") ? IsSvg(bytes) : IsPng(bytes));
        // Where the extension was added, nothing may stand under the bare name: for "house" only
        // "house.png" is written.
        if (written != name) {
            QCOMPARE(KindAt(folder.filePath(name)), QStringLiteral("nothing"));
        }
        QVERIFY(window_.reports.isEmpty());
    }

    void anyOtherExtensionIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("jpg") << "house.jpg";
        // A dot with nothing after it is not the same as no extension: "house" becomes
        // "house.png", while "house." is refused.
        QTest::newRow("a trailing dot") << "house.";
        // The last extension decides, so the ".svg" before it does not help.
        QTest::newRow("svg inside the name") << "house.svg.txt";
        QTest::newRow("svgz") << "house.svgz";
    }

    void anyOtherExtensionIsRefused()
    {
        QFETCH(QString, name);
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        try {
            f.SavePictureTo(path);
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            QCOMPARE(
                QString::fromUtf8(error.what()),
                FailureMessage(
                    path, QStringLiteral("рисунок сохраняется только в формате PNG (.png) или SVG (.svg).")));
            // Shown as it is, ending with one full stop, as every refusal.
            QCOMPARE(ReportText(QString::fromUtf8(error.what())), QString::fromUtf8(error.what()));
        }
        QCOMPARE(QDir(folder.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void aNameTakenByAnythingButAFileIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "это папка, а не файл";
        QTest::newRow("named pipe") << "pipe"
                                    << "это именованный канал, а не обычный файл";
        QTest::newRow("socket") << "socket"
                                << "это сокет, а не обычный файл";
        QTest::newRow("device") << "device"
                                << "это устройство, а не обычный файл";
        // The reason names what the link leads to, not the link: the save follows it before
        // judging.
        QTest::newRow("link to a named pipe") << "link to pipe"
                                              << "это именованный канал, а не обычный файл";
    }

    void aNameTakenByAnythingButAFileIsLeftAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("taken.png"));
        const QString pipe = folder.filePath(QStringLiteral("pipe"));
        if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir().mkdir(target));
        } else if (kind == QStringLiteral("pipe")) {
            // With no reader at the other end, a blocking open for writing would not return, so
            // reaching the catch below also shows that the save did not wait on the pipe.
            QVERIFY(::mkfifo(PathBytes(target).constData(), 0600) == 0);
        } else if (kind == QStringLiteral("socket")) {
            QVERIFY(MakeSocket(target));
        } else if (kind == QStringLiteral("device")) {
            // The null device's numbers, made here, so that nothing outside the
            // folder is at stake; making a device needs the right to.
            if (::mknod(PathBytes(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("no right to make a device node here");
        } else {
            // The pipe gets a name of its own and the link takes the name to be saved to, so this
            // case puts two entries into the folder.
            QVERIFY(::mkfifo(PathBytes(pipe).constData(), 0600) == 0);
            QVERIFY(QFile::link(pipe, target));
        }
        // Taken from the disk, not from the row, because the words differ in one case: for "link
        // to pipe" KindAt answers "link".
        const QString kindBefore = KindAt(target);
        try {
            f.SavePictureTo(target);
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), FailureMessage(target, reason));
        }
        QCOMPARE(KindAt(target), kindBefore);
        // The link and its target are checked apart, since a save could replace either and leave
        // the other standing.
        if (kind == QStringLiteral("link to pipe")) {
            QCOMPARE(KindAt(pipe), QStringLiteral("pipe"));
        }
        // Nothing else was left behind, not even a temporary file.
        const QStringList entries =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Two entries for the link, "taken.png" and "pipe"; one for the other kinds.
        QCOMPARE(entries.size(), kind == QStringLiteral("link to pipe") ? 2 : 1);
        if (kind == QStringLiteral("folder")) {
            // For a folder the count above says nothing about its inside, where a picture could
            // have landed as well.
            QVERIFY(
                QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        }
    }

    void aLinkToAFileIsWrittenThrough()
    {
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("pictures")));
        // The real file lies one folder deeper than the link, so a save that ignored the link
        // would leave a file in a different place.
        const QString file = folder.filePath(QStringLiteral("pictures/house.png"));
        const QString link = folder.filePath(QStringLiteral("house.png"));
        {
            // The inner scope closes the file, and so flushes it, before the save. The old words
            // are no PNG, so the IsPng check below can pass only if they were replaced.
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older picture");
        }
        // The link's target is relative and counts from the folder the link is in, not from the
        // current folder of the process.
        QVERIFY(QFile::link(QStringLiteral("pictures/house.png"), link));
        f.SavePictureTo(link);
        // A save that moved a finished file over the name would turn the link into a plain file.
        QCOMPARE(KindAt(link), QStringLiteral("link"));
        // symLinkTarget answers with an absolute path even for a relative link, hence the
        // comparison with the full path.
        QCOMPARE(QFile::symLinkTarget(link), file);
        QVERIFY(IsPng(Contents(file)));
        QVERIFY(window_.reports.isEmpty());
    }

    void aPictureThatCannotBePaintedIsNotSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "house.png";
        QTest::newRow("svg") << "house.svg";
    }

    void aPictureThatCannotBePaintedIsNotSaved()
    {
        // No road of the program leads to a picture that cannot be painted;
        // a vertex at infinity, put into the table here, makes one.
        QFETCH(QString, name);
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // Given back before the window paints again.
        const double x = CurrentVertices[0].X;
        // CurrentVertices is shared with the running form, so this affects whatever paints until
        // the value is put back.
        CurrentVertices[0].X = std::numeric_limits<double>::infinity();
        QString message;
        try {
            f.SavePictureTo(path);
        } catch (const std::runtime_error& error) {
            // The message is only stored here. A comparison that failed at this point would leave
            // the test with the infinite vertex still in the table. If nothing is raised the
            // message stays empty, and the comparison below fails.
            message = QString::fromUtf8(error.what());
        }
        CurrentVertices[0].X = x;
        QCOMPARE(message, FailureMessage(path, QStringLiteral("Floating point overflow")));
        // The failure comes while painting, and not even an unfinished file may remain under the
        // name.
        QCOMPARE(KindAt(path), QStringLiteral("nothing"));
    }

    void aFailedSaveThroughTheDialogIsReportedOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");  // empty: the system's, whatever its words
        QTest::newRow("named pipe") << "pipe"
                                    << "это именованный канал, а не обычный файл";
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "";
        QTest::newRow("link to a device") << "device"
                                          << "это устройство, а не обычный файл";
    }

    void aFailedSaveThroughTheDialogIsReportedOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TForm1& f = StartTurned();
        QTemporaryDir folder;
        QString target;
        std::unique_ptr<TFileAccessAs> ordinaryAccess;
        if (kind == QStringLiteral("pipe")) {
            target = folder.filePath(QStringLiteral("pipe.png"));
            QVERIFY(::mkfifo(PathBytes(target).constData(), 0600) == 0);
        } else if (kind == QStringLiteral("device")) {
            // A link to the null device: nothing is written through it.
            target = folder.filePath(QStringLiteral("device.png"));
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), target));
        } else {
            const QString readOnly = folder.filePath(QStringLiteral("read-only"));
            QVERIFY(QDir().mkdir(readOnly));
            target = readOnly + QStringLiteral("/house.png");
            const std::optional<uid_t> user = OrdinaryUserForRoot();
            if (user) {
                // The folders as that user finds them: the temporary one open
                // to all, the read-only one the user's own.
                QVERIFY(::chmod(PathBytes(folder.path()).constData(), 0755) == 0);
                QVERIFY(::chown(PathBytes(readOnly).constData(), *user, static_cast<gid_t>(-1)) == 0);
            }
            QVERIFY(::chmod(PathBytes(readOnly).constData(), 0555) == 0);
            if (user)
                ordinaryAccess = std::make_unique<TFileAccessAs>(*user);
            if (CanCreateIn(readOnly))
                QSKIP("this process writes into a read-only folder and cannot give up the right to");
        }
        const QString kindBefore = KindAt(target);

        bool askedToReplace = false;
        WhenShown<QFileDialog>(&f, [&](QFileDialog& dialog) {
            // The dialog asks before it names an existing file; the user says yes.
            WhenShown<QMessageBox>(&f, [&askedToReplace](QMessageBox& box) {
                askedToReplace = true;
                box.button(QMessageBox::Yes)->click();
            });
            ChooseFile(dialog, target);
        });
        QTest::keyClick(f.MatrixEdits[0], Qt::Key_S, Qt::ControlModifier);
        ordinaryAccess.reset();

        // A name that cannot be saved to is refused before any question.
        QVERIFY(!askedToReplace);
        QCOMPARE(window_.reports.size(), 1);
        const QString text = window_.reports.front().text;
        if (reason.isEmpty()) {
            const QString start = QStringLiteral("Не удалось сохранить рисунок в файл «%1»: ").arg(target);
            QVERIFY2(text.startsWith(start) && text.size() > start.size() + 5, qPrintable(text));
        } else {
            QCOMPARE(text, ReportText(FailureMessage(target, reason)));
        }
        QCOMPARE(KindAt(target), kindBefore);
        QCOMPARE(QDir(QFileInfo(target).path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                     .size(),
                 kindBefore == QStringLiteral("nothing") ? 0 : 1);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestSavePicture)
#include "tst_save_picture.moc"
