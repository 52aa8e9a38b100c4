// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// A plain-text label with the filter's words marked: the text is never read as markup; the
// marks are fills laid behind it where the words are (TextMarks).
ColoredLabel {
    id: label

    // The folded words to mark (FilterManager.filterWords); none marks nothing.
    property var words: []

    textFormat: Text.PlainText

    // Made while there are words to mark: most of the time no filter is on. Held in an item of
    // their own, so that they go out of sight at once when the words do.
    Loader {
        // Behind the label's own text.
        z: -1
        active: label.words.length > 0

        sourceComponent: Item {
            readonly property alias marks: marks

            Repeater {
                id: marks

                objectName: "marks"

                Rectangle {
                    required property rect modelData

                    x: modelData.x
                    y: modelData.y
                    width: modelData.width + 2 * AppTheme.spacing.hairline
                    height: modelData.height
                    radius: AppTheme.radius.mark
                    color: AppTheme.current.matchFill
                }
            }
        }
        // Where the text starts, and the words' places, worked out from here: the marks are a
        // component of their own (and most labels never show any).
        onLoaded: {
            x = Qt.binding(() => label.leftPadding - AppTheme.spacing.hairline)
            y = Qt.binding(() => label.topPadding)
            item.marks.model = Qt.binding(() => label.width > 0
                                                ? TextMarks.rects(label.text, label.words, label.font,
                                                                  label.width - label.leftPadding - label.rightPadding,
                                                                  label.maximumLineCount)
                                                : [])
        }
    }
}
