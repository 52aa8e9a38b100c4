#pragma once

#include <QString>

// Fills "<base>/tasks" with `count` task files spread over the five columns, as a year of use
// would leave them. Plain writes, no fsync: only the files matter, not how they were saved.
void generateWorkspace(const QString &base, int count);
