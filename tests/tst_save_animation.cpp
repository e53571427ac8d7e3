// Saving the motion as an animation: the frames of a known protocol and their
// delays, each state's frame against the saved still picture, the figures'
// colours, the caption, a cancelled export, and the targets refused as for
// pictures. What was written is read back by giflib's and libwebp's decoders.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantAnimation>
#include <QtTest>

#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

#include "animation_decoding.h"
#include "app/animation_export.h"
#include "app/animation_frames.h"
#include "app/animation_plan.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/paint_box.h"
#include "app/picture_motion.h"
#include "encoders/animation_writer.h"
#include "form1_fixture.h"
#include "when_shown.h"

namespace {

using TSpan = TForm1::TAnimationSpan;

// Processes the events that are waiting after the click, so that work the click has queued is done
// before the caller looks at the window.
void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// A file that cannot be opened and a file without content both give an empty array, so a test that
// compares two files must first know that one of them holds something.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The GIF delays of the frames of states first to last when every step
// moves: a second for each state, 40 ms for each of a step's twelve frames.
std::vector<int> GifDelaysOfSteps(int steps)
{
    // Counted in hundredths of a second, the unit of GIF delays: 100 is a second and 4 is 40 ms.
    // The start state comes first, then each step adds twelve motion frames and its own state. One
    // step gives 1 + 13 = 14 entries, four steps give 1 + 4 * 13 = 53, the totals that other tests
    // here expect.
    std::vector<int> delays = {100};
    for (int step = 0; step < steps; ++step) {
        delays.insert(delays.end(), 12, 4);
        delays.push_back(100);
    }
    return delays;
}

// The delays keep the unit of the decoded format: hundredths of a second from a GIF, milliseconds
// from a WebP. The callers here pass GIFs only.
std::vector<int> DelaysOf(const TDecodedAnimation& animation)
{
    std::vector<int> delays;
    for (const TDecodedFrame& frame : animation.Frames)
        delays.push_back(frame.Delay);
    return delays;
}

// The frames that are a state's: those held for a second.
std::vector<QImage> StateFrames(const TDecodedAnimation& gif)
{
    // The delay alone tells a state from a motion frame, since motion frames are held for 4. This
    // holds for a GIF only: a WebP counts in milliseconds, where a second is 1000.
    std::vector<QImage> states;
    for (const TDecodedFrame& frame : gif.Frames)
        if (frame.Delay == 100)
            states.push_back(frame.Image);
    return states;
}

// A frame is the picture at the top left with the caption beneath it, so cutting the picture's
// size from the origin leaves the caption out.
QImage PicturePart(const QImage& frame, QSize picture)
{
    return frame.copy(QRect(QPoint(0, 0), picture));
}

// Everything below the picture, over the frame's full width. Together with PicturePart it covers
// the whole frame when the frame is as wide as the picture.
QImage CaptionPart(const QImage& frame, QSize picture)
{
    return frame.copy(QRect(0, picture.height(), frame.width(), frame.height() - picture.height()));
}

// The figures' colours, as the picture paints them.
const std::set<QRgb> FigureColours = {qRgb(0, 0, 0),   qRgb(255, 0, 0), qRgb(128, 0, 128),
                                      qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(255, 255, 255)};

// The comparison takes in the alpha byte. qRgb gives an alpha of 255, so a pixel counts only when
// it is opaque and matches in red, green and blue exactly.
int CountOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

}  // namespace

// A writer that keeps the delays it is given and fails at a frame.
class TCountingWriter final : public TAnimationWriter {
public:
    // failAt is the index, from zero, of the frame that is refused. A number beyond the last frame
    // gives a writer that never fails.
    explicit TCountingWriter(std::size_t failAt) : failAt_(failAt) {}
    void AddFrame(const QImage&, int delayMs) override
    {
        // Checked before the delay is kept, so after a failure Delays holds exactly failAt_
        // entries: with 20, frames 0 to 19 are taken and the next call throws.
        if (Delays.size() == failAt_)
            throw std::runtime_error("no room left");
        Delays.push_back(delayMs);
    }
    // Stays false if the caller gives up after a failed frame, which is how a test sees that an
    // export was broken off and not closed as complete.
    void Finish() override { Finished = true; }

    std::vector<int> Delays;
    bool Finished = false;

private:
    std::size_t failAt_;
};

// Each test starts the window anew through window_, directly or by StartWithSteps, makes its steps
// by clicking, exports to a folder of its own and checks the decoded file. Most call
// SaveAnimationTo directly, where a failure arrives as an exception that FailureOf turns into
// text. Two go through the keyboard and the file dialog, where a failure appears among the
// window's reports instead.
class TestSaveAnimation : public QObject {
    Q_OBJECT

private:
    // Shared by the tests. Its ReportTexts lists the messages the window has shown, so comparing
    // it with an empty list states that nothing was reported.
    Form1Fixture window_;

    // The house with vertex 3 and edge 2 current, after four steps: a turn,
    // a shear, a slide and "Начальная".
    TForm1& StartWithSteps()
    {
        // The vertex and the edge are set before the first click because the steps that follow use
        // them. The history's cursor stands at 4 afterwards, so the protocol has five states,
        // counting the start.
        TForm1& f = window_.Start();
        f.SE1->SetValue(3);
        f.SE2->SetValue(2);
        Click(f.BitBtn12);
        Click(f.BitBtn9);
        Click(f.BitBtn5);
        Click(f.BitBtn2);
        return f;
    }

    static QString FailureMessage(const QString& fileName, const QString& reason)
    {
        // Both arguments go in by one arg call, so a percent sign with a digit in the file name is
        // not taken for the place of the reason. An empty reason gives just the beginning of the
        // message, which is used where the reason's wording is not fixed.
        return QStringLiteral("Не удалось сохранить анимацию в файл «%1»: %2").arg(fileName, reason);
    }

    // An empty result means that nothing was thrown, so comparing it with an expected message also
    // fails when a save wrongly succeeds. Exceptions other than std::runtime_error pass through to
    // the test.
    static QString FailureOf(const std::function<void()>& save)
    {
        try {
            save();
        } catch (const std::runtime_error& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

    static TDecodedAnimation Decode(const QString& fileName)
    {
        const QByteArray bytes = Contents(fileName);
        // The extension is compared without regard to case because one data row saves to
        // "house.WEBP". Any other name is decoded as a GIF.
        return fileName.endsWith(QStringLiteral(".webp"), Qt::CaseInsensitive) ? DecodeWebp(bytes)
                                                                               : DecodeGif(bytes);
    }

private slots:
    // The steps column is the number of steps the span covers out of the four that StartWithSteps
    // makes, and from it the expected delays are built. The capitals in the last row check that
    // the format is chosen whatever the case of the extension.
    void theFramesAndTheirDelays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TSpan>("span");
        QTest::addColumn<int>("steps");
        QTest::newRow("GIF, the last step") << "house.gif" << TSpan::LastStep << 1;
        QTest::newRow("GIF, the whole protocol") << "house.gif" << TSpan::WholeProtocol << 4;
        QTest::newRow("WebP, the last step") << "house.webp" << TSpan::LastStep << 1;
        QTest::newRow("WebP, the whole protocol") << "house.WEBP" << TSpan::WholeProtocol << 4;
    }

    void theFramesAndTheirDelays()
    {
        QFETCH(QString, name);
        QFETCH(TSpan, span);
        QFETCH(int, steps);
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        // A GIF of the same span is written in every row: for the GIF rows it is a second export
        // under another name, for the WebP rows it is what the WebP's frames are compared with.
        const QString gifName = folder.filePath(QStringLiteral("reference.gif"));
        f.SaveAnimationTo(gifName, span);
        const QString target = folder.filePath(name);
        f.SaveAnimationTo(target, span);
        QCOMPARE(window_.ReportTexts(), QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);  // no temporary file left

        const TDecodedAnimation gif = Decode(gifName);
        QVERIFY(gif.Loops);
        QCOMPARE(DelaysOf(gif), GifDelaysOfSteps(steps));
        if (!name.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)) {
            // The WebP holds the same frames, lossless, for as long each; frames
            // that differ in no pixel from the one before are one frame there.
            const TDecodedAnimation webp = Decode(target);
            QVERIFY(webp.Loops);
            // The frames the WebP should hold, worked out from the GIF. Delays are multiplied by
            // 10 to turn hundredths of a second into milliseconds, and a frame equal to the one
            // before lends it its time: a motion frame of 4 followed by an equal state of 100
            // would become one frame of 40 + 1000 = 1040 ms.
            std::vector<std::pair<QImage, int>> merged;
            for (const TDecodedFrame& frame : gif.Frames) {
                if (!merged.empty() && merged.back().first == frame.Image)
                    merged.back().second += frame.Delay * 10;
                else
                    merged.emplace_back(frame.Image, frame.Delay * 10);
            }
            // The sizes are compared before the loop, since it indexes both lists by the positions
            // of the merged one.
            QCOMPARE(webp.Frames.size(), merged.size());
            for (std::size_t i = 0; i < merged.size(); ++i) {
                QCOMPARE(webp.Frames[i].Delay, merged[i].second);
                QVERIFY2(webp.Frames[i].Image == merged[i].first, qPrintable(QString::number(i)));
            }
        }
    }

    void eachMotionFrameIsTheWindowsFrameAtItsTime_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("a turn about the vertex") << "turn";
        QTest::newRow("a reflection in the edge") << "fold";
        QTest::newRow("Начальная") << "identity";
    }

    // Compares two ways to the same pixels: the window's own motion, stopped at a given time, and
    // the decoded frame planned for that time. The first BitBtn12 click comes before the motion is
    // switched on, so only the step under test is animated.
    void eachMotionFrameIsTheWindowsFrameAtItsTime()
    {
        QFETCH(QString, step);
        TForm1& f = window_.Start();
        f.SE1->SetValue(3);
        f.SE2->SetValue(2);
        Click(f.BitBtn12);
        f.MotionAction->setChecked(true);
        if (step == QStringLiteral("turn")) {
            f.RadioGroup5->SetItemIndex(2);
            Click(f.BitBtn12);
        } else if (step == QStringLiteral("fold")) {
            f.RadioGroup4->SetItemIndex(3);
            Click(f.BitBtn10);
        } else {
            Click(f.BitBtn2);
        }
        QVERIFY(f.PictureMotion->Running());
        QVariantAnimation* clock = f.PictureMotion->Animation();
        // Paused before the export, so that from here on the clock moves only when the loop sets
        // it. Left running, it could reach its end while the file is being written and decoded.
        clock->pause();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("step.gif"));
        f.SaveAnimationTo(name, TSpan::LastStep);
        const TDecodedAnimation gif = Decode(name);
        // The start state, twelve motion frames and the end state. Frame k for k from 1 to 12 is
        // therefore the one at 40 * k ms, frame 1 at 40 and frame 12 at 480, and the two states at
        // 0 and 13 are left out of the loop.
        QCOMPARE(gif.Frames.size(), std::size_t{14});
        // The window's motion held at 40, 80, … ms paints what the frames hold.
        for (int k = 1; k <= 12; ++k) {
            clock->setCurrentTime(40 * k);
            QCoreApplication::processEvents();
            // Converted to RGB32 because images of different formats do not compare equal, even
            // when they look the same.
            const QImage shown = f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(PicturePart(gif.Frames[static_cast<std::size_t>(k)].Image, shown.size()) == shown,
                     qPrintable(QStringLiteral("frame %1").arg(k)));
        }
        // The motion is still paused part of the way, so it is ended here and the option is
        // switched back, leaving neither to the next data row.
        f.PictureMotion->Finish();
        f.MotionAction->setChecked(false);
    }

    void theMotionIsSavedWhetherItIsShownOrNot()
    {
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        const QString off = folder.filePath(QStringLiteral("off.gif"));
        const QString on = folder.filePath(QStringLiteral("on.gif"));
        f.SaveAnimationTo(off, TSpan::WholeProtocol);
        f.MotionAction->setChecked(true);
        f.SaveAnimationTo(on, TSpan::WholeProtocol);
        f.MotionAction->setChecked(false);
        // Two files that could not be read would both give empty contents and compare equal, so
        // one of them is checked first.
        QVERIFY(!Contents(off).isEmpty());
        QCOMPARE(Contents(on), Contents(off));
    }

    void aStepWithoutARoadGoesToItsStateAtOnce()
    {
        // A typed matrix that flattens the figure onto the X axis: singular,
        // so the window's picture changes at once, and so does the animation.
        TForm1& f = window_.Start();
        // The nine cells go row by row. The middle row is all zeros, so the determinant is 0 and
        // every y becomes 0.
        const QStringList cells = {"1", "0", "0", "0", "0", "0", "0", "0", "1"};
        for (int i = 0; i < 9; ++i)
            f.MatrixEdits[i]->setText(cells[i]);
        Click(f.BitBtn3);
        // Makes sure the matrix was accepted as a step. Had it been refused, the export would hold
        // the start state alone.
        QCOMPARE(f.History.Cursor(), std::size_t{1});
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("flat.gif"));
        f.SaveAnimationTo(name, TSpan::LastStep);
        QCOMPARE(window_.ReportTexts(), QStringList());
        const TDecodedAnimation gif = Decode(name);
        // Two states held for a second each and nothing between them, where a step that moves
        // would have twelve frames of 4.
        QCOMPARE(DelaysOf(gif), (std::vector<int>{100, 100}));
        QCOMPARE(PicturePart(gif.Frames.back().Image, f.PaintBox1->size()),
                 f.Picture().convertToFormat(QImage::Format_RGB32));
    }

    // With the cursor at 0 there is no step to go back by, so the span shrinks to the current
    // state and is not refused.
    void beforeAnyStepTheLastStepIsTheStateAlone()
    {
        // One frame: the GIF holds it for a second; libwebp writes a WebP of
        // one frame as a still picture, with no time of its own.
        TForm1& f = window_.Start();
        QTemporaryDir folder;
        for (const QString& name : {QStringLiteral("start.gif"), QStringLiteral("start.webp")}) {
            f.SaveAnimationTo(folder.filePath(name), TSpan::LastStep);
            const TDecodedAnimation decoded = Decode(folder.filePath(name));
            QCOMPARE(decoded.Frames.size(), std::size_t{1});
            // Only the GIF's delay is checked; a still WebP picture has none to compare.
            if (name.endsWith(QStringLiteral(".gif")))
                QCOMPARE(decoded.Frames.front().Delay, 100);
            QCOMPARE(PicturePart(decoded.Frames.front().Image, f.PaintBox1->size()),
                     f.Picture().convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(window_.ReportTexts(), QStringList());
    }

    void withoutAFigureTheStateIsTheEmptyPicture()
    {
        TForm1& f = window_.Start(QStringLiteral(AFFINELAB_SAMPLE_DATA), "no such figure.txt");
        // Drops what the start itself reported, so that the check at the end sees only messages
        // that come from the export.
        window_.reports.clear();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("empty.gif"));
        f.SaveAnimationTo(name, TSpan::WholeProtocol);
        const TDecodedAnimation gif = Decode(name);
        QCOMPARE(gif.Frames.size(), std::size_t{1});
        QCOMPARE(PicturePart(gif.Frames.front().Image, f.PaintBox1->size()),
                 f.Picture().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(window_.ReportTexts(), QStringList());
    }

    void eachStatesFrameIsItsSavedPicture_data()
    {
        QTest::addColumn<bool>("overlays");
        QTest::newRow("the picture alone") << false;
        QTest::newRow("with every overlay") << true;
    }

    void eachStatesFrameIsItsSavedPicture()
    {
        QFETCH(bool, overlays);
        TForm1& f = StartWithSteps();
        if (overlays)
            for (QAction* item : {f.InvariantsAction, f.UnitSquareAction, f.HorizonAction, f.LabelsAction})
                item->setChecked(true);
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("house.gif"));
        f.SaveAnimationTo(name, TSpan::WholeProtocol);
        const TDecodedAnimation gif = Decode(name);
        const std::vector<QImage> states = StateFrames(gif);
        // Four steps and the start. The count also guarantees that states[i] is state i of the
        // history, which the loop relies on when it calls ChooseState with the same index.
        QCOMPARE(states.size(), std::size_t{5});
        const QSize picture = f.PaintBox1->size();
        for (std::size_t state = 0; state < states.size(); ++state) {
            // Moves the window itself to the state, so that the picture drawn for it now can be
            // held against the frame exported earlier.
            f.ChooseState(state);
            const QImage still = f.Picture().convertToFormat(QImage::Format_RGB32);
            const QImage frame = PicturePart(states[state], picture);
            QCOMPARE(frame.size(), still.size());
            // Every pixel the figures, the axes and the marks paint is exact,
            // and without the overlays' antialiased colours every pixel is.
            for (int y = 0; y < still.height(); ++y)
                for (int x = 0; x < still.width(); ++x)
                    if (!overlays || FigureColours.count(still.pixel(x, y)) != 0)
                        QVERIFY2(frame.pixel(x, y) == still.pixel(x, y),
                                 qPrintable(QStringLiteral("state %1 at (%2, %3)").arg(state).arg(x).arg(y)));
        }
        // The last state's frame is the picture the window shows now.
        QCOMPARE(PicturePart(gif.Frames.back().Image, picture).size(), picture);
    }

    void everyGifFrameKeepsTheFiguresColours()
    {
        TForm1& f = StartWithSteps();
        for (QAction* item : {f.InvariantsAction, f.UnitSquareAction, f.HorizonAction, f.LabelsAction})
            item->setChecked(true);
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("house.gif"));
        f.SaveAnimationTo(name, TSpan::WholeProtocol);
        const TDecodedAnimation gif = Decode(name);
        // There are only five states, so more than five frames means that motion frames are among
        // those checked below.
        QVERIFY(gif.Frames.size() > 5);
        for (std::size_t i = 0; i < gif.Frames.size(); ++i) {
            const QImage& frame = gif.Frames[i].Image;
            // The black and the red figure, the blue axes and the white ground
            // are there in their own colours, in motion as at rest.
            for (const QRgb colour : {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)})
                QVERIFY2(CountOf(frame, colour) > 0,
                         qPrintable(QStringLiteral("frame %1, colour %2").arg(i).arg(colour, 0, 16)));
            // A GIF colour table has at most 256 entries. With the overlays' blended colours a
            // frame may need more, which is why the figures' own colours are looked for separately
            // above.
            QVERIFY(gif.Frames[i].PaletteSize <= 256);
        }
    }

    void theCaptionHoldsTheStepsWords()
    {
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("house.gif"));
        f.SaveAnimationTo(name, TSpan::WholeProtocol);
        const TDecodedAnimation gif = Decode(name);
        const QSize picture = f.PaintBox1->size();
        // The caption needs real height beneath the picture, and the next check shows that it adds
        // nothing to the width.
        QVERIFY(gif.Frames.front().Image.height() > picture.height() + 8);
        QCOMPARE(gif.Frames.front().Image.width(), picture.width());
        // A line of dark text on white beneath the picture, the same through
        // a step's motion and its state, another for the next step.
        const std::vector<QImage> states = StateFrames(gif);
        // Kept as raw bytes because a set needs an order, which QByteArray has and QImage has not.
        // The array copies the pixels, so an entry outlives the caption image it was made from.
        std::set<QByteArray> captions;
        for (const QImage& state : states) {
            const QImage caption = CaptionPart(state, picture);
            int dark = 0;
            for (int y = 0; y < caption.height(); ++y)
                for (int x = 0; x < caption.width(); ++x)
                    dark += qGray(caption.pixel(x, y)) < 100 ? 1 : 0;
            // A few stray dark pixels are not taken for text: more than 20 with a grey value under
            // 100 are needed.
            QVERIFY(dark > 20);
            captions.insert(
                QByteArray(reinterpret_cast<const char*>(caption.constBits()), caption.sizeInBytes()));
        }
        // As many different captions as states, so no two of the five states share one.
        QCOMPARE(captions.size(), states.size());
        // Frames 1 to 12 are the first step's motion and frame 13 its state, so the caption
        // changes with the first moving frame and not on arrival. Frame 0 is the start and has a
        // caption of its own.
        QCOMPARE(CaptionPart(gif.Frames[1].Image, picture), CaptionPart(gif.Frames[13].Image, picture));
        QVERIFY(CaptionPart(gif.Frames[0].Image, picture) != CaptionPart(gif.Frames[1].Image, picture));
    }

    void aCancelledExportLeavesNothing()
    {
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("house.gif"));
        const QString earlier = folder.filePath(QStringLiteral("earlier.gif"));
        // The second target of the loop is a finished file, so that cancelling is tried both where
        // nothing exists yet and where an earlier animation must survive.
        f.SaveAnimationTo(earlier, TSpan::LastStep);
        const QByteArray before = Contents(earlier);
        for (const QString& target : {name, earlier}) {
            // Cancelled as soon as the export waits for its frames, by the
            // progress dialog's button; the dialog counts the frames.
            bool cancelled = false;
            QString label;
            int maximum = 0;
            // Set up before the export is called, because SaveAnimationTo returns only when it is
            // over. The timer fires the first time the export lets events through, finds the
            // progress dialog among the top-level widgets and presses its button.
            QTimer::singleShot(0, &f, [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* progress = qobject_cast<QProgressDialog*>(widget))
                        for (QPushButton* button : progress->findChildren<QPushButton*>())
                            if (button->text() == QStringLiteral("Отмена")) {
                                // The label and the maximum are read before the click, while the
                                // dialog is still counting the frames.
                                label = progress->labelText();
                                maximum = progress->maximum();
                                button->click();
                                cancelled = true;
                            }
            });
            f.SaveAnimationTo(target, TSpan::WholeProtocol);
            // Without this check an export that never showed the dialog would go on to the later
            // comparisons with an empty label and a maximum of 0.
            QVERIFY(cancelled);
            QCOMPARE(maximum, 53);
            QVERIFY2(QRegularExpression(QStringLiteral("^Кадр \\d+ из 53$")).match(label).hasMatch(),
                     qPrintable(label));
        }
        // QDir::Hidden brings in names that begin with a dot, so a temporary file left behind
        // would show up too.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("earlier.gif")});
        QCOMPARE(Contents(earlier), before);
        QCOMPARE(window_.ReportTexts(), QStringList());
    }

    // Each target is refused for one reason: the picture for its extension, the other two for what
    // they are although their extensions are accepted. The folder and the pipe are made
    // beforehand, as the kind is read from what already stands at the path.
    void refusedTargets()
    {
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("house.png"));
        const QString subfolder = folder.filePath(QStringLiteral("a.gif"));
        const QString pipe = folder.filePath(QStringLiteral("pipe.webp"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a.gif")));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QCOMPARE(
            FailureOf([&] { f.SaveAnimationTo(picture, TSpan::LastStep); }),
            FailureMessage(picture, "анимация сохраняется только в формате GIF (.gif) или WebP (.webp)."));
        QCOMPARE(FailureOf([&] { f.SaveAnimationTo(subfolder, TSpan::LastStep); }),
                 FailureMessage(subfolder, "это папка, а не файл"));
        QCOMPARE(FailureOf([&] { f.SaveAnimationTo(pipe, TSpan::WholeProtocol); }),
                 FailureMessage(pipe, "это именованный канал, а не обычный файл"));
        // QDir::System is needed for the pipe to be listed at all, since it is not a regular file.
        // The list shows that it is still there and that nothing was put beside it, and the next
        // check that nothing was put into the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("pipe.webp")});
        QVERIFY(QDir(subfolder).isEmpty());
    }

    void aFileThatCannotBeWrittenIsReportedWithItsReason()
    {
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("missing/house.gif"));
        const QString message = FailureOf([&] { f.SaveAnimationTo(name, TSpan::WholeProtocol); });
        // The reason comes from outside the export and its wording may differ between systems, so
        // the test asks only for the fixed beginning and for some text after it. An empty message,
        // when nothing was thrown, fails the same check.
        const QString start = FailureMessage(name, QString());
        QVERIFY2(message.startsWith(start) && message.size() > start.size(), qPrintable(message));
        // The missing folder is not created on the way, and no temporary file stays in the one
        // above it.
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // Calls WriteAnimation directly with a writer that only counts, so the order of the frames and
    // the handling of a failure are seen without an encoder or a file.
    void theFramesGoToTheWriterInOrderAndAFailureStopsThem()
    {
        TForm1& f = StartWithSteps();
        const TAnimationPlan plan = PlanAnimation(f.History, 0, f.History.Cursor());
        QCOMPARE(plan.Frames.size(), std::size_t{53});
        // The painter gets its picture size and font from the window, and is made anew for each
        // run so that the failed one starts from the same point as the full one.
        TFrameLook look;
        look.PictureSize = f.PaintBox1->size();
        look.CaptionFont = f.font();
        // 1000 lies beyond the 53 frames, so that run goes through to Finish; 20 falls among the
        // motion frames and breaks off there.
        for (const std::size_t failAt : {std::size_t{1000}, std::size_t{20}}) {
            TFramePainter painter(look);
            TCountingWriter writer(failAt);
            TAnimationProgress progress;
            QString failure;
            try {
                WriteAnimation(plan, painter, writer, progress);
            } catch (const std::runtime_error& error) {
                failure = QString::fromUtf8(error.what());
            }
            std::vector<int> planned;
            for (const TAnimationFrame& frame : plan.Frames)
                planned.push_back(frame.DelayMs);
            // Cut only when the failure lies within the plan. Resizing to 1000 would instead
            // lengthen the list with zeros that no writer ever received.
            if (failAt < planned.size())
                planned.resize(failAt);
            QCOMPARE(writer.Delays, planned);
            // Finish is called after a full run and not after a failed one, and the writer's own
            // message reaches the caller unchanged.
            QCOMPARE(writer.Finished, failAt >= plan.Frames.size());
            QCOMPARE(failure, failAt >= plan.Frames.size() ? QString() : QStringLiteral("no room left"));
        }
    }

    void aRefusalThroughTheDialogIsReportedOnce()
    {
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        const QString pipe = folder.filePath(QStringLiteral("pipe.gif"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        // The dialog gives a pipe's name back at once, without asking to replace it.
        WhenShown<QFileDialog>(&f, [&](QFileDialog& dialog) { ChooseFile(dialog, pipe); });
        // Pressed after the handler for the dialog is in place, because the dialog opens from this
        // key and has to be answered while it is open.
        QTest::keyClick(f.PaintBox1, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        // A list of exactly one message shows that the refusal is not repeated. The reported text
        // ends with a full stop, which the same reason lacks when it is taken straight from the
        // exception.
        QCOMPARE(window_.ReportTexts(),
                 QStringList{FailureMessage(pipe, "это именованный канал, а не обычный файл.")});
    }

    void aNameWithoutAnExtensionIsAGif()
    {
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        f.SaveAnimationTo(folder.filePath(QStringLiteral("house")), TSpan::LastStep);
        // The six letters are the signature of a GIF file, so the content is checked and not just
        // the added extension. The listing then shows that nothing was saved under the bare name.
        QVERIFY(Contents(folder.filePath(QStringLiteral("house.gif"))).startsWith("GIF89a"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("house.gif")});
    }

    // 300 steps and the start make 301 states, one more than the limit, so this is the smallest
    // protocol that is refused. The limit counts states and applies to the whole protocol only,
    // not to the last step.
    void aProtocolOfMoreThan300StatesIsRefused()
    {
        TForm1& f = window_.Start();
        for (int press = 0; press < 300; ++press)
            QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        QCOMPARE(f.History.Cursor(), std::size_t{300});
        QTemporaryDir folder;
        const QString whole = folder.filePath(QStringLiteral("whole.gif"));
        QCOMPARE(
            FailureOf([&] { f.SaveAnimationTo(whole, TSpan::WholeProtocol); }),
            FailureMessage(
                whole,
                "в протоколе больше 300 состояний (301), а анимация всего протокола держит не больше 300"));
        QVERIFY(!QFile::exists(whole));
        // The last step of the same protocol is two states.
        const QString last = folder.filePath(QStringLiteral("last.gif"));
        f.SaveAnimationTo(last, TSpan::LastStep);
        QCOMPARE(window_.ReportTexts(), QStringList());
        // The start of the step, twelve motion frames and its end, as for a short protocol.
        QCOMPARE(Decode(last).Frames.size(), std::size_t{14});
    }

    // Both GIF entries share the pattern *.gif, so the name cannot tell the last step from the
    // whole protocol and the chosen entry has to decide.
    void theDialogsFileTypeChoosesWhatIsSaved()
    {
        TForm1& f = StartWithSteps();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("house.gif"));
        QStringList filters;
        QString first;
        WhenShown<QFileDialog>(&f, [&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            first = dialog.selectedNameFilter();
            // value gives an empty string if the list is too short, so a missing entry shows in
            // the comparison of the filters below and does not end the program here.
            dialog.selectNameFilter(filters.value(1));
            ChooseFile(dialog, name);
        });
        QTest::keyClick(f.PaintBox1, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(
            filters,
            (QStringList{"Анимация GIF, последний шаг (*.gif)", "Анимация GIF, весь протокол (*.gif)",
                         "Анимация WebP, последний шаг (*.webp)", "Анимация WebP, весь протокол (*.webp)"}));
        QCOMPARE(first, filters.front());
        QCOMPARE(window_.ReportTexts(), QStringList());
        // 53 delays prove that the second entry was obeyed; the first would have given 14.
        QCOMPARE(DelaysOf(Decode(name)), GifDelaysOfSteps(4));
    }
};

// Runs the tests under a QApplication, which the widgets, dialogs and grabbed pictures need.
QTEST_MAIN(TestSaveAnimation)
#include "tst_save_animation.moc"
