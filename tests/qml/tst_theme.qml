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
        KanbanState.initialize()
        tryCompare(KanbanState, "isLoaded", true)
    }

    // A copy of the settings to edit, as the settings page keeps one.
    property appSettings draft

    function saveMode(mode) {
        draft = KanbanState.settings
        draft.themeMode = mode
        compare(TestSupport.await(KanbanState.updateSettings(draft)), "")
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
        const error = TestSupport.await(KanbanState.createTask("Too big for the disk", "", TaskColumn.Enlisted))
        TestSupport.setDiskFull(false)
        verify(error.startsWith("File too large ("))
        verify(app.message.shown)
        compare(app.message.text, "Could not save changes: " + error)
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
}
