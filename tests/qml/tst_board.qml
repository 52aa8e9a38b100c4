import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

TestCase {
    id: testCase

    name: "Board"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: homeComponent

        HomeScreen {
            width: 1280
            height: 800
        }
    }

    function initTestCase() {
        TestSupport.writeTask("p1", "Progress one", "Some details", "inProgress", 120)
        TestSupport.writeTask("p2", "Progress two", "", "inProgress", 60)
        TestSupport.writeTask("b1", "Blocked one", "", "blocked", 30)
        TestSupport.writeTask("e1", "Enlisted one", "", "enlisted", 10)
        KanbanState.initialize()
        tryCompare(KanbanState, "isLoaded", true)
    }

    function column(home, key) {
        return findChild(home, "column-" + key)
    }

    function cards(home, key) {
        const list = findChild(column(home, key), "taskList")
        const result = []
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item)
                result.push(item)
        }
        return result
    }

    function test_columnsShowTheirCards() {
        const home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        const progress = cards(home, "inProgress")
        compare(progress.length, 2)
        compare(progress[0].title, "Progress two")
        verify(progress[0].height > 40)
        verify(progress[0].visible)
    }
}
