// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_preference_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A failure in the user's language, for PreferenceError.
template<typename... Args> std::string text(const char *message, const Args &...args)
{
    return QCoreApplication::translate("SettingsPreferenceStore", message)
        .arg(args...)
        .toStdString();
}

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
        throw PreferenceError(text(QT_TRANSLATE_NOOP("SettingsPreferenceStore",
                                                     "The settings file cannot be read: %1 (%2)"),
                                   QString::fromLocal8Bit(std::strerror(errno)), path));
    }
    if (!S_ISREG(st.st_mode))
        throw PreferenceError(
            text(QT_TRANSLATE_NOOP("SettingsPreferenceStore",
                                   "The settings file is not a regular file (%1)"),
                 path));
    if (st.st_size > MaxSettingsFileSize)
        throw PreferenceError(
            text(QT_TRANSLATE_NOOP("SettingsPreferenceStore",
                                   "The settings file is too large to be Trevik's settings (%1)"),
                 path));
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw PreferenceError(text(QT_TRANSLATE_NOOP("SettingsPreferenceStore",
                                                     "The settings file cannot be read: %1 (%2)"),
                                   QString::fromLocal8Bit(std::strerror(errno)), path));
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
            throw PreferenceError(text(
                QT_TRANSLATE_NOOP("SettingsPreferenceStore", "The settings could not be read (%1)"),
                m_path));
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
        throw PreferenceError(
            text(QT_TRANSLATE_NOOP("SettingsPreferenceStore",
                                   "The settings could not be written: access denied (%1)"),
                 store.fileName()));
    case QSettings::FormatError:
        throw PreferenceError(
            text(QT_TRANSLATE_NOOP("SettingsPreferenceStore", "The settings file is damaged (%1)"),
                 store.fileName()));
    }
}
