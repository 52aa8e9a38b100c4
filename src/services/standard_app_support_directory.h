#pragma once

#include "app_support_directory.h"

// QStandardPaths' application data location: ~/.local/share/Orvane/Trevik on Linux,
// ~/Library/Application Support/<bundle> on macOS.
class StandardAppSupportDirectory final : public AppSupportDirectory
{
public:
    QString path() const override;
};
