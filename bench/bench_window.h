#pragma once

class TForm1;

// The start of every benchmark program that runs on the window: the offscreen
// platform unless QT_QPA_PLATFORM says otherwise, the Fusion style, errors
// written to the standard error and the program ended (a message box would
// stop the run), House.txt read from the sample folder at start-up, the
// window shown; then the benchmarks, with form set to the window meanwhile.
// Gives the program's exit code. program names it in its messages.
int RunWindowBenchmarks(int argc, char** argv, const char* program, TForm1*& form);
