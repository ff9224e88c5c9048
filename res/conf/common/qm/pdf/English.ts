<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Not Enough Disk Space</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>The document with its changes could not be prepared for printing. Save it and try again.</translation>
    </message>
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
        <source>Delete the splitting line</source>
        <translation>Delete the splitting line</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>Standard Business</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>Sign Here</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Increase Font Size</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Decrease Font Size</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Align Center</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justify</translation>
    </message>
</context>
</TS>
