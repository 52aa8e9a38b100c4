// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The one dialog to create, read, edit and delete a task. A new task opens in edit mode; an
// existing one in view mode with its timeline. It changes the board only through the state.
//
// What the user typed is never lost: when another program removes the task meanwhile, the text
// stays and can be saved as a new task; when another program changed a field the user edited
// too, the user sees both and decides.
DialogFrame {
    id: dialog

    enum Notice {
        None,
        // Another program changed the task while it was being edited.
        ChangedElsewhere,
        // Another program removed the task.
        RemovedElsewhere,
        // A save met another program's change to a field the user edited.
        Conflict
    }

    // Empty for a new task.
    property string taskKey: ""
    property int column: TaskColumn.Enlisted
    readonly property bool isNew: taskKey === ""
    readonly property color accent: ColumnStyle.color(column)
    property bool _editing: isNew
    // The task as it is now; once removed elsewhere, as it was last.
    readonly property taskData _task: watcher.task
    readonly property bool _gone: !isNew && !watcher.present
    // What the fields held when editing began: a save changes only what differs from it.
    property string _baseTitle
    property string _baseDetails
    property var _baseTags: []
    property string _baseDue
    property int _notice: TaskEditorDialog.None
    // The save or delete under way; the dialog closes once it is on disk.
    property PendingOperation _pending: null
    // Texts too long for a text field, which lays out all it holds, are not offered for editing.
    readonly property bool _editable: _task.title.length <= TextBlocks.editableLength
                                      && _task.details.length <= TextBlocks.editableLength
    readonly property alias titleField: titleField
    readonly property alias detailsField: detailsArea.textArea
    readonly property alias tagsField: tagsField
    readonly property alias dueField: dueField

    function _typed() {
        return {title: titleField.text.trim(), details: detailsField.text.trim(), tags: tagsField.tags,
                due: dueField.due}
    }

    function _fieldsOf(task) {
        return {title: task.title, details: task.details, tags: task.tags, due: task.due}
    }

    function _sameTags(a, b) {
        return a.length === b.length && a.every((tag, i) => tag === b[i])
    }

    function _save() {
        const typed = _typed()
        if (typed.title === "") {
            Messages.show(qsTr("Title cannot be empty."))
            return
        }
        if (!dueField.valid) {
            // Said as the field says it: why what was typed is no day.
            Messages.show(qsTr("The due date cannot be saved: %1").arg(DueFormat.whyNotADay(dueField.input.text)))
            return
        }
        // A tag still in its field is saved with the rest; one that cannot be has been explained.
        if (!tagsField.addTyped())
            return
        typed.tags = tagsField.tags
        // A task that is gone is saved as a new one, in its column.
        if (isNew || _gone)
            _pending = TaskManager.createTask(typed.title, typed.details, isNew ? column : _task.column, typed.tags,
                                              typed.due)
        else
            _pending = TaskManager.editTask(taskKey, {title: _baseTitle, details: _baseDetails,
                                                              tags: _baseTags, due: _baseDue}, typed)
    }

    // The user's text over the task as it is now, for the fields in conflict too.
    function _keepMine() {
        _pending = TaskManager.editTask(taskKey, _fieldsOf(_task), _typed())
    }

    // The task as it is now; what was typed is dropped.
    function _keepTheirs() {
        _notice = TaskEditorDialog.None
        _editing = false
    }

    // The task as it is now kept as a new task beside it, and the user's text saved here.
    function _keepBoth() {
        const theirs = _task
        const copy = TaskManager.createTask(theirs.title, theirs.details, theirs.column, theirs.tags, theirs.due)
        copy.finished.connect(() => {
            if (copy.succeeded)
                dialog._keepMine()
        })
    }

    // A checklist item ticked or cleared in view mode: written like any edit; when the write is
    // refused the box goes back, and the message line says why.
    function _tick(line, checked, box) {
        const ticking = TaskManager.setChecklistItem(taskKey, _task.details, line, checked)
        ticking.finished.connect(() => {
            if (!ticking.succeeded && box)
                box.checked = !checked
        })
    }

    function _openLink(url) {
        const opening = Platform.openLink(url)
        opening.finished.connect(() => {
            if (!opening.succeeded)
                Messages.show(qsTr("Could not open a web browser. The address is %1").arg(url))
        })
    }

    function _delete() {
        _pending = TaskActions.moveToBin(taskKey)
    }

    function _cancel() {
        if (isNew || _gone) {
            close()
            return
        }
        titleField.text = _task.title
        detailsField.text = _task.details
        tagsField.tags = _task.tags
        tagsField.input.clear()
        dueField.setDue(_task.due)
        _notice = TaskEditorDialog.None
        _editing = false
    }

    function _startEditing() {
        titleField.text = _task.title
        detailsField.text = _task.details
        tagsField.tags = _task.tags
        tagsField.input.clear()
        dueField.setDue(_task.due)
        _baseTitle = _task.title
        _baseDetails = _task.details
        _baseTags = _task.tags
        _baseDue = _task.due
        _notice = TaskEditorDialog.None
        _editing = true
        // The Edit button has gone: the keyboard goes on to the title.
        titleField.forceActiveFocus(Qt.TabFocusReason)
    }

    TaskWatcher {
        id: watcher

        tasks: TaskManager
        key: dialog.taskKey
        onChangedElsewhere: {
            if (dialog._editing && dialog._notice === TaskEditorDialog.None)
                dialog._notice = TaskEditorDialog.ChangedElsewhere
        }
        // While editing, a field the user has not touched shows what it is now: a save writes
        // what the fields show.
        onTaskChanged: {
            if (!dialog._editing || !present)
                return
            if (titleField.text === dialog._baseTitle) {
                dialog._baseTitle = task.title
                titleField.text = task.title
            }
            if (dialog.detailsField.text === dialog._baseDetails) {
                dialog._baseDetails = task.details
                dialog.detailsField.text = task.details
            }
            if (dialog._sameTags(tagsField.tags, dialog._baseTags)) {
                dialog._baseTags = task.tags
                tagsField.tags = task.tags
            }
        }
        onRemovedElsewhere: dialog._notice = TaskEditorDialog.RemovedElsewhere
        // A conflict copy kept under a new id: the dialog follows it.
        onKeyChanged: {
            if (present)
                dialog.taskKey = key
        }
    }

    iconName: isNew ? "add_circle_outline" : "check_circle_outline"
    iconColor: accent
    // The header keeps the stored title while the field is edited.
    title: isNew ? qsTr("New Task in %1").arg(ColumnStyle.label(column)) : TextBlocks.preview(_task.title, 0)
    titleColor: accent
    headerTint: Qt.alpha(accent, AppTheme.alpha.hover)
    headerRule: Qt.alpha(accent, AppTheme.alpha.outline)

    Component.onCompleted: {
        if (!isNew && _editable) {
            titleField.text = _task.title
            detailsField.text = _task.details
            tagsField.tags = _task.tags
        }
    }
    onOpened: {
        if (isNew)
            titleField.forceActiveFocus()
    }
    onClosed: destroy()

    // On a failure the dialog stays open with what was typed; the state reports what the
    // message line says, and the dialog shows what it must decide with the user.
    Connections {
        target: dialog._pending

        function onFinished() {
            const pending = dialog._pending
            if (pending.succeeded) {
                // A new card the quick filter hides is not left out of sight without a word.
                if (pending.kind === PendingOperation.CreateTask && FilterManager.hides(pending.result))
                    Messages.showWithAction(
                        qsTr("\"%1\" is in %2, hidden by the filter.").arg(TextBlocks.preview(dialog._typed().title))
                            .arg(ColumnStyle.label(TaskManager.task(pending.result).column)),
                        qsTr("Show"), () => { FilterManager.filterText = "" })
                dialog.close()
                return
            }
            if (pending.outcome === PendingOperation.Conflict)
                dialog._notice = TaskEditorDialog.Conflict
            else if (pending.outcome === PendingOperation.RemovedElsewhere)
                dialog._notice = TaskEditorDialog.RemovedElsewhere
            else if (pending.outcome === PendingOperation.ChangedElsewhere && dialog._editing)
                dialog._notice = TaskEditorDialog.ChangedElsewhere
        }
    }

    headerActions: AppButton {
        objectName: "editButton"
        visible: !dialog.isNew && !dialog._editing
        enabled: dialog._editable && !dialog._gone
        kind: AppButton.Text
        color: dialog.accent
        iconName: "edit"
        text: qsTr("Edit")
        ToolTip.text: qsTr("Too long to edit here")
        ToolTip.visible: hovered && !enabled
        onClicked: dialog._startEditing()
    }

    NoticeBar {
        objectName: "editorNotice"
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.small
        visible: dialog._notice !== TaskEditorDialog.None
        accent: dialog._notice === TaskEditorDialog.RemovedElsewhere ? AppTheme.colors.danger : AppTheme.colors.conflict
        iconName: dialog._notice === TaskEditorDialog.RemovedElsewhere ? "delete_forever" : "sync_problem"
        text: {
            switch (dialog._notice) {
            case TaskEditorDialog.RemovedElsewhere:
                return dialog._editing
                        ? qsTr("Another program (a sync client, another device) removed this task. What you typed is still here: save it as a new task.")
                        : qsTr("Another program (a sync client, another device) removed this task.")
            case TaskEditorDialog.ChangedElsewhere:
                return qsTr("Another program (a sync client, another device) changed this task while you were editing. Saving keeps their changes to the fields you did not edit.")
            case TaskEditorDialog.Conflict:
                return qsTr("Another program changed what you edited. Below is the task as it is now: keep your text, keep theirs, or keep both as two tasks.")
            }
            return ""
        }

        AppButton {
            objectName: "keepMineButton"
            visible: dialog._notice === TaskEditorDialog.Conflict
            color: dialog.accent
            text: qsTr("Keep Mine")
            onClicked: dialog._keepMine()
        }

        AppButton {
            objectName: "keepTheirsButton"
            visible: dialog._notice === TaskEditorDialog.Conflict
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: qsTr("Keep Theirs")
            onClicked: dialog._keepTheirs()
        }

        AppButton {
            objectName: "keepBothButton"
            visible: dialog._notice === TaskEditorDialog.Conflict
            kind: AppButton.Text
            color: dialog.accent
            text: qsTr("Keep Both")
            onClicked: dialog._keepBoth()
        }
    }

    // The task as another program left it, beside what the user typed.
    Rectangle {
        objectName: "theirVersion"
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.small
        visible: dialog._editing && (dialog._notice === TaskEditorDialog.Conflict
                                     || dialog._notice === TaskEditorDialog.ChangedElsewhere)
        implicitHeight: theirs.implicitHeight + 2 * AppTheme.spacing.large
        radius: AppTheme.radius.medium
        color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.muted)

        ColumnLayout {
            id: theirs

            x: AppTheme.spacing.large
            y: AppTheme.spacing.large
            width: parent.width - 2 * AppTheme.spacing.large
            spacing: AppTheme.spacing.xsmall

            SectionLabel {
                text: qsTr("Now on disk")
            }

            Label {
                objectName: "theirTitle"
                Layout.fillWidth: true
                text: TextBlocks.preview(dialog._task.title, 0)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.weight: Font.DemiBold
                color: AppTheme.current.onSurface
            }

            Label {
                objectName: "theirDetails"
                Layout.fillWidth: true
                visible: dialog._task.details !== ""
                text: TextBlocks.preview(dialog._task.details)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 6
                elide: Text.ElideRight
                font.pixelSize: AppTheme.sizes.bodySmall
                color: AppTheme.current.onSurfaceVariant
            }

            TagChips {
                objectName: "theirTags"
                Layout.fillWidth: true
                interactive: false
                tags: dialog._task.tags
            }
        }
    }

    // Edit mode
    SectionLabel {
        visible: dialog._editing
        text: qsTr("Title")
    }

    AppTextField {
        id: titleField

        objectName: "titleField"
        Accessible.name: qsTr("Title")
        Layout.fillWidth: true
        visible: dialog._editing
        placeholderText: qsTr("What needs to be done?")
        font.weight: Font.DemiBold
        onAccepted: dialog._save()
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        visible: dialog._editing
        text: qsTr("Details")
    }

    AppTextArea {
        id: detailsArea

        Layout.fillWidth: true
        visible: dialog._editing
        textArea.objectName: "detailsField"
        accessibleName: qsTr("Details")
        placeholderText: qsTr("Add notes, context, links…")
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        visible: dialog._editing
        text: qsTr("Tags")
    }

    TagField {
        id: tagsField

        objectName: "tagField"
        Layout.fillWidth: true
        visible: dialog._editing
        inUse: dialog._editing ? TaskManager.tagsInUse() : []
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        visible: dialog._editing
        text: qsTr("Due date")
    }

    DueDateField {
        id: dueField

        Layout.fillWidth: true
        visible: dialog._editing
    }

    // View mode
    SectionLabel {
        visible: !dialog._editing && dialog._task.due !== ""
        text: qsTr("Due date")
    }

    RowLayout {
        objectName: "dueView"
        visible: !dialog._editing && dialog._task.due !== ""
        spacing: AppTheme.spacing.small

        DueBadge {
            due: dialog._task.due
            column: dialog._task.column
        }

        Label {
            text: DueFormat.day(dialog._task.due)
            font.pixelSize: AppTheme.sizes.bodySmall
            color: AppTheme.current.onSurfaceVariant
        }
    }

    SectionLabel {
        Layout.topMargin: dialog._task.due !== "" ? AppTheme.spacing.small : 0
        visible: !dialog._editing && dialog._task.details !== ""
        text: qsTr("Details")
    }

    Rectangle {
        readonly property bool isLong: dialog._task.details.length > TextBlocks.longText

        Layout.fillWidth: true
        visible: !dialog._editing && dialog._task.details !== ""
        implicitHeight: (isLong ? longDetails.implicitHeight : detailsView.implicitHeight) + 24
        radius: AppTheme.radius.medium
        color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.muted)

        // Its checklist items tick with a click or Space, its web addresses open.
        DetailsView {
            id: detailsView

            objectName: "detailsView"
            x: 12
            y: 12
            width: parent.width - 24
            visible: !parent.isLong
            text: parent.isLong ? "" : dialog._task.details
            onItemToggled: (line, checked, box) => dialog._tick(line, checked, box)
            onLinkChosen: url => dialog._openLink(url)
        }

        // Long details are laid out only where they are scrolled to.
        LongTextView {
            id: longDetails

            objectName: "longDetailsView"
            x: 12
            y: 12
            width: parent.width - 24
            visible: parent.isLong
            text: parent.isLong ? dialog._task.details : ""
            maximumHeight: Math.max(200, dialog.parent.height / 2)
        }
    }

    Label {
        objectName: "noDetails"
        visible: !dialog._editing && !dialog.isNew && dialog._task.details === ""
        text: qsTr("No details added.")
        font.italic: true
        font.pixelSize: AppTheme.sizes.body
        color: AppTheme.current.onSurfaceVariant
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        visible: !dialog._editing && dialog._task.tags.length > 0
        text: qsTr("Tags")
    }

    // A click on a tag shows the cards tagged so, as on a card.
    TagChips {
        objectName: "tagsView"
        Layout.fillWidth: true
        visible: !dialog._editing && tags.length > 0
        tags: dialog._task.tags
        onChosen: tag => {
            FilterManager.filterByTag(tag)
            dialog.close()
        }
    }

    MetadataPanel {
        Layout.fillWidth: true
        Layout.topMargin: AppTheme.spacing.medium
        visible: !dialog._editing && !dialog.isNew
        task: dialog._task
    }

    footer: [
        AppButton {
            objectName: "deleteButton"
            visible: !dialog.isNew && !dialog._gone
            kind: AppButton.Text
            color: AppTheme.colors.danger
            iconName: "delete_outline"
            text: qsTr("Delete")
            onClicked: dialog._delete()
        },
        Item {
            Layout.fillWidth: true
        },
        AppButton {
            objectName: "cancelButton"
            visible: dialog._editing
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: qsTr("Cancel")
            onClicked: dialog._cancel()
        },
        AppButton {
            objectName: "saveButton"
            visible: dialog._editing && dialog._notice !== TaskEditorDialog.Conflict
            color: dialog.accent
            iconName: "check"
            text: dialog._gone ? qsTr("Save as New Task") : qsTr("Save")
            onClicked: dialog._save()
        },
        AppButton {
            objectName: "closeDialogButton"
            visible: !dialog._editing
            color: dialog.accent
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    ]

    // A task's tags as chips, all of them.
    component TagChips: Flow {
        id: chipsView

        property var tags: []
        // Whether a chip can be clicked to show the cards tagged so.
        property bool interactive: true

        signal chosen(string tag)

        visible: tags.length > 0
        spacing: AppTheme.spacing.xsmall

        Repeater {
            model: chipsView.tags

            TagChip {
                required property string modelData

                objectName: "tagChip"
                tag: modelData
                implicitHeight: AppTheme.control.chip
                enabled: chipsView.interactive
                focusPolicy: chipsView.interactive ? Qt.StrongFocus : Qt.NoFocus
                ToolTip.text: qsTr("Show the cards tagged %1").arg(modelData)
                ToolTip.visible: hovered && chipsView.interactive
                ToolTip.delay: AppTheme.motion.tooltipDelay
                onClicked: chipsView.chosen(modelData)
            }
        }
    }

    // A task's timeline: when it was created and when it last entered each column, in a fixed
    // order; times it does not hold are left out. Where every move of the task is on record, each
    // column's row ends with how long it has spent there in all.
    component MetadataPanel: Rectangle {
        id: panel

        property taskData task

        implicitHeight: layout.implicitHeight + 28
        radius: AppTheme.radius.large
        color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.subtle)
        border.width: 1
        border.color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.half)

        ColumnLayout {
            id: layout

            x: 14
            y: 14
            width: parent.width - 28
            spacing: AppTheme.spacing.small
            SectionLabel {
                text: qsTr("Timeline")
            }

            Repeater {
                model: panel.task.timeline

                RowLayout {
                    id: stay

                    required property timelineEntry modelData

                    objectName: "timelineRow"
                    spacing: 0

                    Label {
                        Layout.preferredWidth: 90
                        text: stay.modelData.label
                        font.pixelSize: AppTheme.sizes.bodySmall
                        font.weight: Font.DemiBold
                        color: AppTheme.current.onSurface
                    }

                    Label {
                        Layout.fillWidth: true
                        text: TimeFormat.timestamp(stay.modelData.time)
                        font.pixelSize: AppTheme.sizes.bodySmall
                        color: AppTheme.current.onSurfaceVariant
                    }

                    Label {
                        objectName: "timeInColumn"
                        visible: stay.modelData.spentMsecs >= 0
                        text: qsTr("%1 in all").arg(FlowFormat.days((stay.modelData.spentMsecs + (stay.modelData.current ? BoardClock.now - panel.task.lastMovedAt : 0)) / 86400000))
                        font.pixelSize: AppTheme.sizes.bodySmall
                        color: AppTheme.current.onSurfaceVariant
                    }
                }
            }
        }
    }
}
