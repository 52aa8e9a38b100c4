<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BinDialog</name>
    <message numerus="yes">
        <source>%n deleted task(s)</source>
        <translation>
            <numerusform>%n deleted task</numerusform>
            <numerusform>%n deleted tasks</numerusform>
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
    <name>KanbanColumn</name>
    <message numerus="yes">
        <source>%1, %n task(s)</source>
        <translation>
            <numerusform>%1, %n task</numerusform>
            <numerusform>%1, %n tasks</numerusform>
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
</context>
<context>
    <name>TaskCard</name>
    <message numerus="yes">
        <source>The other %n cop(ies), %1, will be deleted from the tasks folder; &quot;%2&quot; is kept. This cannot be undone.</source>
        <extracomment>%1: the copies to delete, each a quoted title and its column; %2: the title of the one kept.</extracomment>
        <translation>
            <numerusform>The other copy, %1, will be deleted from the tasks folder; &quot;%2&quot; is kept. This cannot be undone.</numerusform>
            <numerusform>The other %n copies, %1, will be deleted from the tasks folder; &quot;%2&quot; is kept. This cannot be undone.</numerusform>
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
</TS>
