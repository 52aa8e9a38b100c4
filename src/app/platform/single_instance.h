// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/quick_add.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLocalServer;
class QWindow;

// Keeps the program to one running copy per user, so that two boards never work on the same
// files. The running copy holds a lock that two processes cannot both hold (released by the
// system when the process ends, however it ends) and listens on a local socket beside it that
// only its user can reach; a copy started later finds the lock taken, asks the running copy to
// come to the front and ends. The same channel carries the command line's requests: open the
// editor for a new task, or add a task (`trevik --add`), answered with what was done.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `folder`: where the lock and the socket live (see defaultFolder); empty runs without a
    // check.
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The user's own runtime folder, or failing that a folder of the user's own cache; each only
    // if it is a real folder that this user owns and nobody else can enter (mode 0700). Empty
    // when there is none: then the program runs without the check rather than put its socket
    // where another user could take its place.
    static QString defaultFolder();
    static bool isPrivateFolder(const QString &folder);

    // True when this process is now the running copy, or when no check can be made. False when
    // another copy runs: it has been asked to come to the front.
    bool claim();

    // Whether another copy holds the lock now (checked without taking it).
    bool anotherCopyRuns() const;
    // Asks the running copy to open its editor for a new task; false when none answered.
    bool requestNewTask();
    // Asks the running copy to show its reminders (a reminder notification's "Open").
    bool requestReminders();
    // Hands a task to the running copy to add and returns its answer; nullopt when no copy
    // could be reached (none runs, or it is not listening).
    std::optional<QuickAdd::Result> handOver(const QuickAdd::Request &request);

    // Hands an import (`trevik --import`: the file, its format, latin1, dryRun as a JSON
    // object) to the running copy and returns its answer; nullopt when no copy could be reached.
    std::optional<QuickAdd::Result> handOverImport(const QJsonObject &request);
    using ImportHandler = std::function<void(const QJsonObject &request,
                                             std::function<void(const QuickAdd::Result &)> reply)>;
    void setImportHandler(ImportHandler handler) { m_importHandler = std::move(handler); }

    // How the running copy adds a task handed over: `reply` is called once with the outcome.
    using AddHandler = std::function<void(const QuickAdd::Request &request,
                                          std::function<void(const QuickAdd::Result &)> reply)>;
    void setAddHandler(AddHandler handler) { m_addHandler = std::move(handler); }

    // Shows the window over the others, restored if it was minimised.
    static void bringToFront(QWindow *window);

signals:
    // Another copy was started and asked this one to show itself.
    void activationRequested();
    // The desktop entry's "New Task" action: the editor for a new task.
    void newTaskRequested();
    // `trevik --reminders`: the reminder panel.
    void remindersRequested();

private:
    // Sends one request line; with `answer`, waits for the reply line. False when no copy was
    // reached within `waitMs`.
    bool askRunningCopy(const QByteArray &request, int waitMs, QByteArray *answer = nullptr,
                        int answerMs = 0);
    // Sends a request line that is answered with a result, waiting up to `answerMs` for it.
    std::optional<QuickAdd::Result> handOverLine(const QByteArray &line, int answerMs,
                                                 const QString &unanswered);
    bool listen();
    void answer(class QLocalSocket *socket, const QByteArray &line);
    // A request line that cannot be read: said so, and closed.
    void refuseUnreadable(class QLocalSocket *socket);
    // The answer to a request handed on: written once, then the connection closed.
    std::function<void(const QuickAdd::Result &)> replyTo(class QLocalSocket *socket);
    // The request is dealt with: refuses the lines that came after it, and closes.
    void endConnection(class QLocalSocket *socket);

    AddHandler m_addHandler;
    ImportHandler m_importHandler;
    QString m_folder;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
};
