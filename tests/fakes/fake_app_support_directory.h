// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/app_support_directory.h"

// An application-support folder of the test's choosing (empty: the platform cannot tell).
class FakeAppSupportDirectory final : public AppSupportDirectory
{
public:
    explicit FakeAppSupportDirectory(QString path)
        : m_path(std::move(path))
    {
    }
    QString path() const override { return m_path; }

private:
    QString m_path;
};
