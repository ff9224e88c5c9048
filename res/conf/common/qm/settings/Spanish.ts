<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>PDF en blanco</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Tamaño fijo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Desbloquear relación de aspecto</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>Vista de página predeterminada</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>Diseño de página predeterminado</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>Cursor predeterminado</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Ajustar al alto</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Una sola página</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Una página con desplazamiento</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Dos páginas</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Dos páginas con desplazamiento</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>Establecer %1 como lector de PDF predeterminado</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>Salir del programa al cerrar todas las ventanas</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>Restaurar la última vista al volver a abrir documentos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>PDF en blanco</translation>
    </message>
</context>
</TS>
