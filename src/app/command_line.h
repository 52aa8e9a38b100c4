// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/quick_add.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the program is asked to do by its arguments. The options are declared once, here: the
// --help text and the manual page (trevik.1, made at build time with --man-page) both come from
// them.
class CommandLine
{
public:
    enum class Action {
        Window, // start the board (or bring the running one to the front)
        NewTask, // the same, with the editor open for a new task
        Reminders, // the same, with the reminder panel open
        Remind, // say what is due on the desktop, without a window, and end
        Add, // add a task and end
        SmokeTest, // start, report the first frame and end
        Help,
        Version,
        ManPage,
        Check, // list the task files that cannot be read and end: `checkFolder`, or the stored one
        Import, // bring another tool's export into the workspace and end: `exchange`
        Export, // write the workspace's cards to a file and end: `exchange`
        Error, // unusable arguments: `error` says why
    };

    // Reads the arguments (the program's name first). With `lenient`, options it does not know
    // are let through: the toolkit's own (-platform, -style) are only known once the
    // application object has taken them out.
    static CommandLine parse(const QStringList &arguments, bool lenient = false);

    Action action() const { return m_action; }
    const QString &error() const { return m_error; }
    // For Add: the task, checked.
    const std::optional<QuickAdd::Request> &request() const { return m_request; }
    // For Check: the workspace named, or empty for the one the settings name.
    const QString &checkFolder() const { return m_checkFolder; }
    // For Import and Export: the file, its format ("" for Import: told from the file), and the
    // import's choices.
    struct Exchange
    {
        QString file;
        QString format;
        bool dryRun = false;
        bool latin1 = false;
        // Another encoding, by the name the system's converters know it; empty for none.
        QString encoding;
    };
    const Exchange &exchange() const { return m_exchange; }

    // Whether the action needs a window at all; and whether it needs the GUI application
    // (its fonts) without one (a PDF).
    bool needsGui() const
    {
        return m_action == Action::Export && m_exchange.format == QLatin1String("pdf");
    }
    // Whether the action needs a window at all.
    bool needsWindow() const;

    // A text to print on a terminal: control characters and the marks that turn the direction
    // of text (which a title may hold) written as escapes, so that none acts on the terminal.
    // Line breaks and tabs stay.
    static QString printable(const QString &text);

    static QString helpText();
    static QString versionText();
    // The manual page in roff, from the same options as helpText.
    static QString manPage();

private:
    Action m_action = Action::Window;
    QString m_error;
    std::optional<QuickAdd::Request> m_request;
    QString m_checkFolder;
    Exchange m_exchange;
};
