#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "app/unit1.h"

namespace {

// Asked for each class of an object, the most derived first.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(TForm1::staticMetaObject.className()))
        return nullptr;
    auto* window = qobject_cast<TForm1*>(object);
    if (window == nullptr || !window->isWindow())
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(WindowInterface);
}
