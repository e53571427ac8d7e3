#pragma once

// What the window must show, written with escapes so that a look-alike letter
// (Cyrillic О against Latin O, Cyrillic Р against Latin P) cannot slip in.
namespace ExpectedTexts {

// The two pieces are joined with nothing between them, so the space that ends the first piece is
// the one shown before the dash.
inline const char* const FormCaption =
    "\u041b\u0430\u0431\u043e\u0440. \u0440\u0430\u0431\u043e\u0442\u0430 4. \u0410\u0432\u0442\u043e\u0440 "
    "- \u0417\u0435\u043d\u043e\u0431\u0430\u0440";
inline const char* const Label1Caption =
    "\u041a\u043e\u043e\u0440\u0434\u0438\u043d\u0430\u0442\u044b \u0432\u0435\u0440\u0448\u0438\u043d";
inline const char* const BitBtn1Caption = "\u041e\u0442\u043a\u0440\u044b\u0442\u044c";
inline const char* const BitBtn2Caption = "\u041d\u0430\u0447\u0430\u043b\u044c\u043d\u0430\u044f";
inline const char* const BitBtn3Caption =
    "\u041f\u0440\u0438\u043c\u0435\u043d\u0438\u0442\u044c \u043c\u0430\u0442\u0440\u0438\u0446\u0443";
inline const char* const RadioGroup1Caption =
    "\u041f\u0435\u0440\u0435\u043d\u043e\u0441 \u0444\u0438\u0433\u0443\u0440\u044b";
inline const char* const RadioGroup2Caption =
    "\u0418\u0437\u043c\u0435\u043d\u0435\u043d\u0438\u0435 \u043c\u0430\u0441\u0448\u0442\u0430\u0431\u0430";
inline const char* const RadioGroup3Caption =
    "\u0421\u0434\u0432\u0438\u0433 \u0444\u0438\u0433\u0443\u0440\u044b";
inline const char* const RadioGroup4Caption =
    "\u041e\u0442\u043e\u0431\u0440\u0430\u0436\u0435\u043d\u0438\u0435";
inline const char* const RadioGroup5Caption = "\u041f\u043e\u0432\u043e\u0440\u043e\u0442";
inline const char* const AlongX = "\u0412\u0434\u043e\u043b\u044c \u041e\u0425";
inline const char* const AlongY = "\u0412\u0434\u043e\u043b\u044c \u041eY";
inline const char* const AlongOP = "\u0412\u0434\u043e\u043b\u044c \u041eP";
inline const char* const AlongEdge = "\u0412\u0434\u043e\u043b\u044c \u0440\u0435\u0431\u0440\u0430";
inline const char* const MirrorX = "\u041e\u0442\u043d\u043e\u0441-\u043d\u043e \u041e\u0425";
inline const char* const MirrorVertex =
    "\u041e\u0442\u043d\u043e\u0441-\u043d\u043e \u0432\u0435\u0440\u0448\u0438\u043d\u044b";
// Two spaces stand before the last word, where MirrorX has one; evening them out would break an
// exact comparison.
inline const char* const MirrorOP = "\u041e\u0442\u043d\u043e\u0441-\u043d\u043e  \u041eP";
inline const char* const MirrorEdge =
    "\u041e\u0442\u043d\u043e\u0441-\u043d\u043e \u0440\u0435\u0431\u0440\u0430";
inline const char* const AroundOrigin = "\u0412\u043e\u043a\u0440\u0443\u0433 (0,0)";
inline const char* const AroundP = "\u0412\u043e\u043a\u0440\u0443\u0433 \u0442. P";
inline const char* const AroundVertex =
    "\u0412\u043e\u043a\u0440\u0443\u0433 \u0432\u0435\u0440\u0448\u0438\u043d\u044b";
// Ends in the Cyrillic U+0420, where AroundP ends in a Latin P: alike on screen, but unequal as
// strings.
inline const char* const GroupBox1Caption =
    "\u041a\u043e\u043e\u0440\u0434\u0438\u043d\u0430\u0442\u044b \u0442\u043e\u0447\u043a\u0438 \u0420";
inline const char* const Label2Caption = "X=";
inline const char* const Label4Caption = "Y=";
inline const char* const Label3Caption = "\u0412\u0435\u0440\u0448\u0438\u043d\u0430";
inline const char* const Label5Caption = "\u0420\u0435\u0431\u0440\u043e";
inline const char* const Label6Caption = "\u0423\u0433\u043e\u043b \u043f\u043e\u0432.";
// Bars separate the fields, each description followed by its pattern: *.txt comes first, then *.*.
inline const char* const OpenDialogFilter =
    "\u0422\u0435\u043a\u0441\u0442\u043e\u0432\u044b\u0435 "
    "\u0444\u0430\u0439\u043b\u044b|*.txt|\u0412\u0441\u0435 \u0444\u0430\u0439\u043b\u044b|*.*";
// This header and the four after it begin with a space, which is part of the text to match.
inline const char* const HeaderNumber = " \u2116";
inline const char* const HeaderXSource = " X\u0441\u0442";
inline const char* const HeaderYSource = " Y\u0441\u0442";
inline const char* const HeaderXCurrent = " X\u043d\u043e\u0432";
inline const char* const HeaderYCurrent = " Y\u043d\u043e\u0432";

}  // namespace ExpectedTexts
