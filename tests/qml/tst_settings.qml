// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The settings page, opened from the home screen in the real shell and driven with the mouse,
// the keyboard and a fake folder chooser, on the real board state.
TestCase {
    id: testCase

    name: "Settings"
    when: windowShown
    visible: true
    width: 1100
    height: 900

    Component {
        id: shellComponent

        AppShell {
            width: 1100
            height: 900
        }
    }

    SignalSpy {
        id: messages

        target: Messages
        signalName: "requested"
    }

    property AppShell shell: null
    // A copy of the settings to edit, as the settings page keeps one.
    property appSettings draft

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        TestSupport.setPreference("tv_userName", "Ada")
        TestSupport.setPreference("tv_themeMode", 2)
        TestSupport.setPreference("tv_reminderDays", 5)
        TestSupport.setPreference("tv_autoPurgeEnabled", true)
        TestSupport.setPreference("tv_autoPurgeDays", 45)
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        shell = null
    }

    function openSettings() {
        if (!shell)
            shell = createTemporaryObject(shellComponent, testCase)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
        const home = findChild(shell, "homeScreen")
        tryCompare(shell.stack, "busy", false)
        waitForItemPolished(home)
        mouseClick(findChild(home, "settingsButton"))
        tryVerify(() => findChild(shell, "settingsScreen") !== null)
        const page = findChild(shell, "settingsScreen")
        tryCompare(shell.stack, "busy", false)
        waitForItemPolished(page)
        return page
    }

    function closed() {
        return findChild(shell, "settingsScreen") === null && shell.stack.depth === 1
    }

    function click(page, name) {
        const target = findChild(page, name)
        verify(target && target.visible, name)
        clickItem(page, target)
    }

    function clickItem(page, target) {
        waitForItemPolished(page)
        // Scrolled into view first, as a user would, when the page is longer than the window.
        const scroller = findChild(page, "settingsScroller")
        const y = scroller ? target.mapToItem(scroller.contentItem, 0, 0).y : 0
        if (scroller && (y < scroller.contentY || y + target.height > scroller.contentY + scroller.height))
            scroller.contentY = Math.max(0, Math.min(y - scroller.height / 2,
                                                     scroller.contentHeight - scroller.height))
        mouseClick(target)
    }

    function stepper(page, name) {
        const item = findChild(page, name)
        return {
            minus: findChild(item, "minusButton"),
            plus: findChild(item, "plusButton"),
            value: findChild(item, "stepperValue")
        }
    }

    function test_1_showsWhatIsInForceAndBackChangesNothing() {
        const before = [TestSupport.preference("tv_userName"), TestSupport.preference("tv_themeMode"),
                        TestSupport.preference("tv_reminderDays"), TestSupport.preference("tv_autoPurgeDays")]
        const page = openSettings()
        compare(page.nameField.text, "Ada")
        verify(findChild(page, "themeDark").selected)
        verify(!findChild(page, "themeLight").selected)
        compare(findChild(page, "workspaceText").text, TestSupport.workspace)
        compare(stepper(page, "reminderStepper").value.text, "5 days")
        verify(findChild(page, "autoPurgeSwitch").checked)
        compare(stepper(page, "purgeStepper").value.text, "45 days")

        page.nameField.text = "Grace"
        click(page, "themeLight")
        // The theme shows at once, before anything is saved.
        compare(AppTheme.mode, ThemeMode.Light)
        mouseClick(stepper(page, "reminderStepper").plus)
        compare(stepper(page, "reminderStepper").value.text, "6 days")
        // Leaving with changes asks first; staying keeps every change on the page.
        click(page, "backButton")
        const question = findChild(page, "unsavedQuestion")
        tryCompare(question, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(question, "visible", false)
        verify(!closed())
        compare(page.nameField.text, "Grace")
        // Discarding leaves, stores nothing, and brings the theme in force back.
        click(page, "backButton")
        tryCompare(question, "opened", true)
        mouseClick(findChild(question.contentItem, "alternativeButton"))
        tryVerify(closed)
        compare([TestSupport.preference("tv_userName"), TestSupport.preference("tv_themeMode"),
                 TestSupport.preference("tv_reminderDays"), TestSupport.preference("tv_autoPurgeDays")], before)
        compare(SettingsManager.settings.userName, "Ada")
        compare(SettingsManager.themeMode, ThemeMode.Dark)
        compare(AppTheme.mode, ThemeMode.Dark)
    }

    function test_1_saveFromTheQuestionAndAlwaysInView() {
        // At the default window size the save button is in view without scrolling.
        const page = openSettings()
        const save = findChild(page, "saveButton")
        const inWindow = save.mapToItem(shell, 0, 0)
        verify(inWindow.y + save.height <= shell.height, inWindow.y + " + " + save.height)
        verify(save.visible)
        // "Save" in the question stores the changes and leaves.
        const name = SettingsManager.settings.userName
        page.nameField.text = "Saved from the question"
        page.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        const question = findChild(page, "unsavedQuestion")
        tryCompare(question, "opened", true)
        mouseClick(findChild(question.contentItem, "confirmButton"))
        tryVerify(closed)
        compare(SettingsManager.settings.userName, "Saved from the question")
        draft = SettingsManager.settings
        draft.userName = name
        compare(TestSupport.await(SettingsManager.updateSettings(draft)), "")
    }

    function test_2_leavingByEscapeAndTheMouseBackButton() {
        // Without changes the page simply goes.
        let page = openSettings()
        page.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryVerify(closed)
        page = openSettings()
        mouseClick(page, 400, 400, Qt.BackButton)
        tryVerify(closed)
        // With changes the mouse's back button asks too.
        page = openSettings()
        page.nameField.text = "Escaped"
        mouseClick(page, 400, 400, Qt.BackButton)
        tryCompare(findChild(page, "unsavedQuestion"), "opened", true)
        mouseClick(findChild(findChild(page, "unsavedQuestion").contentItem, "alternativeButton"))
        tryVerify(closed)
        compare(SettingsManager.settings.userName, "Ada")
        // Ctrl+, opens the page from the board.
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
        keySequence("Ctrl+,")
        tryVerify(() => findChild(shell, "settingsScreen") !== null)
    }

    function test_3_steppersStopAtTheirBounds_data() {
        return [
            {tag: "reminders", name: "reminderStepper", min: 1, max: 30},
            {tag: "purge age", name: "purgeStepper", min: 1, max: 365},
        ]
    }

    function test_3_steppersStopAtTheirBounds(data) {
        const page = openSettings()
        const s = stepper(page, data.name)
        const key = data.name === "reminderStepper" ? "reminderDays" : "autoPurgeDays"
        page._s[key] = data.min + 1
        verify(s.minus.enabled)
        clickItem(page, s.minus)
        // One day is said as one day.
        compare(s.value.text, "1 day")
        verify(!s.minus.enabled)
        clickItem(page, s.minus)
        compare(s.value.text, "1 day")
        page._s[key] = data.max - 1
        clickItem(page, s.plus)
        compare(s.value.text, data.max + " days")
        verify(!s.plus.enabled)
        verify(s.minus.enabled)
        click(page, "backButton")
        tryCompare(findChild(page, "unsavedQuestion"), "opened", true)
        mouseClick(findChild(findChild(page, "unsavedQuestion").contentItem, "alternativeButton"))
        tryVerify(closed)
    }

    function test_4_switchHidesThePurgeAgeAndKeepsIt() {
        const page = openSettings()
        verify(findChild(page, "purgeAfterRow").visible)
        click(page, "autoPurgeSwitch")
        verify(!findChild(page, "purgeAfterRow").visible)
        click(page, "autoPurgeSwitch")
        verify(findChild(page, "purgeAfterRow").visible)
        compare(stepper(page, "purgeStepper").value.text, "45 days")
        // Saved with the switch off, the age is stored all the same.
        click(page, "autoPurgeSwitch")
        click(page, "saveButton")
        tryVerify(closed)
        compare(TestSupport.preference("tv_autoPurgeEnabled"), false)
        compare(TestSupport.preference("tv_autoPurgeDays"), 45)
    }

    // The desktop's reminders: due ones on at 09:00, stale ones and the login summary off, until
    // changed and saved; the time goes round the clock in quarter hours.
    function test_4_notificationRows() {
        let page = openSettings()
        verify(findChild(page, "dueNoticesSwitch").checked)
        verify(!findChild(page, "staleNoticesSwitch").checked)
        verify(!findChild(page, "loginReminderSwitch").checked)
        // Offered where an autostart entry can say it (this is Linux).
        verify(findChild(page, "loginReminderRow").visible)
        const time = findChild(page, "noticeTimeValue")
        compare(time.text, "09:00")
        clickItem(page, findChild(page, "earlierButton"))
        compare(time.text, "08:45")
        page._s.noticeMinutes = 23 * 60 + 45
        clickItem(page, findChild(page, "laterButton"))
        compare(time.text, "00:00")
        clickItem(page, findChild(page, "earlierButton"))
        compare(time.text, "23:45")
        // A time between quarters (set by hand in the file) steps to the next quarter.
        page._s.noticeMinutes = 7 * 60 + 7
        clickItem(page, findChild(page, "laterButton"))
        compare(time.text, "07:15")
        page._s.noticeMinutes = 7 * 60 + 7
        clickItem(page, findChild(page, "earlierButton"))
        compare(time.text, "07:00")
        // Without due reminders, their time is not asked for; it is kept.
        click(page, "dueNoticesSwitch")
        verify(!findChild(page, "noticeTimeRow").visible)
        click(page, "staleNoticesSwitch")
        click(page, "loginReminderSwitch")
        click(page, "saveButton")
        tryVerify(closed)
        compare(TestSupport.preference("tv_dueNotices"), false)
        compare(TestSupport.preference("tv_staleNotices"), true)
        compare(TestSupport.preference("tv_loginReminder"), true)
        compare(TestSupport.preference("tv_noticeMinutes"), 7 * 60)
        page = openSettings()
        verify(!findChild(page, "dueNoticesSwitch").checked)
        verify(findChild(page, "staleNoticesSwitch").checked)
        // A change of these alone is a change: leaving asks.
        click(page, "dueNoticesSwitch")
        click(page, "backButton")
        tryCompare(findChild(page, "unsavedQuestion"), "opened", true)
        mouseClick(findChild(findChild(page, "unsavedQuestion").contentItem, "alternativeButton"))
        tryVerify(closed)
        compare(SettingsManager.settings.dueNotices, false)
    }

    function test_5_nameIsTrimmedAndThemeChangesOnlyOnSave() {
        let page = openSettings()
        page.nameField.text = "   Jorin  "
        click(page, "themeLight")
        // Not yet: the theme in force stays until the settings are saved.
        compare(SettingsManager.themeMode, ThemeMode.Dark)
        click(page, "saveButton")
        // While saving, the button reads "Saving…" and cannot be clicked.
        compare(findChild(page, "saveButton").text, "Saving…")
        verify(!findChild(page, "saveButton").enabled)
        tryVerify(closed)
        compare(SettingsManager.settings.userName, "Jorin")
        compare(SettingsManager.themeMode, ThemeMode.Light)
        compare(findChild(shell, "greeting").text, "Good Morning, Jorin!")

        page = openSettings()
        page.nameField.text = "    "
        click(page, "themeDark")
        click(page, "saveButton")
        tryVerify(closed)
        compare(TestSupport.preference("tv_userName"), undefined)
        compare(findChild(shell, "greeting").text, "Good Morning!")
        compare(SettingsManager.themeMode, ThemeMode.Dark)
    }

    function test_6_changingTheWorkspaceLoadsItsTasks() {
        const other = TestSupport.folder("other")
        TestSupport.writeTaskIn(other, "o1", "From the other folder")
        TestSupport.writeTask("w1", "From the first folder", "", "enlisted", 5)
        const page = openSettings()
        // A cancelled chooser changes nothing.
        TestSupport.answerFolderChooser("")
        click(page, "changeFolderButton")
        wait(50)
        compare(findChild(page, "workspaceText").text, TestSupport.workspace)
        TestSupport.answerFolderChooser(other)
        click(page, "changeFolderButton")
        tryCompare(findChild(page, "workspaceText"), "text", other)
        // Nothing is in force before saving.
        compare(WorkspaceManager.workspacePath, TestSupport.workspace)
        click(page, "saveButton")
        tryVerify(closed)
        compare(WorkspaceManager.workspacePath, other)
        verify(TaskManager.task("o1").isValid)
        verify(!TaskManager.task("w1").isValid)
        // The old folder's files stay where they are.
        verify(TestSupport.fileExists("w1"))
        // Back to the first folder for the tests after this one.
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
    }

    function test_7_failedSaveKeepsThePageOpen() {
        const page = openSettings()
        const before = SettingsManager.settings.userName
        page.nameField.text = "Not stored"
        TestSupport.failPreferenceWrites(true)
        click(page, "saveButton")
        tryVerify(() => findChild(page, "saveError").visible)
        TestSupport.failPreferenceWrites(false)
        verify(findChild(page, "saveError").text.length > 0)
        verify(findChild(page, "saveButton").enabled)
        compare(findChild(page, "saveButton").text, "Save Settings")
        verify(!closed())
        compare(SettingsManager.settings.userName, before)
        // Another attempt goes through.
        click(page, "saveButton")
        tryVerify(closed)
        compare(SettingsManager.settings.userName, "Not stored")
    }

    function test_8_purgeDeletedNow_data() {
        return [
            {tag: "purge", answer: "confirmButton", purged: true},
            {tag: "cancel", answer: "cancelButton", purged: false},
        ]
    }

    function test_8_purgeDeletedNow(data) {
        TestSupport.clearTasks()
        TestSupport.writeTask("bin-1", "Deleted one", "", "deleted", 5)
        TestSupport.writeTask("bin-2", "Deleted two", "", "deleted", 5)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const page = openSettings()
        messages.clear()
        click(page, "purgeNowButton")
        const question = page.confirmation
        tryCompare(question, "opened", true)
        compare(findChild(question.contentItem, "confirmTitle").text, "Purge deleted tasks?")
        compare(findChild(question.contentItem, "confirmText").text,
                "All 2 tasks in the Deleted column will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.")
        compare(findChild(question.contentItem, "confirmButton").text, "Purge")
        mouseClick(findChild(question.contentItem, data.answer))
        tryVerify(() => page.confirmation === null)
        if (data.purged) {
            tryCompare(messages, "count", 1)
            compare(messages.signalArguments[0][0], "Deleted tasks purged.")
            compare(TaskManager.deletedCount, 0)
            verify(!TestSupport.fileExists("bin-1"))
            // Also when the Bin was already empty.
            click(page, "purgeNowButton")
            const again = page.confirmation
            tryCompare(again, "opened", true)
            mouseClick(findChild(again.contentItem, "confirmButton"))
            tryVerify(() => page.confirmation === null)
            tryCompare(messages, "count", 2)
        } else {
            wait(100)
            compare(messages.count, 0)
            compare(TaskManager.deletedCount, 2)
        }
        // The page stays open; leaving it undoes nothing.
        verify(!closed())
        click(page, "backButton")
        tryVerify(closed)
    }

    function test_8_autoPurgeSaysWhatSavingDeletes() {
        TestSupport.clearTasks()
        TestSupport.writeTask("bin-10", "Deleted ten days ago", "", "deleted", 5, 10 * 24 * 60)
        TestSupport.writeTask("bin-20", "Deleted twenty days ago", "", "deleted", 5, 20 * 24 * 60)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        // The filter hides both: the automatic purge is a rule of the whole Bin all the same, and
        // the page says what it takes.
        FilterManager.filterText = "nothing matches this"
        const page = openSettings()
        const note = findChild(page, "autoPurgeNote")
        page._s.autoPurgeEnabled = true
        page._s.autoPurgeDays = 45
        verify(!note.visible)
        page._s.autoPurgeDays = 15
        verify(note.visible)
        compare(note.text, "Saving deletes 1 task that has been in the Bin longer than that.")
        page._s.autoPurgeDays = 5
        compare(note.text, "Saving deletes 2 tasks that have been in the Bin longer than that.")
        page._s.autoPurgeEnabled = false
        verify(!note.visible)
        page._s.autoPurgeEnabled = true
        page._s.autoPurgeDays = 15
        click(page, "saveButton")
        tryVerify(closed)
        compare(TaskManager.deletedCount, 1)
        verify(!TestSupport.fileExists("bin-20"))
        verify(TestSupport.fileExists("bin-10"))
        FilterManager.filterText = ""
        TestSupport.clearTasks()
    }

    function test_9_keyboardAlone() {
        const page = openSettings()
        // Tab reaches every control in order, the page scrolling to it; Enter in the name saves.
        const visited = []
        // The time of the due reminders is offered while they are on.
        page._s.dueNotices = true
        page.forceActiveFocus()
        // Enough for every control, recent workspaces included.
        for (let i = 0; i < 32; ++i) {
            keyClick(Qt.Key_Tab)
            const item = testCase.Window.activeFocusItem
            visited.push(item ? item.objectName : "")
        }
        for (const name of ["backButton", "nameField", "themeLight", "themeSystem", "themeDark",
                            "changeFolderButton", "minusButton", "plusButton", "dueNoticesSwitch",
                            "earlierButton", "laterButton", "staleNoticesSwitch", "loginReminderSwitch",
                            "autoPurgeSwitch", "purgeNowButton", "saveButton"])
            verify(visited.indexOf(name) >= 0, name + " not reached: " + visited)
        page.nameField.text = ""
        findChild(page, "nameField").forceActiveFocus(Qt.TabFocusReason)
        keyClick("K")
        keyClick("i")
        keyClick("m")
        keyClick(Qt.Key_Return)
        tryVerify(closed)
        compare(SettingsManager.settings.userName, "Kim")
    }

    function test_9_keyboardComesBackToTheSettingsButton() {
        shell = createTemporaryObject(shellComponent, testCase)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
        tryCompare(shell.stack, "busy", false)
        const button = findChild(findChild(shell, "homeScreen"), "settingsButton")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => findChild(shell, "settingsScreen") !== null)
        tryCompare(shell.stack, "busy", false)
        keyClick(Qt.Key_Escape)
        tryVerify(closed)
        tryVerify(() => button.activeFocus)
    }

    function test_10_recentWorkspacesSwitchInOneClick() {
        const first = TestSupport.workspace
        const second = TestSupport.folder("recent-second")
        const gone = TestSupport.folder("recent-gone")
        TestSupport.writeTaskIn(second, "r2", "In the second folder")
        TestSupport.makeFolder(gone)
        for (const folder of [gone, second, first])
            compare(TestSupport.await(WorkspaceManager.setWorkspace(folder)), "")
        TestSupport.removeFolder(gone)
        const page = openSettings()
        const list = findChild(page, "recentWorkspaces")
        const row = path => {
            const index = list.folders.findIndex(folder => folder.path === path)
            return {entry: findChild(list, "recentWorkspace" + index), forget: findChild(list, "forgetRecentWorkspace" + index)}
        }
        // The folder in use is not offered; a folder that went says so and cannot be chosen.
        tryVerify(() => list.visible && list.folders.some(folder => folder.path === gone && folder.gone))
        verify(!list.folders.some(folder => folder.path === first))
        verify(!row(gone).entry.enabled)
        verify(findChild(row(gone).entry, "recentWorkspaceGone").visible)
        compare(row(gone).entry.Accessible.name, gone + ", not available")
        verify(!findChild(row(second).entry, "recentWorkspaceGone").visible)

        // One click switches, and the page shows the folder now in use.
        waitForItemPolished(page)
        mouseClick(row(second).entry)
        tryCompare(WorkspaceManager, "workspacePath", second)
        tryCompare(findChild(page, "workspaceText"), "text", second)
        verify(TaskManager.task("r2").isValid)
        tryVerify(() => list.folders.some(folder => folder.path === first))
        verify(!list.folders.some(folder => folder.path === second))

        // Taken off the list, and the list stored without it.
        mouseClick(row(gone).forget)
        tryVerify(() => !list.folders.some(folder => folder.path === gone))
        verify(TestSupport.preference("tv_recentWorkspaces").indexOf(gone) < 0)
        verify(TestSupport.preference("tv_recentWorkspaces").indexOf(first) >= 0)
        // Nothing is left unsaved: Back leaves at once.
        click(page, "backButton")
        tryVerify(closed)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(first)), "")
    }
}
