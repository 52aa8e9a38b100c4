// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quick_folder_chooser.h"

#include "folder_choice.h"
#include "services/logging.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QWindow>

// Makes a new dialog from QML for each choice and gives it a FolderChoice to answer through. The
// dialog then owns that choice, and both go once it has answered. The engine is only borrowed and
// must still exist whenever choose() is called.
QuickFolderChooser::QuickFolderChooser(QQmlEngine *engine)
    : m_engine(engine)
{
}

void QuickFolderChooser::choose(Done done)
{
    QQmlComponent component(
        m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Trevik/platform/FolderChooserDialog.qml")));
    auto *choice = new FolderChoice(std::move(done));
    QObject *dialog = component.createWithInitialProperties(
        {{QStringLiteral("choice"), QVariant::fromValue(choice)}});
    if (!dialog) {
        qCWarning(lcPlatform, "the folder chooser could not be shown: %s",
                  qPrintable(component.errorString()));
        // The caller still gets its one answer, a cancellation. With no dialog as parent yet, the
        // choice does not get deleted by answering, so it is deleted by hand.
        choice->cancel();
        delete choice;
        return;
    }
    // The choice answers once and then takes the dialog with it.
    choice->setParent(dialog);
    QWindow *window = QGuiApplication::focusWindow();
    // No window has the focus while the user is in another program; the first top-level window
    // then stands in, if there is one.
    if (!window && !QGuiApplication::topLevelWindows().isEmpty())
        window = QGuiApplication::topLevelWindows().constFirst();
    dialog->setProperty("parentWindow", QVariant::fromValue(window));
    QMetaObject::invokeMethod(dialog, "open");
}
