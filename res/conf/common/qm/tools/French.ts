<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ToolBox</name>
    <message>
        <source>PDF Converter</source>
        <translation>Convertisseur PDF</translation>
    </message>
    <message>
        <source>The converter tools are not available in this version. Your file was not changed.</source>
        <translation>Les outils de conversion ne sont pas disponibles dans cette version. Votre fichier n&apos;a pas été modifié.</translation>
    </message>
</context>
</TS>
