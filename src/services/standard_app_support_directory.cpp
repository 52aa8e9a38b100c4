/*
 * Asks QStandardPaths on every call, so application names must be set first.
 */
#include "standard_app_support_directory.h"

#include <QStandardPaths>

QString StandardAppSupportDirectory::path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
