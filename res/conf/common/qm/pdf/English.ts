<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <!-- Page size and page split dialogs. -->
    <message>
        <source>Adjust Page Size:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Unlock aspect ratio</translation>
    </message>
    <message>
        <source>Delete the spliting line</source>
        <translation>Delete the splitting line</translation>
    </message>
</context>
</TS>
