// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Trevik
import TrevikTest

TestCase {
    id: testCase

    name: "Theme"
    when: windowShown
    visible: true

    Component {
        id: appComponent

        Main {}
    }

    function initTestCase() {
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    // A copy of the settings to edit, as the settings page keeps one.
    property appSettings draft

    function saveMode(mode) {
        draft = SettingsManager.settings
        draft.themeMode = mode
        compare(TestSupport.await(SettingsManager.updateSettings(draft)), "")
    }

    function setMode(mode) {
        saveMode(mode)
        AppTheme.finishTransition()
    }

    function test_windowFollowsSettings() {
        const app = createTemporaryObject(appComponent, testCase)
        compare(app.title, "Trevik")

        setMode(ThemeMode.Dark)
        compare(AppTheme.mode, ThemeMode.Dark)
        verify(AppTheme.isDark)
        compare(app.color, AppTheme.dark.windowBackground)
        compare(AppTheme.current.cardBackground, AppTheme.dark.cardBackground)

        setMode(ThemeMode.Light)
        verify(!AppTheme.isDark)
        compare(app.color, AppTheme.light.windowBackground)
    }

    function test_changeIsAnimated() {
        const app = createTemporaryObject(appComponent, testCase)
        setMode(ThemeMode.Light)
        // The colours pass through values between the two themes on their way.
        const light = AppTheme.light.windowBackground
        const dark = AppTheme.dark.windowBackground
        let between = 0
        const watch = () => {
            const c = AppTheme.current.windowBackground
            if (!Qt.colorEqual(c, light) && !Qt.colorEqual(c, dark))
                ++between
        }
        AppTheme.currentChanged.connect(watch)
        saveMode(ThemeMode.Dark)
        tryVerify(() => Qt.colorEqual(app.color, dark), 2000)
        AppTheme.currentChanged.disconnect(watch)
        verify(between > 0)
    }

    function test_failedSaveShowsMessage() {
        const app = createTemporaryObject(appComponent, testCase)
        TestSupport.setDiskFull(true)
        const error = TestSupport.await(TaskManager.createTask("Too big for the disk", "", TaskColumn.Enlisted))
        TestSupport.setDiskFull(false)
        verify(error.startsWith("File too large ("))
        verify(app.message.shown)
        compare(app.message.text, "Could not save changes: " + error)
    }

    // Another workspace opened: the last message, about the board left, goes with it.
    function test_switchingWorkspaceTakesTheLastMessageAway() {
        const app = createTemporaryObject(appComponent, testCase)
        Messages.show("\"Plan\" moved to the Bin")
        verify(app.message.shown)
        const first = TestSupport.workspace
        const other = TestSupport.folder("theme-other")
        TestSupport.makeFolder(other)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(other)), "")
        verify(!app.message.shown)
        tryCompare(app.message, "visible", false)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(first)), "")
    }

    function test_systemModeFollowsPlatform() {
        const app = createTemporaryObject(appComponent, testCase)
        setMode(ThemeMode.System)
        TestSupport.setDarkPalette(true)
        verify(AppTheme.systemDark)
        verify(AppTheme.isDark)
        AppTheme.finishTransition()
        compare(app.color, AppTheme.dark.windowBackground)

        TestSupport.setDarkPalette(false)
        verify(!AppTheme.isDark)
        AppTheme.finishTransition()
        compare(app.color, AppTheme.light.windowBackground)

        // A forced mode ignores the platform.
        setMode(ThemeMode.Light)
        TestSupport.setDarkPalette(true)
        verify(!AppTheme.isDark)
        TestSupport.setDarkPalette(false)
    }

    function sameColor(a, b) {
        return Math.abs(a.r - b.r) < 0.004 && Math.abs(a.g - b.g) < 0.004
            && Math.abs(a.b - b.b) < 0.004 && Math.abs(a.a - b.a) < 0.004
    }

    // Sampled all through a change of theme, each column is at the colour the window is at:
    // no column runs an animation of its own behind the window's blend.
    function test_columnsBlendWithTheWindow() {
        const app = createTemporaryObject(appComponent, testCase)
        setMode(ThemeMode.Light)
        tryVerify(() => findChild(app.contentItem, "column-enlisted") !== null)
        const frame = findChild(findChild(app.contentItem, "column-enlisted"), "columnFrame")
        const tint = findChild(findChild(app.contentItem, "column-done"), "headerTint")
        const doneAccent = ColumnStyle.color(TaskColumn.Done)
        const expectedFrame = () => Qt.alpha(AppTheme.current.surfaceContainerHighest, 0.35)

        let samples = 0
        let lagging = 0
        const sample = () => {
            ++samples
            if (!sameColor(frame.color, expectedFrame()) || !sameColor(app.color, AppTheme.current.windowBackground))
                ++lagging
        }
        saveMode(ThemeMode.Dark)
        verify(AppTheme.transitioning)
        while (AppTheme.transitioning) {
            wait(10)
            sample()
        }
        // Right when the window is at the dark theme, so are the columns.
        sample()
        verify(samples >= 5, samples)
        compare(lagging, 0)
        verify(sameColor(app.color, AppTheme.dark.windowBackground))
        verify(sameColor(frame.color, Qt.alpha(AppTheme.dark.surfaceContainerHighest, 0.35)))
        verify(sameColor(tint.color, Qt.alpha(doneAccent, 0.07)))
        setMode(ThemeMode.Light)
    }
}
