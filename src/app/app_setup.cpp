// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"

#include "platform/desktop_link_opener.h"
#include "records/ui_locale.h"
#ifdef TREVIK_FREEDESKTOP_NOTIFICATIONS
#include "platform/freedesktop_notifier.h"
#endif
#include "platform/quick_folder_chooser.h"
#include "platform/system_clipboard.h"
#include "prepared_images.h"
#include "services/logging.h"
#include "theme/theme_definition.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTranslator>
#include <future>

namespace AppSetup {

namespace {

// The icon fonts and the window's icon being read (see prepareApplication).
std::future<QImage> &assets()
{
    static std::future<QImage> loading;
    return loading;
}

void waitForAssets()
{
    if (assets().valid())
        assets().wait();
}

} // namespace

void prepareGraphics()
{
    // The scene graph packs small pictures into one texture, 2048x1024 by default (8 MB, made
    // with the first frame: tens of milliseconds with a software renderer). The program shows a
    // few small pictures (the logo, the QR code), which a quarter of it holds; a larger one gets a
    // texture of its own, drawn the same. A size the user set stays.
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
    }
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Trevik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TREVIK_VERSION));
    // On macOS this makes the settings domain "com.orvane.Trevik", the bundle's identifier.
    QCoreApplication::setOrganizationDomain(QStringLiteral("orvane.com"));
}

void installTranslations()
{
    // English's plural forms always ("1 card matches", "2 cards match"); over them the user's
    // language, where the program has it.
    static QTranslator english;
    static QTranslator own;
    if (english.load(QStringLiteral(":/i18n/trevik_en.qm")))
        QCoreApplication::installTranslator(&english);
    const QLocale system;
    if (system.language() != QLocale::English && system.language() != QLocale::C
        && own.load(system, QStringLiteral("trevik"), QStringLiteral("_"), QStringLiteral(":/i18n"))
        && !own.language().startsWith(QStringLiteral("en"))) {
        QCoreApplication::installTranslator(&own);
        UiLocale::set(QLocale(own.language()));
    }
}

PreparedApplication::~PreparedApplication()
{
    waitForAssets();
}

PreparedApplication prepareApplication()
{
    nameApplication();
    installTranslations();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Trevik"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orvane.Trevik"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The outlined set draws most icons; the filled one the few drawn solid. They are read on
    // a thread of their own while the program sets up the rest (the font database may be used
    // from any thread), after the themes' colours and before the top bar's logo and the window's
    // icon are decoded (decoding them, and loading the picture plugins the first time, would hold
    // up the user-interface thread for several milliseconds). prepareEngine waits for all of it
    // before any QML is made.
    // The logo at the size the top bar asks for on this screen.
    const QSize logoSize
        = QSize(PreparedImages::LogoSize, PreparedImages::LogoSize) * qApp->devicePixelRatio();
    assets() = std::async(std::launch::async, [logoSize] {
        // The themes' colour schemes, worked out from the seed once (about 2 ms): the theme the
        // window is made with reads them.
        ThemeDefinition::light();
        ThemeDefinition::dark();
        for (const char *font : {":/qt/qml/Trevik/fonts/MaterialIconsOutlined-Regular.otf",
                                 ":/qt/qml/Trevik/fonts/MaterialIcons-Regular.ttf"}) {
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(font)) < 0)
                qCWarning(lcPlatform, "the icon font %s could not be loaded", font);
        }
        // The pictures the first frame shows.
        PreparedImages::prepare(QStringLiteral("logo"), logoSize);
        // 128 pixels: window managers show it at task-bar and switcher sizes (docks take the
        // desktop entry's larger ones). In the pixel format windows draw with, so that making
        // the icon from it is a copy.
        return QImage(QStringLiteral(":/qt/qml/Trevik/assets/trevik.png"))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
    return {};
}

PlatformServices makePlatformServices(QQmlEngine *engine)
{
    PlatformServices services;
    services.linkOpener = registerService<LinkOpener>(
        "link opener", [] { return std::make_shared<DesktopLinkOpener>(); });
    services.clipboard = registerService<Clipboard>(
        "clipboard", [] { return std::make_shared<SystemClipboard>(); });
    services.folderChooser = registerService<FolderChooser>(
        "folder chooser", [engine] { return std::make_shared<QuickFolderChooser>(engine); });
    return services;
}

std::shared_ptr<DesktopNotifier> makeDesktopNotifier()
{
#ifdef TREVIK_FREEDESKTOP_NOTIFICATIONS
    return std::make_shared<FreedesktopNotifier>();
#else
    return nullptr;
#endif
}

void addModule(QQmlEngine &engine)
{
    // Qt 6.4 does not add the module's resource path to the import paths by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

void prepareEngine(QQmlEngine &engine)
{
    if (assets().valid()) {
        const QImage icon = assets().get();
        if (!icon.isNull())
            QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
    addModule(engine);
    engine.addImageProvider(QStringLiteral("prepared"), new PreparedImages);
}

QUrl mainUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trevik/Main.qml"));
}

} // namespace AppSetup
