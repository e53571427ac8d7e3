#include "app/application_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

bool LoadToolkitTranslations(QCoreApplication& application)
{
    // The window's texts are Russian whatever the locale, so Qt's are too:
    // a Russian window with "Cancel" and "Select All" beside its own words
    // would read as two programs.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void SetUpApplication(QCoreApplication& application)
{
    LoadToolkitTranslations(application);
}
