#pragma once

class QMenu;
class QPoint;

// Runs a context menu whose items are actions that outlive it (the window's
// own, shared by several menus), so that a screen reader finds its items at
// every opening. Qt keeps one accessible item per action, made for the first
// menu that showed it and invalid once that menu is gone: every later menu
// of the same action then reads as empty. The items of this menu's actions
// are forgotten before it opens, so that they are made for it, and after it
// closes, so that nothing refers to it.
void ExecMenuForScreenReaders(QMenu& menu, const QPoint& globalAt);
