/*
 * Switches the running application between its two languages by swapping translators, and serves
 * the core's words from the same translation. The state lives on the application object, as a
 * child translator found by name and a dynamic property, so nothing here is a mutable global. A
 * switch first takes the old translations off, then sets up the chosen ones, records the choice
 * and delivers the change.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTranslator>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <string>

#include "app/application_setup.h"
#include "geometry/words.h"

namespace {

// The program's English texts, built into its resources from
// translations/affinelab_en.ts.
const QString EnglishTranslation = QStringLiteral(":/i18n/affinelab_en.qm");
const QString EnglishTranslatorName = QStringLiteral("affinelab_en");
constexpr char LanguageProperty[] = "affinelabLanguage";

// Loads the translator on first use; later calls find it by its object name. The application, its
// parent, deletes it.
QTranslator* EnglishTranslator(QCoreApplication& application)
{
    auto* translator = application.findChild<QTranslator*>(EnglishTranslatorName, Qt::FindDirectChildrenOnly);
    if (translator != nullptr)
        return translator;
    translator = new QTranslator(&application);
    translator->setObjectName(EnglishTranslatorName);
    if (!translator->load(EnglishTranslation))
        qFatal("the program's English texts are missing from its resources");
    return translator;
}

// The core's words through the same translation as the window's texts.
std::optional<std::string> TranslatedWord(const TWord& word, std::optional<std::int64_t> count)
{
    // The count picks the plural form; a text without a translation comes back as its source.
    const QString text =
        count ? QCoreApplication::translate(word.Context, word.Source, nullptr, static_cast<int>(*count))
              : QCoreApplication::translate(word.Context, word.Source);
    return text.toStdString();
}

}  // namespace

void SetLanguage(QCoreApplication& application, TLanguage language)
{
    QTranslator* english = EnglishTranslator(application);
    QCoreApplication::removeTranslator(english);
    RemoveToolkitTranslations(application);
    if (language == TLanguage::English) {
        QCoreApplication::installTranslator(english);
        SetWordTranslator(TranslatedWord);
    } else {
        LoadToolkitTranslations(application);
        SetWordTranslator({});
    }
    // Stored before the posted events go out, so a window handling the change already reads the
    // new language.
    application.setProperty(LanguageProperty, static_cast<int>(language));
    // The application posts the change to its windows; they take it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TLanguage CurrentLanguage(const QCoreApplication& application)
{
    const QVariant language = application.property(LanguageProperty);
    // Before the first choice the property is invalid, hence the default.
    return language.isValid() ? static_cast<TLanguage>(language.toInt()) : TLanguage::Russian;
}
