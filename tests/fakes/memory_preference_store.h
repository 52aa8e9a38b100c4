// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/preference_store.h"

#include <QHash>
#include <condition_variable>
#include <mutex>

// An in-memory preference store; can be told to fail writes from a given key on, or to hold
// every call until released, as a store on a disk that does not answer would. The board state
// uses it from its own thread while a test arranges it from the main one.
class MemoryPreferenceStore final : public PreferenceStore
{
public:
    std::optional<QVariant> value(const QString &key) const override
    {
        std::unique_lock lock(m_mutex);
        waitWhileHeld(lock);
        const auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? std::nullopt : std::optional<QVariant>(*it);
    }
    void setValue(const QString &key, const QVariant &value) override
    {
        std::unique_lock lock(m_mutex);
        waitWhileHeld(lock);
        checkWritable(key);
        m_values.insert(key, value);
    }
    void remove(const QString &key) override
    {
        std::unique_lock lock(m_mutex);
        waitWhileHeld(lock);
        checkWritable(key);
        m_values.remove(key);
    }

    void failWritesOf(const QString &key)
    {
        std::lock_guard lock(m_mutex);
        m_failingKey = key;
    }
    void failAllWrites(bool fail)
    {
        std::lock_guard lock(m_mutex);
        m_failAll = fail;
    }
    void hold(bool held)
    {
        {
            std::lock_guard lock(m_mutex);
            m_held = held;
        }
        m_released.notify_all();
    }
    QHash<QString, QVariant> values() const
    {
        std::lock_guard lock(m_mutex);
        return m_values;
    }

private:
    void waitWhileHeld(std::unique_lock<std::mutex> &lock) const
    {
        m_released.wait(lock, [this] { return !m_held; });
    }
    void checkWritable(const QString &key) const
    {
        if (m_failAll || key == m_failingKey)
            throw PreferenceError("preference store is read-only");
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_released;
    QHash<QString, QVariant> m_values;
    QString m_failingKey;
    bool m_failAll = false;
    bool m_held = false;
};
