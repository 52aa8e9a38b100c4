// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor_drafts.h"

#include "records/clock.h"
#include "services/app_support_directory.h"
#include "services/disk_queue.h"
#include "services/logging.h"
#include "services/support_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// Long enough that typing writes the file about once a pause, short enough that a crash loses
// at most the last moment of it.
constexpr int WriteDelayMs = 400;

// An unset field becomes JSON null, which keeps it apart from a field that was set to an empty
// text.
QJsonValue optionalText(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue();
}

// The reverse of optionalText: null, a missing entry or a value of another type gives no text,
// while "" comes back as a set but empty one.
std::optional<QString> textOf(const QJsonValue &value)
{
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QJsonObject toJson(const EditorDrafts::Draft &draft)
{
    QJsonObject base;
    base[u"title"] = optionalText(draft.base.title);
    base[u"details"] = optionalText(draft.base.details);
    // Tags and priority are left out when unset, and fromJson takes a missing entry as unset
    // again.
    if (draft.base.tags)
        base[u"tags"] = QJsonArray::fromStringList(*draft.base.tags);
    base[u"due"] = optionalText(draft.base.due);
    if (draft.base.priority)
        base[u"priority"] = *draft.base.priority;
    base[u"repeat"] = optionalText(draft.base.repeat);
    QJsonObject object;
    object[u"workspace"] = draft.workspace;
    object[u"taskKey"] = draft.taskKey;
    object[u"column"] = draft.column;
    object[u"base"] = base;
    object[u"title"] = draft.title;
    object[u"details"] = draft.details;
    object[u"tags"] = QJsonArray::fromStringList(draft.tags);
    object[u"dueText"] = draft.dueText;
    object[u"tagText"] = draft.tagText;
    object[u"priority"] = draft.priority;
    object[u"repeat"] = draft.repeat;
    // Written as text because a JSON number is commonly read as a double, which cannot hold each
    // 64-bit integer; fromJson parses the text back.
    object[u"savedAt"] = QString::number(draft.savedAt);
    return object;
}

// Entries that are not text are skipped, so ["a", 5, "b"] gives "a" and "b"; a value that is no
// array gives an empty list.
QStringList listOf(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &entry : value.toArray())
        if (entry.isString())
            list << entry.toString();
    return list;
}

// Only a missing workspace rejects a draft, since without one it could not be matched to any
// folder. Other missing or mistyped entries fall back to empty text, zero or an unset base field,
// so a damaged entry still saves what text it has.
std::optional<EditorDrafts::Draft> fromJson(const QJsonObject &object)
{
    EditorDrafts::Draft draft;
    if (!object.value(u"workspace").isString())
        return std::nullopt;
    draft.workspace = object.value(u"workspace").toString();
    draft.taskKey = object.value(u"taskKey").toString();
    draft.column = object.value(u"column").toInt();
    const QJsonObject base = object.value(u"base").toObject();
    draft.base.title = textOf(base.value(u"title"));
    draft.base.details = textOf(base.value(u"details"));
    if (base.value(u"tags").isArray())
        draft.base.tags = listOf(base.value(u"tags"));
    draft.base.due = textOf(base.value(u"due"));
    if (base.value(u"priority").isDouble())
        draft.base.priority = base.value(u"priority").toInt();
    draft.base.repeat = textOf(base.value(u"repeat"));
    draft.title = object.value(u"title").toString();
    draft.details = object.value(u"details").toString();
    draft.tags = listOf(object.value(u"tags"));
    draft.dueText = object.value(u"dueText").toString();
    draft.tagText = object.value(u"tagText").toString();
    // The file can be edited by hand, so the value is brought into range: 7 becomes 3 and -1
    // becomes 0.
    draft.priority = std::clamp(object.value(u"priority").toInt(), 0, 3);
    draft.repeat = object.value(u"repeat").toString();
    draft.savedAt = object.value(u"savedAt").toString().toLongLong();
    return draft;
}

// What the disk job hands back to the object in one piece: the drafts that could be understood,
// and the reason when the file could not be read.
struct Read
{
    std::vector<EditorDrafts::Draft> drafts;
    QString error;
};

} // namespace

EditorDrafts::EditorDrafts(std::shared_ptr<const AppSupportDirectory> support,
                           std::function<QString()> workspace, QObject *parent)
    : QObject(parent)
    , m_support(std::move(support))
    , m_workspace(std::move(workspace))
    , m_disk(std::make_unique<DiskQueue>())
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(WriteDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &EditorDrafts::write);
    load();
}

EditorDrafts::~EditorDrafts()
{
    // An active timer means there are changes not yet handed to the disk queue, so they are posted
    // now, before the wait for the queue.
    if (m_writeTimer.isActive())
        write();
    m_disk->drain(2000);
}

QString EditorDrafts::filePath() const
{
    return SupportFile::pathIn(m_support.get(), QStringLiteral("editor-drafts.json"));
}

// Posts the reading of the file and merges the result with whatever was kept or discarded
// meanwhile. The first function works only on its copy of the path; the second is the one that
// changes members.
void EditorDrafts::load()
{
    const QString path = filePath();
    if (path.isEmpty()) {
        // With no file to wait for, the drafts count as loaded at once, and changes need not be
        // collected for a later merge.
        m_loaded = true;
        return;
    }
    m_disk->post(
        [path]() -> Read {
            const SupportFile::Read file = SupportFile::readObject(path);
            Read read;
            read.error = file.error;
            for (const QJsonValue &entry : file.object.value(u"drafts").toArray())
                if (auto draft = fromJson(entry.toObject()))
                    read.drafts.push_back(std::move(*draft));
            return read;
        },
        [this](Read read) {
            if (!read.error.isEmpty())
                qCWarning(lcStorage) << "the editor's drafts could not be read:" << read.error;
            // Replaces the whole list, including drafts kept before the load ended. Those are also
            // in m_early, from where they are put back below.
            m_drafts = std::move(read.drafts);
            // What changed before the file was read is newer than what it holds.
            for (const auto &discard : m_earlyDiscards) {
                // Named, not bound: clang before 16 lets no lambda take a structured binding.
                const QString &key = discard.first;
                const int column = discard.second;
                const auto found
                    = std::find_if(m_drafts.begin(), m_drafts.end(), [&](const Draft &d) {
                          return d.workspace == m_workspace() && d.taskKey == key
                              && (!key.isEmpty() || d.column == column);
                      });
                if (found != m_drafts.end())
                    m_drafts.erase(found);
            }
            // Discards went first and kept drafts follow, so a draft discarded and then kept again
            // survives. One kept and then discarded is already gone from m_early. Several early
            // drafts of one task are applied in order, and the last one wins.
            for (Draft &draft : m_early) {
                const auto found = at(draft.workspace, draft.taskKey, draft.column);
                if (found != m_drafts.end())
                    *found = std::move(draft);
                else
                    m_drafts.push_back(std::move(draft));
            }
            // Has to be worked out before the two lists are cleared. Without early changes the
            // list came straight from the file and needs no writing.
            const bool changed = !m_early.empty() || !m_earlyDiscards.empty();
            m_early.clear();
            m_earlyDiscards.clear();
            // Must come before scheduleWrite, which does nothing while this is false.
            m_loaded = true;
            if (changed)
                scheduleWrite();
            emit loadedChanged();
            emit draftsChanged();
        });
}

// The one rule for which draft belongs to what. With a task key the column is ignored, so a draft
// of "T1" kept in column 0 is found when asking for "T1" in column 2. With an empty key the column
// decides, so new tasks in columns 0 and 2 have separate drafts. Returns end() when nothing
// matches.
std::vector<EditorDrafts::Draft>::iterator EditorDrafts::at(const QString &workspace,
                                                            const QString &taskKey, int column)
{
    return std::find_if(m_drafts.begin(), m_drafts.end(), [&](const Draft &draft) {
        return draft.workspace == workspace && draft.taskKey == taskKey
            && (!taskKey.isEmpty() || draft.column == column);
    });
}

int EditorDrafts::count() const
{
    const QString workspace = m_workspace();
    return int(std::count_if(m_drafts.begin(), m_drafts.end(),
                             [&](const Draft &draft) { return draft.workspace == workspace; }));
}

// The pointer leads into m_drafts, so it must not be held across a keep, a discard or the end of
// loading, which may move or remove the elements. The const_cast only lets this share the lookup
// in `at`; nothing is changed through it.
const EditorDrafts::Draft *EditorDrafts::find(const QString &taskKey, int column) const
{
    const auto found = const_cast<EditorDrafts *>(this)->at(m_workspace(), taskKey, column);
    return found != m_drafts.end() ? &*found : nullptr;
}

// Replaces the draft with the same workspace and key (or column), or adds one. The workspace and
// the time are set here, whatever the caller put in them.
void EditorDrafts::keep(Draft draft)
{
    draft.workspace = m_workspace();
    // A new task has no saved fields that a merge could start from.
    if (draft.taskKey.isEmpty())
        draft.base = {};
    // Microseconds are cut down to milliseconds: 1999 becomes 1.
    draft.savedAt = Clock::current().now().usecsSinceEpoch() / 1000;
    // Kept in both lists while the file is being read: m_drafts serves lookups now, and m_early
    // survives the replacement of m_drafts when loading ends. The copy has to be made before the
    // draft is moved below.
    if (!m_loaded)
        m_early.push_back(draft);
    const auto found = at(draft.workspace, draft.taskKey, draft.column);
    if (found != m_drafts.end())
        *found = std::move(draft);
    else
        m_drafts.push_back(std::move(draft));
    scheduleWrite();
    emit draftsChanged();
}

void EditorDrafts::discard(const QString &taskKey, int column)
{
    if (!m_loaded) {
        // Remembered because the file may still hold this draft, and reading it would bring the
        // draft back. The search below goes on all the same, since an early draft is in m_drafts
        // too.
        m_earlyDiscards.emplace_back(taskKey, column);
        std::erase_if(m_early, [&](const Draft &draft) {
            return draft.taskKey == taskKey && (!taskKey.isEmpty() || draft.column == column);
        });
    }
    const auto found = at(m_workspace(), taskKey, column);
    if (found == m_drafts.end())
        return;
    m_drafts.erase(found);
    scheduleWrite();
    emit draftsChanged();
}

// The column passed to the lookup does not matter, as it counts only for an empty key. An empty
// `from` is refused, or the draft of a new task in column 0 would be given the key.
void EditorDrafts::rename(const QString &from, const QString &to)
{
    const auto found = at(m_workspace(), from, 0);
    if (from.isEmpty() || found == m_drafts.end())
        return;
    found->taskKey = to;
    scheduleWrite();
    emit draftsChanged();
}

QVariantList EditorDrafts::drafts() const
{
    const QString workspace = m_workspace();
    // Pointers spare copying the texts for the sort; they stay valid because m_drafts is not
    // changed before the function returns.
    std::vector<const Draft *> mine;
    for (const Draft &draft : m_drafts)
        if (draft.workspace == workspace)
            mine.push_back(&draft);
    // Largest time first; drafts of the same millisecond keep their stored order.
    std::stable_sort(mine.begin(), mine.end(),
                     [](const Draft *a, const Draft *b) { return a->savedAt > b->savedAt; });
    QVariantList list;
    for (const Draft *draft : mine)
        list << QVariantMap {{QStringLiteral("taskKey"), draft->taskKey},
                             {QStringLiteral("column"), draft->column},
                             {QStringLiteral("title"), draft->title},
                             {QStringLiteral("savedAt"), draft->savedAt}};
    return list;
}

// The list holds the drafts of every workspace and filters them when asked, so nothing is
// reloaded; only the answers change.
void EditorDrafts::workspaceChanged()
{
    emit draftsChanged();
}

// Starting the timer again restarts its wait, so changes at 0, 300 and 600 ms lead to one write at
// about 1000 ms. Nothing is scheduled before loading ends, as a write then would replace the file
// without the drafts still being read from it.
void EditorDrafts::scheduleWrite()
{
    if (!filePath().isEmpty() && m_loaded)
        m_writeTimer.start();
}

void EditorDrafts::write()
{
    // Needed when drain or the destructor calls this directly, or the timer would fire later and
    // write the same drafts again.
    m_writeTimer.stop();
    const QString path = filePath();
    if (path.isEmpty())
        return;
    // Drafts of all workspaces go into the one file, since each write replaces its whole list.
    QJsonArray drafts;
    for (const Draft &draft : m_drafts)
        drafts.append(toJson(draft));
    QJsonObject document;
    document[u"version"] = 1;
    document[u"drafts"] = drafts;
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // The bytes are complete before the job is posted, so the job reads no member while later
    // edits change the drafts.
    m_disk->post([path, bytes] { return SupportFile::write(path, bytes); },
                 [this](const QString &error) {
                     if (error.isEmpty())
                         return;
                     qCWarning(lcStorage) << "the editor's drafts could not be written:" << error;
                     emit writeFailed(error);
                 });
}

// The pending write must be posted before the wait, or the queue could end empty with the latest
// changes still only in memory.
bool EditorDrafts::drain(int ms)
{
    if (m_writeTimer.isActive())
        write();
    return m_disk->drain(ms);
}
