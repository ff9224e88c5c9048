<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Es posible que el archivo se haya movido, dañado o eliminado.</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>El archivo está abierto</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>Cierre el documento antes de cambiarle el nombre.</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>Cambiar el nombre aún no está disponible</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>Esta versión no puede cambiar el nombre de archivos desde la lista de recientes.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>Herramientas populares</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>Estás en modo incógnito</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>No se guardará el historial de los archivos que veas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Editar PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>Edita texto, imágenes y enlaces de tu PDF sin esfuerzo</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Proceso por lotes</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>Convierte PDF por lotes a Word, Excel, PowerPoint, imágenes, etc.</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>Reduce el tamaño de tu PDF sin perder calidad.</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>Crea un PDF en blanco en un segundo</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Imprimir PDF</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>Imprime tu documento PDF de forma rápida y sencilla</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>Organizar PDF</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>Ordena, añade y elimina páginas PDF fácilmente, etc.</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Cifrar PDF</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>Protege tu PDF con contraseña contra accesos no autorizados</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anclar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desanclar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>Aquí aparecerán los archivos que hayas visto o editado recientemente</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>Modo incógnito</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>¿Seguro que quieres borrar todos los registros?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
</context>
</TS>
