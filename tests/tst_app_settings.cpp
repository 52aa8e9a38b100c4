// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/memory_preference_store.h"
#include "records/app_settings.h"
#include "services/settings_preference_store.h"
#include "services/stored_settings.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// Checks how AppSettings are written to a preference store and read back, from an empty store
// through odd values to stores that fail. Most tests put raw values under tv_ keys in a
// MemoryPreferenceStore and load them with StoredSettings; those about the file itself use a
// SettingsPreferenceStore on a path in a temporary folder. A slot ending in _data fills a table,
// and Qt Test runs the slot it is named after once for each row. Every test makes its own store,
// so nothing passes from one to the next.
class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void emptyStoreGivesDefaults();
    void saveAndLoadRoundTrip();
    void saveRemovesEmptyNameAndKeepsFolder();
    void recentWorkspacesAreFiveFullPathsEachOnce_data();
    void recentWorkspacesAreFiveFullPathsEachOnce();
    void wrongTypesFallBackAndRangesFollowOneRule_data();
    void wrongTypesFallBackAndRangesFollowOneRule();
    void firstRunFlagPersists();
    void settingsFileThatCannotBeReadIsAnError_data();
    void settingsFileThatCannotBeReadIsAnError();
    void failedWriteStopsAtThatEntry();
};

void TestAppSettings::emptyStoreGivesDefaults()
{
    MemoryPreferenceStore store;
    const AppSettings settings = StoredSettings::load(store);
    // Both sides of this comparison move together when a default changes, so the checks below pin
    // the values themselves.
    QCOMPARE(settings, AppSettings());
    QVERIFY(!settings.userName);
    QCOMPARE(settings.themeMode, ThemeMode::System);
    QVERIFY(!settings.workspaceDir);
    QCOMPARE(settings.reminderDays, 3);
    QCOMPARE(settings.autoPurgeEnabled, false);
    QCOMPARE(settings.autoPurgeDays, 30);
    // Due cards are said on the desktop at 09:00; stale ones and the login summary only when
    // asked for.
    QCOMPARE(settings.dueNotices, true);
    QCOMPARE(settings.staleNotices, false);
    // Minutes after midnight: 9 * 60 = 540, the number the out-of-range rows of tv_noticeMinutes
    // fall back to.
    QCOMPARE(settings.noticeMinutes, 9 * 60);
    QCOMPARE(settings.loginReminder, false);
}

// Saves twice into one file and has another process print it after each save. The second save
// shows that entries are replaced or removed, not left over from the first.
void TestAppSettings::saveAndLoadRoundTrip()
{
    // Through the real QSettings-backed store, which keeps only text in its INI file. Read back
    // by another process, as the next start of the app does: within one process Qt would hand
    // back the typed values it still holds.
    QTemporaryDir dir;
    const QString ini = dir.filePath("Trevik.conf");
    // Runs the probe program on the INI file and returns the one line it prints, its fields joined
    // by "|". TREVIK_SETTINGS_PROBE has to be a string literal from the build. A probe that does
    // not start gives an empty line, so the comparison fails.
    auto readBack = [&] {
        QProcess probe;
        probe.start(QStringLiteral(TREVIK_SETTINGS_PROBE), {ini});
        probe.waitForFinished();
        QString line = QString::fromLocal8Bit(probe.readAllStandardOutput());
        if (line.endsWith(u'\n'))
            line.chop(1);
        return line;
    };
    // The spaces around the name and inside the path must survive, and so must a purge age of 400
    // days, which loading does not cut down.
    AppSettings saved(QString(" Ada "), ThemeMode::Dark, QString("/tmp/w s"), 7, true, 400);
    // A comma and a quote, which an INI file would otherwise split or escape.
    saved.recentWorkspaces = {"/tmp/w s", "/b,c \"d\""};
    saved.dueNotices = false;
    saved.staleNotices = true;
    saved.loginReminder = true;
    saved.noticeMinutes = 17 * 60 + 30;
    saved.columnOrders = {"due", "moved", "title", "priority"};
    saved.autoArchiveEnabled = true;
    saved.autoArchiveDays = 90;
    {
        // The store lives only in this block: QSettings may hold writes back until it is
        // destroyed, and the probe sees just what is on disk.
        SettingsPreferenceStore store(ini);
        StoredSettings::save(saved, store);
        // Saving does not set this flag, so it is marked on its own. It is the 1 after 400 in the
        // probe's line.
        StoredSettings::markWorkspaceChosen(store);
    }
    // From the left: name, theme (2 is Dark), folder, reminder days, purge on, purge days, the
    // chosen flag and the recent folders joined by ";". Then 011 is due notices off, stale notices
    // on, login reminder on, and 1050 is 17:30 in minutes.
    QCOMPARE(
        readBack(),
        " Ada |2|/tmp/w s|7|1|400|1|/tmp/w s;/b,c \"d\"|011|1050|due,moved,title,priority|1|90");

    // A list of one is still a list.
    saved.recentWorkspaces = {"/one"};
    saved.themeMode = ThemeMode::Light;
    saved.userName.reset();
    saved.autoPurgeEnabled = false;
    {
        SettingsPreferenceStore store(ini);
        StoredSettings::save(saved, store);
    }
    // The name is "-" because saving without one removed its entry. The chosen flag is still 1,
    // though only the first block marked it.
    QCOMPARE(readBack(), "-|1|/tmp/w s|7|0|400|1|/one|011|1050|due,moved,title,priority|1|90");
}

// The entry has to be text holding a JSON array. Anything else loads as an empty list, without an
// error.
void TestAppSettings::recentWorkspacesAreFiveFullPathsEachOnce_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("loaded");

    // An invalid QVariant stands for no entry at all; the test then stores nothing.
    QTest::newRow("none") << QVariant() << QStringList {};
    QTest::newRow("newest first, as stored")
        << QVariant(R"(["/a","/b"])") << QStringList {"/a", "/b"};
    // "/a/" and "/a/./" both clean to "/a", so the third entry repeats the first and is dropped,
    // and "/a" keeps its earlier place.
    QTest::newRow("cleaned, each once, the newest kept")
        << QVariant(R"(["/a/","/b","/a/./"])") << QStringList {"/a", "/b"};
    // Bad entries are dropped one by one; they do not spoil the rest of the list.
    QTest::newRow("relative paths and other values dropped")
        << QVariant(R"(["rel/dir","",3,null,"/ok"])") << QStringList {"/ok"};
    QTest::newRow("the five newest") << QVariant(R"(["/1","/2","/3","/4","/5","/6","/7"])")
                                     << QStringList {"/1", "/2", "/3", "/4", "/5"};
    QTest::newRow("not a list") << QVariant(R"({"a":"/x"})") << QStringList {};
    QTest::newRow("not JSON") << QVariant("/a,/b") << QStringList {};
    // A real string list is refused too, although it holds a full path: only the JSON text form
    // counts.
    QTest::newRow("not text") << QVariant(QStringList {"/a"}) << QStringList {};
}

void TestAppSettings::recentWorkspacesAreFiveFullPathsEachOnce()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, loaded);
    MemoryPreferenceStore store;
    if (stored.isValid())
        store.setValue("tv_recentWorkspaces", stored);
    QCOMPARE(StoredSettings::load(store).recentWorkspaces, loaded);

    // Using a folder again brings it to the front; the list never grows past five.
    QStringList recent = {"/1", "/2", "/3", "/4", "/5"};
    // "/3/" is cleaned to "/3" before the search, so it moves the existing entry instead of adding
    // a second one.
    recent = AppSettings::recentWith(recent, "/3/");
    QCOMPARE(recent, QStringList({"/3", "/1", "/2", "/4", "/5"}));
    // "/6" is new, which makes six; the last and oldest, "/5", falls off.
    recent = AppSettings::recentWith(recent, "/6");
    QCOMPARE(recent, QStringList({"/6", "/3", "/1", "/2", "/4"}));
    QCOMPARE(AppSettings::recentWith(recent, "relative"), recent);
}

void TestAppSettings::saveRemovesEmptyNameAndKeepsFolder()
{
    MemoryPreferenceStore store;
    StoredSettings::save(
        AppSettings(QString("Ada"), ThemeMode::System, QString("/old"), 3, false, 30), store);

    // The two absent values are treated differently: the empty name deletes tv_userName, while a
    // folder of nullopt leaves tv_workspaceDir alone, so "/old" from the first save loads again.
    StoredSettings::save(AppSettings(QString(""), ThemeMode::System, std::nullopt, 3, false, 30),
                         store);
    QVERIFY(!store.value("tv_userName"));
    const AppSettings loaded = StoredSettings::load(store);
    QVERIFY(!loaded.userName);
    QCOMPARE(loaded.workspaceDir, QString("/old"));
    // A saved folder does not count as a chosen one; markWorkspaceChosen sets this flag.
    QVERIFY(!store.value("tv_workspaceChosen"));
}

// Each row stores one value under one key and gives the field it loads as. Numbers and booleans
// are also accepted as text, since an INI file holds nothing else; a value of the wrong type gives
// the field's default.
void TestAppSettings::wrongTypesFallBackAndRangesFollowOneRule_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("loaded");

    // `loaded` is the field as text, "-" for none.
    QTest::newRow("name as number") << "tv_userName" << QVariant(5) << "-";
    QTest::newRow("name untrimmed") << "tv_userName" << QVariant(" Ada ") << " Ada ";
    QTest::newRow("theme 2") << "tv_themeMode" << QVariant(2) << "2";
    QTest::newRow("theme as INI text") << "tv_themeMode" << QVariant("1") << "1";
    // Themes run from 0 to 2. A number outside gives 0, System, and is not pulled to the nearest
    // theme.
    QTest::newRow("theme 3") << "tv_themeMode" << QVariant(3) << "0";
    QTest::newRow("theme -1") << "tv_themeMode" << QVariant(-1) << "0";
    QTest::newRow("theme as word") << "tv_themeMode" << QVariant("dark") << "0";
    // QSettings reads an unquoted comma in an INI value as a list, so a path can come back in this
    // shape.
    QTest::newRow("folder as list") << "tv_workspaceDir" << QVariant(QStringList {"a", "b"}) << "-";
    QTest::newRow("reminder 30") << "tv_reminderDays" << QVariant(30) << "30";
    QTest::newRow("reminder as text") << "tv_reminderDays" << QVariant("abc") << "3";
    // Below the page's range counts as its minimum; above it stays as stored.
    QTest::newRow("reminder 0") << "tv_reminderDays" << QVariant(0) << "1";
    QTest::newRow("reminder 31") << "tv_reminderDays" << QVariant(31) << "31";
    // 2^40 does not fit an int and stops at the largest one. Cutting it to its low 32 bits would
    // leave 0, which would load as 1 day.
    QTest::newRow("reminder huge")
        << "tv_reminderDays" << QVariant(qlonglong(1) << 40) << "2147483647";
    // QVariant would convert true to 1; the type is checked first, so the default 3 stands.
    QTest::newRow("reminder as bool") << "tv_reminderDays" << QVariant(true) << "3";
    QTest::newRow("purge on as INI text") << "tv_autoPurgeEnabled" << QVariant("true") << "1";
    QTest::newRow("purge as number") << "tv_autoPurgeEnabled" << QVariant(1) << "0";
    QTest::newRow("purge as word") << "tv_autoPurgeEnabled" << QVariant("yes") << "0";
    QTest::newRow("purge days 365") << "tv_autoPurgeDays" << QVariant(365) << "365";
    // A purge age is never made shorter than the one stored.
    QTest::newRow("purge days 366") << "tv_autoPurgeDays" << QVariant(366) << "366";
    QTest::newRow("purge days as INI text") << "tv_autoPurgeDays" << QVariant("400") << "400";
    // Too long even for a 64-bit number, yet still a number: it becomes the largest int, not the
    // default 30, which would purge far sooner.
    QTest::newRow("purge days beyond 64 bits")
        << "tv_autoPurgeDays" << QVariant("99999999999999999999999") << "2147483647";
    QTest::newRow("purge days -3") << "tv_autoPurgeDays" << QVariant(-3) << "1";
    // A fraction is not rounded to 12 or 13 but refused, giving the default.
    QTest::newRow("purge days as double") << "tv_autoPurgeDays" << QVariant(12.5) << "30";
    QTest::newRow("due notices off as INI text") << "tv_dueNotices" << QVariant("false") << "0";
    // An unknown word gives the default, which is on here, while the same case for purging gives
    // off.
    QTest::newRow("due notices as word") << "tv_dueNotices" << QVariant("no") << "1";
    QTest::newRow("stale notices on") << "tv_staleNotices" << QVariant(true) << "1";
    QTest::newRow("notice time 07:30 as INI text")
        << "tv_noticeMinutes" << QVariant("450") << "450";
    QTest::newRow("notice time midnight") << "tv_noticeMinutes" << QVariant(0) << "0";
    QTest::newRow("notice time 23:59") << "tv_noticeMinutes" << QVariant(1439) << "1439";
    // The last minute of a day is 1439. Unlike the day counts, a time outside the range on either
    // side gives the default 540, not the nearest limit.
    QTest::newRow("notice time past the day") << "tv_noticeMinutes" << QVariant(1440) << "540";
    QTest::newRow("notice time negative") << "tv_noticeMinutes" << QVariant(-5) << "540";
    QTest::newRow("login reminder on as INI text") << "tv_loginReminder" << QVariant("true") << "1";
    QTest::newRow("column sorts") << "tv_columnOrders" << QVariant("due,moved,title,created")
                                  << "due,moved,title,created";
    // The unknown word and the two missing places all become "moved", so the list has four entries
    // again.
    QTest::newRow("column sorts, some unknown or missing")
        << "tv_columnOrders" << QVariant("priority,banana") << "priority,moved,moved,moved";
    // Four times the default loads as an empty list, the same as a value of the wrong type.
    QTest::newRow("column sorts, all the default")
        << "tv_columnOrders" << QVariant("moved,moved,moved,moved") << "";
    QTest::newRow("column sorts as a number") << "tv_columnOrders" << QVariant(3) << "";
    QTest::newRow("archive on as INI text") << "tv_autoArchiveEnabled" << QVariant("true") << "1";
    QTest::newRow("archive days 0") << "tv_autoArchiveDays" << QVariant(0) << "1";
    QTest::newRow("archive days 400 stays") << "tv_autoArchiveDays" << QVariant(400) << "400";
    QTest::newRow("archive days as word") << "tv_autoArchiveDays" << QVariant("soon") << "30";
}

void TestAppSettings::wrongTypesFallBackAndRangesFollowOneRule()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, loaded);

    MemoryPreferenceStore store;
    store.setValue(key, stored);
    const AppSettings s = StoredSettings::load(store);
    // The loaded fields as text under their keys, so that one table can check them all. A key used
    // in a new row needs an entry here too, as value() gives an empty string for one it does not
    // know.
    const QHash<QString, QString> fields {
        {"tv_userName", s.userName.value_or("-")},
        {"tv_themeMode", QString::number(int(s.themeMode))},
        {"tv_workspaceDir", s.workspaceDir.value_or("-")},
        {"tv_reminderDays", QString::number(s.reminderDays)},
        {"tv_autoPurgeEnabled", QString::number(int(s.autoPurgeEnabled))},
        {"tv_autoPurgeDays", QString::number(s.autoPurgeDays)},
        {"tv_dueNotices", QString::number(int(s.dueNotices))},
        {"tv_staleNotices", QString::number(int(s.staleNotices))},
        {"tv_noticeMinutes", QString::number(s.noticeMinutes)},
        {"tv_loginReminder", QString::number(int(s.loginReminder))},
        {"tv_columnOrders", s.columnOrders.join(u',')},
        {"tv_autoArchiveEnabled", QString::number(int(s.autoArchiveEnabled))},
        {"tv_autoArchiveDays", QString::number(s.autoArchiveDays)},
    };
    QCOMPARE(fields.value(key), loaded);
}

void TestAppSettings::firstRunFlagPersists()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Trevik.conf");
    {
        SettingsPreferenceStore store(ini);
        QVERIFY(!StoredSettings::workspaceChosen(store));
        StoredSettings::markWorkspaceChosen(store);
        QVERIFY(StoredSettings::workspaceChosen(store));
    }
    // A second store on the same path, made after the first is gone, must still find the flag.
    QVERIFY(StoredSettings::workspaceChosen(SettingsPreferenceStore(ini)));
}

void TestAppSettings::settingsFileThatCannotBeReadIsAnError_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("unreadable") << "unreadable";
    // 78 MB of settings took over 1 GB of memory to read.
    QTest::newRow("far too large") << "huge";
}

void TestAppSettings::settingsFileThatCannotBeReadIsAnError()
{
    // Such a store is never taken as empty settings: the app would open the default workspace
    // and forget the user's. A pipe must not even be opened, since that would block.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString ini = dir.filePath("Trevik.conf");
    if (kind == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    } else if (kind == "folder") {
        // Makes a folder at the very path where the settings file should be.
        QVERIFY(QDir().mkpath(ini));
    } else if (kind == "huge") {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text is valid INI, so a refusal can only come from the size.
        file.write("[General]\ntv_userName=Ada\n");
        // A sparse file: its size is what counts, not what it takes on disk.
        QVERIFY(file.resize(80 * 1024 * 1024));
    } else {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\ntv_userName=Ada\n");
        file.close();
        // No permission bits at all. The file is closed first, so its text is already written.
        QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        // Root passes over permission bits, so the read would succeed and the case would prove
        // nothing.
        if (::geteuid() == 0)
            QSKIP("root reads a file without permissions");
    }
    // Making the store on such a path must not throw; the error is expected from loading.
    SettingsPreferenceStore store(ini);
    QVERIFY_THROWS_EXCEPTION(PreferenceError, StoredSettings::load(store));
}

void TestAppSettings::failedWriteStopsAtThatEntry()
{
    MemoryPreferenceStore store;
    // The reminder days stand in the middle of what save writes, so entries on both sides of the
    // failure can be checked.
    store.failWritesOf("tv_reminderDays");
    const AppSettings settings(QString("Ada"), ThemeMode::Light, QString("/ws"), 5, true, 9);
    QVERIFY_THROWS_EXCEPTION(PreferenceError, StoredSettings::save(settings, store));
    // Entries before the failing one are written, those after it are not.
    QCOMPARE(store.value("tv_themeMode")->toInt(), 1);
    QCOMPARE(store.value("tv_workspaceDir")->toString(), "/ws");
    // This fixes the order of writing as well: theme and folder before the reminder days, the
    // purge switch after them. What was written is not taken back.
    QVERIFY(!store.value("tv_autoPurgeEnabled"));
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
