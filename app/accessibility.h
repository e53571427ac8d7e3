#pragma once

// The window as assistive technology sees it. Qt exposes a top-level widget of
// its own class as a plain client area (a "filler" on the accessibility bus),
// and a screen reader that finds no window around the focused control says
// nothing of it. Installed right after the application object is created,
// this gives the main window the role of a window; every other object keeps
// Qt's own interface.
void InstallAccessibility();
