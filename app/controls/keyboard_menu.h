#pragma once

class QCoreApplication;

// A context menu opened from the keyboard (the Menu key, Shift+F10) starts
// with its first enabled item selected, as a menu bar's menu does: a screen
// reader then says at once where the keyboard is, and Enter chooses it.
// Opened by the mouse, a menu is as Qt makes it. Installed once on the
// application.
void SelectFirstItemOfKeyboardMenus(QCoreApplication& application);
