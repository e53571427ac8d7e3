#pragma once

// The encoders' own messages, in the window's language; the libraries' own
// (giflib's, libwebp's) are passed on as they are.
namespace EncoderTexts {

inline constexpr char LibraryMismatch[] = "библиотека libwebp не той версии, с которой собрана программа";
inline constexpr char EncoderCannotStart[] = "кодировщик анимации libwebp не запускается";
inline constexpr char EncodingFailed[] = "кодирование не удалось";
inline constexpr char FrameOfAnotherSize[] = "кадр другого размера, чем первый";
inline constexpr char NoFrames[] = "в анимации нет ни одного кадра";
inline constexpr char GifError[] = "ошибка GIF ";  // followed by giflib's code

}  // namespace EncoderTexts
