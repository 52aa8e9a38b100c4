#pragma once

#include "services/preference_store.h"

#include <QHash>

// An in-memory preference store; can be told to fail writes from a given key on.
class MemoryPreferenceStore final : public PreferenceStore
{
public:
    std::optional<QVariant> value(const QString &key) const override
    {
        const auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? std::nullopt : std::optional<QVariant>(*it);
    }
    void setValue(const QString &key, const QVariant &value) override
    {
        checkWritable(key);
        m_values.insert(key, value);
    }
    void remove(const QString &key) override
    {
        checkWritable(key);
        m_values.remove(key);
    }

    void failWritesOf(const QString &key) { m_failingKey = key; }
    void failAllWrites(bool fail) { m_failAll = fail; }
    const QHash<QString, QVariant> &values() const { return m_values; }

private:
    void checkWritable(const QString &key) const
    {
        if (m_failAll || key == m_failingKey)
            throw PreferenceError("preference store is read-only");
    }

    QHash<QString, QVariant> m_values;
    QString m_failingKey;
    bool m_failAll = false;
};
