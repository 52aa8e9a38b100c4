// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "folder_chooser.h"

class QQmlEngine;

// The folder chooser of Qt Quick Dialogs: native where the platform has one.
class QuickFolderChooser final : public FolderChooser
{
public:
    explicit QuickFolderChooser(QQmlEngine *engine);
    void choose(Done done) override;

private:
    QQmlEngine *m_engine;
};
