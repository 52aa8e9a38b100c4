// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

// A failure of the preference store, with the store's reason.
class PreferenceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The platform's per-user key-value preference store. Writers throw PreferenceError.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;

    // The stored value, or nullopt when the key is absent.
    virtual std::optional<QVariant> value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
};
