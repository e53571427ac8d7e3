#include "app/controls/keyboard_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

// A keyboard's context-menu event is handled at once, and the menu it opens
// is shown inside that handling, before any posted event is delivered; so a
// menu shown while one is pending is the keyboard's.
class KeyboardMenuWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            if (!pending_) {
                pending_ = true;
                QTimer::singleShot(0, this, [this] { pending_ = false; });
            }
        } else if (event->type() == QEvent::Show && pending_) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                pending_ = false;
                for (QAction* action : menu->actions())
                    if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                        menu->setActiveAction(action);
                        break;
                    }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool pending_ = false;
};

}  // namespace

void SelectFirstItemOfKeyboardMenus(QCoreApplication& application)
{
    // Once for the application, however often it is set up.
    static QPointer<KeyboardMenuWatch> watch;
    if (!watch.isNull() && watch->parent() == &application)
        return;
    watch = new KeyboardMenuWatch(&application);
    application.installEventFilter(watch);
}
