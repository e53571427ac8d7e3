/*
 * Clears the cached accessible items of a menu's actions on both sides of exec, which returns only
 * once the menu has closed.
 */
#include "app/controls/accessible_menu.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>

namespace {

void ForgetAccessibleItems(const QMenu& menu)
{
    for (QAction* action : menu.actions())
        if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
}

}  // namespace

void ExecMenuForScreenReaders(QMenu& menu, const QPoint& globalAt)
{
    ForgetAccessibleItems(menu);
    menu.exec(globalAt);
    ForgetAccessibleItems(menu);
}
