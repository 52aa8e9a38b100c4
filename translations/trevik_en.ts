<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ArchiveDialog</name>
    <message numerus="yes">
        <source>%1 of %n archived card(s) shown</source>
        <translation>
            <numerusform>%1 of %n archived card shown</numerusform>
            <numerusform>%1 of %n archived cards shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived card(s)</source>
        <translation>
            <numerusform>%n archived card</numerusform>
            <numerusform>%n archived cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BinDialog</name>
    <message numerus="yes">
        <source>%n deleted task(s)</source>
        <translation>
            <numerusform>%n deleted task</numerusform>
            <numerusform>%n deleted tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n deleted task(s) shown</source>
        <translation>
            <numerusform>%1 of %n deleted task shown</numerusform>
            <numerusform>%1 of %n deleted tasks shown</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardImport</name>
    <message numerus="yes">
        <source>Left out %n card(s) of closed lists.</source>
        <translation>
            <numerusform>Left out %n card of closed lists.</numerusform>
            <numerusform>Left out %n cards of closed lists.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n archived card(s).</source>
        <translation>
            <numerusform>Left out %n archived card.</numerusform>
            <numerusform>Left out %n archived cards.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n due day(s) could not be read (write them as YYYY-MM-DD): those cards have none.</source>
        <translation>
            <numerusform>%n due day could not be read (write them as YYYY-MM-DD): those cards have none.</numerusform>
            <numerusform>%n due days could not be read (write them as YYYY-MM-DD): those cards have none.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n recurring template(s); the tasks made from them are imported.</source>
        <translation>
            <numerusform>Left out %n recurring template; the tasks made from them are imported.</numerusform>
            <numerusform>Left out %n recurring templates; the tasks made from them are imported.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardMenu</name>
    <message numerus="yes">
        <source>The other %n cop(ies), %1, will be deleted from the tasks folder; &quot;%2&quot; is kept. Undo can bring them back until Trevik closes or another workspace opens.</source>
        <extracomment>%1: the copies to delete, each a quoted title and its column; %2: the title of the one kept.</extracomment>
        <translation>
            <numerusform>The other copy, %1, will be deleted from the tasks folder; &quot;%2&quot; is kept. Undo can bring it back until Trevik closes or another workspace opens.</numerusform>
            <numerusform>The other %n copies, %1, will be deleted from the tasks folder; &quot;%2&quot; is kept. Undo can bring them back until Trevik closes or another workspace opens.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DueFormat</name>
    <message numerus="yes">
        <source>Overdue %n day(s)</source>
        <translation>
            <numerusform>Overdue %n day</numerusform>
            <numerusform>Overdue %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due in %n day(s)</source>
        <translation>
            <numerusform>Due in %n day</numerusform>
            <numerusform>Due in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has only %n day(s).</source>
        <translation>
            <numerusform>%1 has only %n day.</numerusform>
            <numerusform>%1 has only %n days.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExchangeCommand</name>
    <message numerus="yes">
        <source>Would import %n card(s) from %1: %2.</source>
        <translation>
            <numerusform>Would import %n card from %1: %2.</numerusform>
            <numerusform>Would import %n cards from %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n card(s) from %1: %2.</source>
        <translation>
            <numerusform>Imported %n card from %1: %2.</numerusform>
            <numerusform>Imported %n cards from %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n card(s) to %1.</source>
        <translation>
            <numerusform>Wrote %n card to %1.</numerusform>
            <numerusform>Wrote %n cards to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task file(s) could not be read and are not in it (trevik --check says why).</source>
        <translation>
            <numerusform>%n task file could not be read and are not in it (trevik --check says why).</numerusform>
            <numerusform>%n task files could not be read and are not in it (trevik --check says why).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterField</name>
    <message numerus="yes">
        <source>%n card(s) match</source>
        <translation>
            <numerusform>%n card matches</numerusform>
            <numerusform>%n cards match</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterTagSuggestions</name>
    <message numerus="yes">
        <source>%n tag(s) offered; Down to choose</source>
        <translation>
            <numerusform>%n tag offered; Down to choose</numerusform>
            <numerusform>%n tags offered; Down to choose</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FlowFormat</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No card finished in the last %n week(s).</source>
        <translation>
            <numerusform>No card finished in the last %n week.</numerusform>
            <numerusform>No card finished in the last %n weeks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) finished in the last %1 weeks, %2 a week on average.</source>
        <translation>
            <numerusform>%n card finished in the last %1 weeks, %2 a week on average.</numerusform>
            <numerusform>%n cards finished in the last %1 weeks, %2 a week on average.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) in progress or blocked.</source>
        <translation>
            <numerusform>%n card in progress or blocked.</numerusform>
            <numerusform>%n cards in progress or blocked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) in progress or blocked; %1 past the time 85 % of finished cards took.</source>
        <translation>
            <numerusform>%n card in progress or blocked; %1 past the time 85 % of finished cards took.</numerusform>
            <numerusform>%n cards in progress or blocked; %1 past the time 85 % of finished cards took.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Week of %1: %n finished</source>
        <translation>
            <numerusform>Week of %1: %n finished</numerusform>
            <numerusform>Week of %1: %n finished</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) finished with a cycle time.</source>
        <translation>
            <numerusform>%n card finished with a cycle time.</numerusform>
            <numerusform>%n cards finished with a cycle time.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The latest %n:</source>
        <translation>
            <numerusform>The latest %n:</numerusform>
            <numerusform>The latest %n:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The oldest %n:</source>
        <translation>
            <numerusform>The oldest %n:</numerusform>
            <numerusform>The oldest %n:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message numerus="yes">
        <source>%n task file(s) in the workspace could not be read, so they are not on the board. Trevik leaves them as they are.</source>
        <translation>
            <numerusform>A task file in the workspace could not be read, so it is not on the board. Trevik leaves it as it is.</numerusform>
            <numerusform>%n task files in the workspace could not be read, so they are not on the board. Trevik leaves them as they are.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message numerus="yes">
        <source>Imported %n card(s) from %1</source>
        <translation>
            <numerusform>Imported %n card from %1</numerusform>
            <numerusform>Imported %n cards from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) from %1, each a new task:</source>
        <translation>
            <numerusform>%n card from %1, each a new task:</numerusform>
            <numerusform>%n cards from %1, each a new task:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KanbanColumn</name>
    <message numerus="yes">
        <source>%1, %n task(s)</source>
        <translation>
            <numerusform>%1, %n task</numerusform>
            <numerusform>%1, %n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 saved as PDF, %n card(s)</source>
        <translation>
            <numerusform>%1 saved as PDF, %n card</numerusform>
            <numerusform>%1 saved as PDF, %n cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message numerus="yes">
        <source>You have %n unsaved draft(s); the newest is &quot;%1&quot;.</source>
        <extracomment>%1: the newest draft&apos;s title.</extracomment>
        <translation>
            <numerusform>You have an unsaved draft: &quot;%1&quot;.</numerusform>
            <numerusform>You have %n unsaved drafts; the newest is &quot;%1&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PurgeConfirmDialog</name>
    <message numerus="yes">
        <source>%n task(s) hidden by the filter stay in the Bin.</source>
        <translation>
            <numerusform>%n task hidden by the filter stays in the Bin.</numerusform>
            <numerusform>%n tasks hidden by the filter stay in the Bin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n task(s) in the Deleted column will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.</source>
        <translation>
            <numerusform>The task in the Deleted column will be deleted from the disk. Undo can bring it back until Trevik closes or another workspace opens.</numerusform>
            <numerusform>All %n tasks in the Deleted column will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n task(s) the filter shows will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.</source>
        <translation>
            <numerusform>The task the filter shows will be deleted from the disk. Undo can bring it back until Trevik closes or another workspace opens.</numerusform>
            <numerusform>The %n tasks the filter shows will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n task(s) in the Bin will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.</source>
        <translation>
            <numerusform>The task in the Bin will be deleted from the disk. Undo can bring it back until Trevik closes or another workspace opens.</numerusform>
            <numerusform>All %n tasks in the Bin will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemindSummary</name>
    <message numerus="yes">
        <source>%n task file(s) cannot be read: trevik --check lists them.</source>
        <translation>
            <numerusform>%n task file cannot be read: trevik --check lists them.</numerusform>
            <numerusform>%n task files cannot be read: trevik --check lists them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderPanel</name>
    <message numerus="yes">
        <source>Tasks due soon or stale for %n+ day(s)</source>
        <translation>
            <numerusform>Tasks due soon or stale for %n+ days</numerusform>
            <numerusform>Tasks due soon or stale for %n+ days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tasks stale for %n+ day(s)</source>
        <translation>
            <numerusform>Tasks stale for %n+ days</numerusform>
            <numerusform>Tasks stale for %n+ days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>idle %n day(s)</source>
        <translation>
            <numerusform>idle %n day</numerusform>
            <numerusform>idle %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nd idle</source>
        <extracomment>Days a card has not moved, in short: &quot;5d idle&quot;.</extracomment>
        <translation>
            <numerusform>%nd idle</numerusform>
            <numerusform>%nd idle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No tasks have been sitting idle for %n or more day(s).</source>
        <translation>
            <numerusform>No tasks have been sitting idle for %n or more days.</numerusform>
            <numerusform>No tasks have been sitting idle for %n or more days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) hidden by the filter.</source>
        <translation>
            <numerusform>%n reminder hidden by the filter.</numerusform>
            <numerusform>%n reminders hidden by the filter.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderSchedule</name>
    <message numerus="yes">
        <source>Not moved for %n day(s)</source>
        <translation>
            <numerusform>Not moved for %n day</numerusform>
            <numerusform>Not moved for %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) are due today</source>
        <translation>
            <numerusform>%n card is due today</numerusform>
            <numerusform>%n cards are due today</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) are overdue</source>
        <translation>
            <numerusform>%n card is overdue</numerusform>
            <numerusform>%n cards are overdue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) have not moved for days</source>
        <translation>
            <numerusform>%n card has not moved for days</numerusform>
            <numerusform>%n cards have not moved for days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) are due or overdue</source>
        <translation>
            <numerusform>%n card is due or overdue</numerusform>
            <numerusform>%n cards are due or overdue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) need your attention</source>
        <translation>
            <numerusform>%n card needs your attention</numerusform>
            <numerusform>%n cards need your attention</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatRule</name>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Every day</numerusform>
            <numerusform>Every %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n week(s)</source>
        <translation>
            <numerusform>Every week</numerusform>
            <numerusform>Every %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n week(s) on %1</source>
        <translation>
            <numerusform>Every week on %1</numerusform>
            <numerusform>Every %n weeks on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n month(s) on the last day</source>
        <translation>
            <numerusform>Every month on the last day</numerusform>
            <numerusform>Every %n months on the last day</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n month(s) on day %1</source>
        <translation>
            <numerusform>Every month on day %1</numerusform>
            <numerusform>Every %n months on day %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n month(s)</source>
        <translation>
            <numerusform>Every month</numerusform>
            <numerusform>Every %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n year(s) on the last day of %1</source>
        <translation>
            <numerusform>Every year on the last day of %1</numerusform>
            <numerusform>Every %n years on the last day of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n year(s) on %1</source>
        <translation>
            <numerusform>Every year on %1</numerusform>
            <numerusform>Every %n years on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n year(s)</source>
        <translation>
            <numerusform>Every year</numerusform>
            <numerusform>Every %n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving deletes %n task(s) that have been in the Bin longer than that.</source>
        <translation>
            <numerusform>Saving deletes %n task that has been in the Bin longer than that.</numerusform>
            <numerusform>Saving deletes %n tasks that have been in the Bin longer than that.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n card(s).</source>
        <translation>
            <numerusform>Wrote %n card.</numerusform>
            <numerusform>Wrote %n cards.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskManager</name>
    <message numerus="yes">
        <source>automatic archiving of %n card(s)</source>
        <translation>
            <numerusform>automatic archiving of %n card</numerusform>
            <numerusform>automatic archiving of %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>import of %n card(s) from %1</source>
        <translation>
            <numerusform>import of %n card from %1</numerusform>
            <numerusform>import of %n cards from %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message numerus="yes">
        <source>Reminders, %n stale task(s)</source>
        <translation>
            <numerusform>Reminders, %n stale task</numerusform>
            <numerusform>Reminders, %n stale tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bin, %n deleted task(s)</source>
        <translation>
            <numerusform>Bin, %n deleted task</numerusform>
            <numerusform>Bin, %n deleted tasks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoManager</name>
    <message numerus="yes">
        <source>%n task(s) came back beside another task file that took the name meanwhile, as a copy of its own: %1.</source>
        <translation>
            <numerusform>One task came back beside another task file that took its name meanwhile, as a copy of its own: %1.</numerusform>
            <numerusform>%n tasks came back beside other task files that took their names meanwhile, each as a copy of its own: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnreadableFilesDialog</name>
    <message numerus="yes">
        <source>%n task file(s) not on the board</source>
        <translation>
            <numerusform>%n task file not on the board</numerusform>
            <numerusform>%n task files not on the board</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeekCardsDialog</name>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorkspaceCheck</name>
    <message numerus="yes">
        <source>%1: all %n task file(s) can be read.</source>
        <translation>
            <numerusform>%1: the one task file can be read.</numerusform>
            <numerusform>%1: all %n task files can be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n task file(s) cannot be read, and %2 can:</source>
        <translation>
            <numerusform>%1: %n task file cannot be read, and %2 can:</numerusform>
            <numerusform>%1: %n task files cannot be read, and %2 can:</numerusform>
        </translation>
    </message>
</context>
</TS>
