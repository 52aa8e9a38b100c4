// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "folder_chooser.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One pending choice of the folder chooser: the dialog in FolderChooserDialog.qml answers
// through it once, with the chosen folder or a cancellation.
class FolderChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the folder chooser")

public:
    FolderChoice(FolderChooser::Done done, QObject *parent = nullptr);

    Q_INVOKABLE void accept(const QUrl &folder);
    Q_INVOKABLE void cancel();

private:
    void finish(std::optional<QString> path);

    FolderChooser::Done m_done;
};
