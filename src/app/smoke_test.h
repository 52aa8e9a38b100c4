// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class KanbanState;
class QQmlApplicationEngine;

// `trevik --smoke-test`: starts as usual, and once the first frame of the loaded board is on
// screen prints "Trevik: board loaded (N tasks)"; a second later it prints the resident memory
// (Linux) and ends. Installation checks and the start-up benchmark read these lines.
class SmokeTest : public QObject
{
    Q_OBJECT

public:
    SmokeTest(KanbanState &state, QQmlApplicationEngine &engine, QObject *parent = nullptr);

private:
    void loaded(const QString &error);
    void reportFrame();
    void reportMemory();

    KanbanState &m_state;
    QQmlApplicationEngine &m_engine;
    bool m_reported = false;
};
