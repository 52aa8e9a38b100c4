import QtQuick
import QtTest
import Trevik
import TrevikTest

TestCase {
    id: testCase

    name: "ShellFailure"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Component {
        id: shellComponent

        AppShell {
            width: 900
            height: 600
        }
    }

    SignalSpy {
        id: finishedSpy

        target: KanbanState
        signalName: "finished"
    }

    function test_errorViewThenRetry() {
        TestSupport.breakTasksFolder()
        const shell = createTemporaryObject(shellComponent, testCase)
        KanbanState.initialize()
        tryCompare(finishedSpy, "count", 1)
        verify(!KanbanState.isLoaded)
        tryVerify(() => findChild(shell, "startupError").visible)
        verify(!findChild(shell, "loadingIndicator").visible)
        compare(findChild(shell, "startupErrorFolder").text, "Folder: " + TestSupport.workspace)
        verify(findChild(shell, "startupErrorText").text.length > 0)

        TestSupport.repairTasksFolder()
        TestSupport.writeTask("a", "Alpha", "", "done", 10)
        waitForItemPolished(findChild(shell, "startupError"))
        waitForRendering(shell)
        mouseClick(findChild(shell, "retryButton"))
        tryCompare(KanbanState, "isLoaded", true)
        verify(!findChild(shell, "startupError").visible)
        tryVerify(() => findChild(shell, "pageStack").depth === 1)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
    }
}
