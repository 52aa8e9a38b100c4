// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clipboard.h"
#include "platform/folder_chooser.h"
#include "platform/link_opener.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QWaitCondition>

// Link opener that knows a fixed set of schemes and records what it was asked to open. The
// platform asks canOpen on a worker thread; `hold` keeps that answer back, as a slow desktop
// would.
class FakeLinkOpener final : public LinkOpener
{
public:
    QStringList schemes;
    QList<QUrl> opened;

    void hold(bool held)
    {
        QMutexLocker lock(&m_mutex);
        m_held = held;
        m_released.wakeAll();
    }
    bool canOpen(const QUrl &url) const override
    {
        QMutexLocker lock(&m_mutex);
        while (m_held)
            m_released.wait(&m_mutex);
        return schemes.contains(url.scheme());
    }
    bool open(const QUrl &url) override
    {
        if (!canOpen(url))
            return false;
        QMutexLocker lock(&m_mutex);
        opened << url;
        return true;
    }

private:
    mutable QMutex m_mutex;
    mutable QWaitCondition m_released;
    bool m_held = false;
};

class FakeClipboard final : public Clipboard
{
public:
    void setText(const QString &text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

// Answers the next choice with `answer` (nullopt: the user cancels).
class FakeFolderChooser final : public FolderChooser
{
public:
    std::optional<QString> answer;
    int asked = 0;

    void choose(Done done) override
    {
        ++asked;
        done(answer);
    }
};
