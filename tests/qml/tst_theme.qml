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

    function setMode(mode) {
        KanbanState.updateSettings("", mode, 3, false, 30)
        AppTheme.finishTransition()
    }

    function test_windowFollowsSettings() {
        const app = createTemporaryObject(appComponent, testCase)
        compare(app.title, "Trevik")

        setMode(2)
        compare(AppTheme.mode, 2)
        verify(AppTheme.isDark)
        compare(app.color, AppTheme.dark.windowBackground)
        compare(AppTheme.current.cardBackground, AppTheme.dark.cardBackground)

        setMode(1)
        verify(!AppTheme.isDark)
        compare(app.color, AppTheme.light.windowBackground)
    }

    function test_changeIsAnimated() {
        const app = createTemporaryObject(appComponent, testCase)
        setMode(1)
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
        KanbanState.updateSettings("", 2, 3, false, 30)
        tryVerify(() => Qt.colorEqual(app.color, dark), 2000)
        AppTheme.currentChanged.disconnect(watch)
        verify(between > 0)
    }

    function test_failedSaveShowsMessage() {
        const app = createTemporaryObject(appComponent, testCase)
        TestSupport.setDiskFull(true)
        const id = KanbanState.createTask("Too big for the disk", "", TaskColumn.Enlisted)
        TestSupport.setDiskFull(false)
        compare(id, "")
        verify(app.message.shown)
        compare(app.message.text, "Could not save changes: File too large")
    }

    function test_systemModeFollowsPlatform() {
        const app = createTemporaryObject(appComponent, testCase)
        setMode(0)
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
        setMode(1)
        TestSupport.setDarkPalette(true)
        verify(!AppTheme.isDark)
        TestSupport.setDarkPalette(false)
    }
}
