// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Trevik
import TrevikTest

// The window's first frame is in the stored theme and shows the board: it waits, briefly, for the
// settings to be read and the board to load, and then appears without blending from the
// platform's theme.
TestCase {
    id: testCase

    name: "StartupTheme"
    when: windowShown

    Component {
        id: appComponent

        Main {}
    }

    function test_firstFrameIsInTheStoredTheme() {
        // The platform is light, the stored theme dark, and the settings are slow to come.
        TestSupport.setPreference("tv_themeMode", 2)
        TestSupport.holdPreferences(true)
        WorkspaceManager.initialize()
        verify(!SettingsManager.settingsRead)
        verify(!AppTheme.isDark)

        // A window that would wait long: hidden until the settings are read.
        const patient = createTemporaryObject(appComponent, testCase, {revealDelayMs: 60000})
        // One that gives up waiting: shown in the platform's theme after its delay.
        const hasty = createTemporaryObject(appComponent, testCase, {revealDelayMs: 200})
        let shownColor = null
        let shownWhileBlending = false
        patient.visibleChanged.connect(() => {
            shownColor = patient.color
            shownWhileBlending = AppTheme.transitioning
        })
        tryCompare(hasty, "visible", true)
        verify(!patient.visible)
        compare(hasty.color, AppTheme.light.windowBackground)

        TestSupport.holdPreferences(false)
        // The window reports being shown once the platform has shown it.
        tryVerify(() => shownColor !== null)
        verify(patient.visible)
        verify(SettingsManager.settingsRead)
        compare(shownColor, AppTheme.dark.windowBackground)
        verify(!shownWhileBlending)
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function test_windowAppearsWithTheBoard() {
        // Shown only once the board is loaded (run alone, nothing is read yet; after the test
        // above, the board is already there when the window is made).
        const app = createTemporaryObject(appComponent, testCase, {revealDelayMs: 60000, loadWaitMs: 60000})
        const shownLoaded = []
        const note = () => shownLoaded.push(WorkspaceManager.isLoaded)
        if (app.visible)
            note()
        else
            app.visibleChanged.connect(note)
        if (!SettingsManager.settingsRead)
            WorkspaceManager.initialize()
        tryVerify(() => shownLoaded.length > 0)
        verify(shownLoaded[0], "the window showed before the board was loaded")
        tryVerify(() => findChild(app, "homeScreen") !== null)
    }
}
