// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_preference_store.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The settings are a few short lines; a file far larger than they can be is not theirs (and
// QSettings would hold many times its size in memory reading it).
constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

// Only a regular file that can be read is handed to QSettings: a named pipe would block it,
// and an unreadable file would silently read as empty settings.
void checkReadable(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0) {
        if (errno == ENOENT)
            return; // no settings yet: the defaults
        throw PreferenceError("The settings file cannot be read: "
                              + std::string(std::strerror(errno)) + " (" + path.toStdString()
                              + ")");
    }
    if (!S_ISREG(st.st_mode))
        throw PreferenceError("The settings file is not a regular file (" + path.toStdString()
                              + ")");
    if (st.st_size > MaxSettingsFileSize)
        throw PreferenceError("The settings file is too large to be Trevik's settings ("
                              + path.toStdString() + ")");
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw PreferenceError("The settings file cannot be read: "
                              + std::string(std::strerror(errno)) + " (" + path.toStdString()
                              + ")");
    ::close(fd);
}

} // namespace

SettingsPreferenceStore::SettingsPreferenceStore()
{
#ifndef Q_OS_MACOS
    // Where QSettings keeps the application's native settings on Linux.
    m_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Orvane/Trevik.conf");
#endif
}

SettingsPreferenceStore::SettingsPreferenceStore(const QString &iniPath)
    : m_path(iniPath)
{
}

SettingsPreferenceStore::~SettingsPreferenceStore() = default;

QSettings &SettingsPreferenceStore::settings() const
{
    if (!m_settings) {
        if (m_path.isEmpty()) {
            m_settings = std::make_unique<QSettings>();
        } else {
            checkReadable(m_path);
            m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
        }
        if (m_settings->status() == QSettings::AccessError) {
            m_settings.reset();
            throw PreferenceError("The settings could not be read (" + m_path.toStdString() + ")");
        }
    }
    return *m_settings;
}

std::optional<QVariant> SettingsPreferenceStore::value(const QString &key) const
{
    QSettings &store = settings();
    if (!store.contains(key))
        return std::nullopt;
    return store.value(key);
}

void SettingsPreferenceStore::setValue(const QString &key, const QVariant &value)
{
    settings().setValue(key, value);
    flush();
}

void SettingsPreferenceStore::remove(const QString &key)
{
    settings().remove(key);
    flush();
}

void SettingsPreferenceStore::flush()
{
    QSettings &store = settings();
    store.sync();
    switch (store.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw PreferenceError("The settings could not be written: access denied ("
                              + store.fileName().toStdString() + ")");
    case QSettings::FormatError:
        throw PreferenceError("The settings file is damaged (" + store.fileName().toStdString()
                              + ")");
    }
}
