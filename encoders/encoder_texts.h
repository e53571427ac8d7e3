#pragma once

#include <QCoreApplication>

#include <string>

// The encoders' own messages, in the window's language; the libraries' own
// (giflib's, libwebp's) are passed on as they are.
namespace EncoderTexts {

inline constexpr char LibraryMismatch[] =
    QT_TRANSLATE_NOOP("Texts", "библиотека libwebp не той версии, с которой собрана программа");
inline constexpr char EncoderCannotStart[] =
    QT_TRANSLATE_NOOP("Texts", "кодировщик анимации libwebp не запускается");
inline constexpr char EncodingFailed[] = QT_TRANSLATE_NOOP("Texts", "кодирование не удалось");
inline constexpr char FrameOfAnotherSize[] = QT_TRANSLATE_NOOP("Texts", "кадр другого размера, чем первый");
inline constexpr char NoFrames[] = QT_TRANSLATE_NOOP("Texts", "в анимации нет ни одного кадра");
inline constexpr char GifError[] = QT_TRANSLATE_NOOP("Texts", "ошибка GIF ");  // followed by giflib's code

// A message in the window's language, from its Russian source text.
inline std::string EncoderText(const char* source)
{
    return QCoreApplication::translate("Texts", source).toStdString();
}

}  // namespace EncoderTexts
