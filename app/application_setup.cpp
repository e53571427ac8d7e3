#include "app/application_setup.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <memory>

#include "app/controls/accessible_fields.h"
#include "app/controls/announcer.h"
#include "app/controls/focus_mark_style.h"
#include "app/controls/keyboard_menu.h"
#include "app/language.h"
#include "app/paint_box.h"

namespace {

const QString FusionStyle = QStringLiteral("Fusion");
const QString ToolkitTranslatorName = QStringLiteral("qtbase_ru");

QTranslator* ToolkitTranslator(QCoreApplication& application)
{
    return application.findChild<QTranslator*>(ToolkitTranslatorName, Qt::FindDirectChildrenOnly);
}

}  // namespace

QPalette DesignedPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(FusionStyle));
    return fusion->standardPalette();
}

bool LoadToolkitTranslations(QCoreApplication& application)
{
    // The window's texts are Russian whatever the locale, so Qt's are too:
    // a Russian window with "Cancel" and "Select All" beside its own words
    // would read as two programs.
    // Loaded once; set up again, the application keeps the one it has.
    if (QTranslator* loaded = ToolkitTranslator(application)) {
        QCoreApplication::removeTranslator(loaded);
        QCoreApplication::installTranslator(loaded);
        return true;
    }
    auto* translator = new QTranslator(&application);
    translator->setObjectName(ToolkitTranslatorName);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void RemoveToolkitTranslations(QCoreApplication& application)
{
    if (QTranslator* loaded = ToolkitTranslator(application))
        QCoreApplication::removeTranslator(loaded);
}

void SetUpApplication(QApplication& application)
{
    // One look on every desktop, so the caption colours and the designed
    // sizes hold whatever theme the user runs. The palette is set explicitly:
    // the style's own is only a fallback for roles the desktop leaves out.
    QApplication::setStyle(new FocusMarkStyle(QStyleFactory::create(FusionStyle)));
    QApplication::setPalette(DesignedPalette());
    // Russian, the design's language, until --lang or the picture's menu
    // asks for another.
    SetLanguage(application, TLanguage::Russian);
    InstallAccessibleFields();
    // The picture as an image with what it shows, the announcements of each
    // step as notifications (installing a factory twice adds it once).
    QAccessible::installFactory(PaintBoxFactory);
    QAccessible::installFactory(AnnouncerFactory);
    SelectFirstItemOfKeyboardMenus(application);
}
