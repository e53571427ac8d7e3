/*
 * Looks up texts in one translation context, and reruns a widget's text setter on each language
 * change through a child object of that widget.
 */
#include "app/translated_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace {

// Owned by the widget whose texts it sets, which passes it the language change.
class TTextSetter : public QObject {
public:
    TTextSetter(QWidget* owner, std::function<void()> set) : QObject(owner), set_(std::move(set)) { set_(); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            set_();
        return QObject::event(event);
    }

private:
    std::function<void()> set_;
};

}  // namespace

QString Tr(const char* source)
{
    return QCoreApplication::translate(TextsContext, source);
}

QString Tr(const char* source, int count)
{
    // The null disambiguation only fills the place before count.
    return QCoreApplication::translate(TextsContext, source, nullptr, count);
}

void Retranslated(QWidget* owner, std::function<void()> set)
{
    // No pointer is kept: owner deletes it as its parent, so whatever set captures must live as
    // long as owner.
    new TTextSetter(owner, std::move(set));
}
