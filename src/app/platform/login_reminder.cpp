// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "login_reminder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

// Keeps an autostart entry in step with a setting. follow() remembers each value it is given and
// calls apply() when one differs from the value before it. apply() works out the path and the text
// on the calling thread, then posts the file work to the disk queue, whose answer goes out as the
// applied signal.
LoginReminder::LoginReminder(QString folder, QString program, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_program(std::move(program))
    , m_disk(std::make_unique<DiskQueue>())
{
}

LoginReminder::~LoginReminder()
{
    m_disk->drain(2000);
}

bool LoginReminder::supported()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return true;
#else
    return false;
#endif
}

QString LoginReminder::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart");
}

QString LoginReminder::entryPath() const
{
    return m_folder + QStringLiteral("/com.orvane.Trevik.reminders.desktop");
}

QString LoginReminder::quotedArgument(const QString &argument)
{
    // Inside double quotes a desktop entry's Exec key reserves ", `, $ and \ (each written with a
    // backslash); "%" starts a field code everywhere and is written twice. The key's value is
    // then a string, whose own escape doubles every backslash.
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        // The character itself is added below, so "50%" becomes "50%%".
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    // This has to follow the loop, so that the backslashes added there are doubled too: "$"
    // becomes "\$" and then "\\$", and a single backslash ends as four.
    quoted.replace(u'\\', QLatin1String("\\\\"));
    return u'"' + quoted + u'"';
}

QString LoginReminder::entryText(const QString &program)
{
    QString line = program;
    // A path with a line break cannot be written into the entry's one line.
    line.remove(u'\n').remove(u'\r');
    // One arg() call with three texts fills the markers in a single pass, so a "%" and digit
    // inside one text are not taken for a marker. The quotes cover the program's path alone, which
    // keeps --remind an argument of its own.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Comment=%2\n"
                          "Exec=%3 --remind\n"
                          "Icon=trevik\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(QCoreApplication::translate("LoginReminder", "Trevik Reminders"),
             QCoreApplication::translate("LoginReminder",
                                         "Says which of your cards are due when you log in"),
             quotedArgument(line));
}

void LoginReminder::follow(bool on)
{
    const bool first = !m_inForce;
    // The values true, true, false in turn do nothing, nothing, and remove the entry.
    if (!first && *m_inForce == on)
        return;
    // This is the value asked for, not proof that the entry was written; the applied signal tells
    // the outcome.
    m_inForce = on;
    if (!first)
        apply(on);
}

void LoginReminder::apply(bool on)
{
    const QString path = entryPath();
    const QString folder = m_folder;
    // The job gets copies of all it needs, so it reads no member of this object from the queue's
    // thread.
    const QByteArray text = entryText(m_program).toUtf8();
    m_disk->post(
        [on, path, folder, text]() -> QString {
            if (!on) {
                // An entry that is not there counts as removed, since its absence is what was
                // asked for.
                if (!QFile::exists(path) || QFile::remove(path))
                    return QString();
                return QFile(path).errorString();
            }
            if (!QDir().mkpath(folder))
                return QCoreApplication::translate("LoginReminder",
                                                   "The folder %1 could not be made")
                    .arg(folder);
            // The text goes to a temporary file that commit() renames into place, so a failure
            // leaves the old entry whole. An error while writing makes commit() fail, which is why
            // the result of write() is not looked at.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return file.errorString();
            file.write(text);
            return file.commit() ? QString() : file.errorString();
        },
        [this, on](const QString &error) { emit applied(on, error); });
}
