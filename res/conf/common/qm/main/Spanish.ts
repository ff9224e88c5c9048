<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>No se pudieron abrir estos archivos:</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>Pestañas abiertas</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>¿Desea cerrar todas las pestañas o solo la pestaña actual?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>Cerrar siempre todas las pestañas</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>Cerrar pestaña actual</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Cerrar todas las pestañas</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>¿Desea establecer %1 como visor de PDF predeterminado?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>El acceso directo ya existe.</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>¡El acceso directo se ha creado correctamente!</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>No se pudo crear el acceso directo.</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Es posible que el archivo se haya movido, dañado o eliminado.</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Formato de archivo no compatible.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>El archivo «%1» no existe. Puede que se haya movido o eliminado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>«%1» no es un archivo de este equipo. Solo se pueden abrir archivos locales.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>Dos pasos para establecer %1 como visor de PDF predeterminado</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Establecer como predeterminado</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>Haga clic en %1 abajo y %2 pasará a ser el programa que abre los archivos PDF.</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>Si los archivos PDF se siguen abriendo con otro programa, haga clic derecho en uno de ellos en el gestor de archivos, elija %1, seleccione %2 y haga clic en %3.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>Abrir recientes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Propiedades del documento</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Abrir en una ventana nueva</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Cerrar las demás pestañas</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Cerrar todas las pestañas</translation>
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
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>Crear acceso directo en el escritorio</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>Centro de soporte</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>No se pudo establecer %1 como visor de PDF predeterminado</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>El escritorio no aceptó el cambio. En el gestor de archivos, haga clic con el botón derecho en un archivo PDF, elija %1 y seleccione %2.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>No se pudo abrir el enlace</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>Restablecer formulario</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1 (documento nuevo)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan se cerró con cambios sin guardar en %1 documentos.</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan se cerró con cambios sin guardar en un documento.</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>Elegir uno a uno</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>¿Restaurar los cambios sin guardar de este documento?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>«%1» se movió o se eliminó después de cerrar Korvan. Sus cambios sin guardar se restauran como un documento nuevo: al guardarlo se preguntará dónde conservarlo.</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>No se pudieron restaurar los cambios sin guardar de «%1».</translation>
    </message>
</context>
</TS>
