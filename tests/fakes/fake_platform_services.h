#pragma once

#include "platform/clipboard.h"
#include "platform/folder_chooser.h"
#include "platform/link_opener.h"

#include <QList>
#include <QStringList>

// Link opener that knows a fixed set of schemes and records what it was asked to open.
class FakeLinkOpener final : public LinkOpener
{
public:
    QStringList schemes;
    QList<QUrl> opened;

    bool canOpen(const QUrl &url) const override { return schemes.contains(url.scheme()); }
    bool open(const QUrl &url) override
    {
        if (!canOpen(url))
            return false;
        opened << url;
        return true;
    }
};

class FakeClipboard final : public Clipboard
{
public:
    void setText(const QString &text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

// Answers the next choice with `answer` (nullopt: the user cancels).
class FakeFolderChooser final : public FolderChooser
{
public:
    std::optional<QString> answer;
    int asked = 0;

    void choose(Done done) override
    {
        ++asked;
        done(answer);
    }
};
