/*
 * Shows a folder dialog without blocking: choose() builds it from inline QML and returns, and a
 * relay later passes the outcome to the callback and disposes of the dialog. If the dialog cannot
 * be created, the callback runs before choose() returns.
 */
#include "quick_folder_chooser.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QWindow>

namespace {

// Receives the dialog's outcome; the dialog is a QML object, so its signal is connected by name.
class FolderChoiceRelay : public QObject
{
    Q_OBJECT

public:
    // The dialog is the parent, so the relay lives exactly as long as it does.
    FolderChoiceRelay(QObject *dialog, FolderChooser::Done done)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_done(std::move(done))
    {
    }

public slots:
    void finish(const QString &folderUrl)
    {
        const QUrl url(folderUrl);
        m_done(url.isLocalFile() ? std::optional<QString>(url.toLocalFile()) : std::nullopt);
        // Deferred, because this slot runs inside the dialog's own signal.
        m_dialog->deleteLater();
    }

private:
    QObject *m_dialog;
    FolderChooser::Done m_done;
};

} // namespace

QuickFolderChooser::QuickFolderChooser(QQmlEngine *engine)
    : m_engine(engine)
{
}

void QuickFolderChooser::choose(Done done)
{
    QQmlComponent component(m_engine);
    component.setData("import QtQuick.Dialogs\n"
                      "FolderDialog {\n"
                      "    signal finished(string folderUrl)\n"
                      "    onAccepted: finished(selectedFolder.toString())\n"
                      "    onRejected: finished(\"\")\n"
                      "}\n",
                      QUrl());
    QObject *dialog = component.create();
    if (!dialog) {
        done(std::nullopt);
        return;
    }
    QWindow *window = QGuiApplication::focusWindow();
    // Without a focused window the first top-level one serves as parent; with none at all it stays
    // null.
    if (!window && !QGuiApplication::topLevelWindows().isEmpty())
        window = QGuiApplication::topLevelWindows().constFirst();
    dialog->setProperty("parentWindow", QVariant::fromValue(window));

    auto *relay = new FolderChoiceRelay(dialog, std::move(done));
    // The signal exists only in the QML text above, so its name and signature must match these
    // strings, which are compared at run time.
    QObject::connect(dialog, SIGNAL(finished(QString)), relay, SLOT(finish(QString)));
    QMetaObject::invokeMethod(dialog, "open");
}

#include "quick_folder_chooser.moc"
