// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/disk_queue.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

// "Remind me when I log in": an XDG autostart entry that runs `trevik --remind` when the user
// logs in (Linux desktops; elsewhere the setting is not offered). Written and removed on a
// thread of its own; only a change of the setting touches the entry.
class LoginReminder : public QObject
{
    Q_OBJECT

public:
    // `folder`: where autostart entries go ($XDG_CONFIG_HOME/autostart); `program`: the path the
    // entry runs.
    LoginReminder(QString folder, QString program, QObject *parent = nullptr);
    ~LoginReminder() override;

    // Whether this platform starts programs from autostart entries.
    static bool supported();
    // The user's autostart folder.
    static QString defaultFolder();

    QString entryPath() const;
    // The entry's text, the program's path quoted as desktop entries quote an argument, so that
    // no character of it (a space, a quote, "$", "%") changes what runs.
    static QString entryText(const QString &program);
    static QString quotedArgument(const QString &argument);

    // Writes the entry (on) or removes it (off); `applied` says what happened.
    void apply(bool on);
    // The setting in force, each time the settings change: the first value given is the
    // stored one and touches nothing; after it, a change writes or removes the entry.
    void follow(bool on);
    bool drain(int ms) { return m_disk->drain(ms); }

signals:
    // An empty message: done.
    void applied(bool on, const QString &error);

private:
    QString m_folder;
    QString m_program;
    std::unique_ptr<DiskQueue> m_disk;
    std::optional<bool> m_inForce;
};
