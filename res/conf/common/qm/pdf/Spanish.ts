<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>Este trabajo de impresión necesita unos %1 MB en %2, pero solo hay %3 MB libres. Libere espacio o imprima menos páginas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>No se pudo preparar el documento con sus cambios para imprimir. Guárdelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>Otro programa ha sobrescrito «%1» desde que se abrió aquí. ¿Desea reemplazar su versión por este documento?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Páginas impares</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Páginas pares</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>Introduzca el número o el intervalo de páginas, por ejemplo, 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Introduzca un número o un intervalo de páginas válido.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>Tamaño de página original</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>Ajustar página</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Tamaño fijo</translation>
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
        <source>Page Range</source>
        <translation>Intervalo de páginas</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Desbloquear relación de aspecto</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>Introduzca un ancho y un alto de 1 a %1 mm.</translation>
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
        <source>Split Page</source>
        <translation>Dividir página</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>Distribuir uniformemente las líneas de división horizontales</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>Distribuir uniformemente las líneas de división verticales</translation>
    </message>
    <message>
        <source>Delete the splitting line</source>
        <translation>Eliminar la línea de división</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Línea de división</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Añadir línea horizontal</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Añadir línea vertical</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>Conservar la página original después de dividir</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>Solo puede añadir hasta 10 líneas horizontales o verticales</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Propiedades del documento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>Productor de PDF</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>Versión de PDF</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Ir a la página</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Punteada</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>Ir a una vista de página</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Seleccionar página</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>Abrir una página web</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>Introduzca la URL</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Abrir un archivo</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>Desplácese para seleccionar la vista de página</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>Introduzca la contraseña para abrir</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>Nota adhesiva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Reemplazar imagen</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Añadir una nota</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>La lista de adjuntos no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>Añadir marcadores no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>Este documento no tiene marcadores.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>La lista de anotaciones no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>Organizar páginas no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>Seleccione una imagen o un bloque de texto en la edición de contenido para ver aquí sus propiedades. Su edición no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>Las miniaturas de página no están disponibles en esta versión.</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Buscar con Google</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Buscar con Baidu</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Añadir marcador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>Cambiar nombre del marcador</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>Eliminar marcador</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>Borrar todos los marcadores</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>No hay marcadores</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>Los marcadores del archivo se mostrarán aquí</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>Añadir submarcador</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>Establecer destino</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>Expandir todos los marcadores</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>Contraer todos los marcadores</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>¿Seguro que desea borrar todos los marcadores?</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>¿Seguro que desea establecer la posición actual como destino del marcador?</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Editar PDF</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>Visualización de página</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Vista de una página</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Desplazamiento de una página</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Vista de dos páginas</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Desplazamiento de dos páginas</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>Portada separada</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>Salir de la edición</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Administrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Editar enlace</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>Copiar dirección del enlace</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>No se pudo abrir: formato de archivo no compatible.</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>El tamaño del adjunto no puede superar %1.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>Abrir enlace:</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>Abrir archivo:</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>¿Desea guardar los cambios de &quot;%1&quot; antes de cerrar?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>Sus cambios se perderán si no los guarda</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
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
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>Los cambios se guardaron, pero el documento no se pudo volver a abrir. Cierre esta pestaña y abra el archivo de nuevo.</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>El archivo es de solo lectura o lo está usando otra aplicación. Guarde una copia nueva para conservar los cambios.</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>Guarde los cambios antes de imprimir.</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>Guarde primero los cambios: esta herramienta trabaja con el archivo guardado.</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>La impresión no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>El documento intenta abrir &quot;%1&quot;. ¿Permite esta acción?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>No abrir</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>Desde un documento solo se pueden abrir enlaces web y de correo.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>No se pudo abrir el enlace</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>La impresión no está disponible: no se pudo cargar su biblioteca.</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>El archivo que intenta abrir no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>&quot;%1&quot; es un programa o script y no se puede abrir desde un documento.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>El archivo &quot;%1&quot; que intenta abrir podría contener programas, macros o virus que podrían dañar su equipo. Ábralo solo si está seguro de que es seguro.</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Archivos de imagen (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>Contraer el panel izquierdo. Para expandirlo, mueva el ratón a la izquierda y haga clic en el botón de expansión.</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>Mostrar el panel izquierdo</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>Contraer el panel derecho. Para expandirlo, mueva el ratón a la derecha y haga clic en el botón de expansión.</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>Mostrar el panel derecho</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>Vista de página</translation>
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
        <source>Please enter the permission password</source>
        <translation>Introduzca la contraseña de permisos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>&quot;%1&quot; está protegido con contraseña</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>Líneas conectadas</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Proteger</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>Girar vista</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>Modo de lectura a pantalla completa</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>Pulse %1 para salir del modo de lectura a pantalla completa</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>Resaltar área</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Línea ondulada</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Máquina de escribir</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>Mostrar u ocultar todas las anotaciones del PDF</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>Minimizar barra de herramientas</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>Expandir el panel inferior</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>Girar vista a la derecha</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>Girar vista a la izquierda</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>Este es un PDF escaneado y no se puede buscar ni editar</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>El documento está protegido con contraseña; introduzca la contraseña de permisos para habilitar la edición.</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>Habilitar edición</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>Introduzca el número de página</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>Girar la página PDF 90 grados a la izquierda</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>Girar la página PDF 90 grados a la derecha</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>Quitar páginas del PDF</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>Insertar una página PDF en blanco en el documento actual</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>Dividir un archivo PDF en varios PDF o dividir una página PDF en varias partes.</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>Cambiar el tamaño de la página de su PDF</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>Invertir páginas</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>Invertir el orden de las páginas de su PDF</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>Combinar varios archivos PDF en un solo PDF en el orden que desee.</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Dividir PDF</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>Establecer una contraseña en su PDF para impedir el acceso no autorizado</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>Quitar la contraseña del PDF actual</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>Editar texto, imágenes y enlaces de su PDF</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>Insertar un cuadro de texto en su PDF actual</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>Insertar una imagen en su PDF actual</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>Añadir o eliminar todos los enlaces de su PDF</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>Reducir el tamaño de su documento PDF sin perder calidad.</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>Eliminar todos los enlaces</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Editar todo</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>Editar enlaces</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>Salir del modo de edición</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>A Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>A Excel</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>A PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>A imagen</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office a PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>Imagen a PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>¿Seguro que desea eliminar todos los enlaces de este archivo PDF?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>No tiene permiso para copiar texto</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>Cambiar nombre de archivo</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>El nombre del archivo no puede estar vacío</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>El nombre del archivo ya existe</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>No se pudo cambiar el nombre; el archivo puede estar abierto, ocupado o dañado</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>Introduzca la contraseña de "%1" para descifrarlo</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>¿No tiene la contraseña de permisos?</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>¿Seguro que desea quitar la contraseña de "%1"?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>Al pulsar %1 se creará una copia del archivo sin contraseña</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>Tengo la contraseña de permisos</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>No se permite imprimir</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>Permitido: impresión en baja resolución</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>Permitido: impresión en alta resolución</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>No se permiten cambios</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>Permitido: insertar, eliminar y girar páginas</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>Permitido: rellenar formularios y firmar</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>Permitido: anotar, rellenar formularios y firmar</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>No permitido: extraer páginas</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>Se permiten cambios</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Contraseña de apertura</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>Contraseña de permisos</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>Permisos de impresión</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>Permiso de cambios</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>Permitir copiar texto, imágenes y otros</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Cifrar PDF</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>La contraseña debe tener entre 1 y 127 caracteres</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>La contraseña de permisos debe ser distinta de la de apertura</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>El archivo puede estar abierto, ocupado o dañado</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>¡Se quitó la contraseña del archivo "%1"!</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>Guarde los cambios de este archivo antes del cifrado.</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>No se pudo cifrar</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>No se pudo descifrar</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>La copia necesita un nombre propio. Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>Guarde los cambios de este archivo antes del descifrado.</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Insertar página en blanco</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>Seleccione al menos 1 página para eliminar.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>¿Seguro que desea eliminar las páginas seleccionadas de este archivo?</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>Seleccione al menos 1 página para continuar.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>¿Seguro que desea invertir todas las páginas de este archivo?</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>¿Seguro que desea invertir las páginas seleccionadas de este archivo?</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>En este escritorio no se puede tomar el color de la pantalla.</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>Todas las páginas del intervalo</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Centrado automático</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Rotación automática</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>Solo reversos</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Encuadernación</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>Caras del folleto</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Folleto</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Ambas caras</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>Centímetros (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>Archivo PDF dañado o defectuoso. No se puede imprimir.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página actual</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Vista actual</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>Escala personalizada</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>Páginas pares del intervalo</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>Voltear por el borde largo</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>Voltear por el borde corto</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>Solo anversos</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>Horizontal (izquierda-derecha-arriba-abajo)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>Horizontal invertido (derecha-izquierda-arriba-abajo)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pulgadas (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>No se encontró ninguna impresora</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>Imprimiendo:</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>Páginas impares del intervalo</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>Orden de páginas</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>Tamaño y gestión de páginas</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>Páginas por hoja</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>Páginas que imprimir</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>Píxeles (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>Conecte una impresora o revise la configuración del sistema para seguir imprimiendo.</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>Imprimir anotaciones</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>Imprimir borde de página</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>Imprimir como imagen</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>Imprimir en escala de grises (B&amp;&amp;N)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>Imprimir en ambas caras del papel</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimir en un archivo PDF</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>Establecer márgenes</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>Reducir páginas demasiado grandes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>Vertical (arriba-abajo-izquierda-derecha)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>Vertical invertido (arriba-abajo-derecha-izquierda)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>El archivo no es un documento PDF.</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>El archivo está dañado y no se pudo reparar.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>No se pudo leer el archivo. Compruebe que todavía existe y que tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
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
        <source>JPG Image Files</source>
        <translation>Archivos de imagen JPG</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>Archivos de imagen PNG</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>Elija una carpeta en la que pueda escribir e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>A PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>La herramienta «%1» no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>Vuelva a escribir la contraseña</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>Las dos contraseñas no coinciden. Escriba la misma contraseña dos veces.</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>Se aplicó la protección con contraseña y se guardó el documento.</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>Se quitó la protección con contraseña y se guardó el documento.</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>Reducir miniaturas</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>Ampliar miniaturas</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>No hay anotaciones</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>Las anotaciones del archivo aparecerán aquí</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Añadir adjunto</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Abrir adjunto</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Guardar adjunto</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Eliminar adjunto</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>Borrar todos los adjuntos</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>No hay adjuntos</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>Los adjuntos del archivo aparecerán aquí</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>No se pudo guardar el adjunto en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>La lista de adjuntos ya contiene un archivo llamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>No se pudo adjuntar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>¿Seguro que desea borrar todos los adjuntos de este archivo?</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>Seleccione primero un objeto</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Superíndice</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subíndice</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>Empresarial estándar</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>Firme aquí</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar tamaño de fuente</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Reducir tamaño de fuente</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>Reducir sangría</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>Espaciado de párrafo</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>Escala de caracteres</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>Espaciado entre caracteres</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>El archivo resultó estar dañado después de modificarlo y, al volver a leerlo, se perdieron los cambios. No se ha guardado nada; el archivo del disco no ha cambiado. Cierre el documento sin guardar, ábralo de nuevo y vuelva a hacer los cambios.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>Otro programa ha sobrescrito &quot;%1&quot; desde que se abrió aquí, por lo que este documento ya no puede leerse de él. No se ha guardado nada; el archivo en el disco está tal como lo dejó el otro programa. Cierre el documento sin guardar y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>Otro programa ha reemplazado &quot;%1&quot; desde que se abrió aquí. ¿Desea reemplazarlo por este documento?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>Se perderá la versión del archivo del otro programa.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>No hay suficiente espacio libre en el disco para guardar el archivo. No se ha guardado nada y el archivo en el disco no ha cambiado. Libere espacio y vuelva a guardar, o guarde una copia en otro disco.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>&quot;%1&quot; está abierto en otra pestaña. Ciérrelo allí primero o elija otro nombre.</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>Este campo es de solo lectura</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Este texto se dibuja dentro de un objeto de formulario de la página y no se puede editar en su lugar</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>Retroceso al inicio de un bloque de texto no lo une al texto anterior</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>Suprimir al final de un bloque de texto no lo une al texto siguiente</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>No unido: ningún otro párrafo está junto a este en su columna</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>No unido: un espacio amplio, una línea u otro contenido separa este párrafo de su vecino en la columna</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>No unido: un listado de código y un párrafo de texto se mantienen separados</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>No unido: el otro párrafo se dibuja dentro de un objeto de formulario de la página y no se puede editar en su sitio</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>No unido: el otro párrafo va de derecha a izquierda y no se puede editar en su sitio</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>No unido: el párrafo unido se extendería sobre otro contenido de la página</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>El texto cubre ahora otro contenido de la página: acórtelo o deshaga el cambio</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>Este documento tiene campos que puede rellenar</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>Este documento tiene campos que puede rellenar. Sus scripts no se ejecutan: los valores que calcularían quedan como se guardaron.</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>Resaltar campos</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>Sombrear los campos que puede rellenar</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>Otro programa ha sobrescrito «%1», del que se lee este documento. Sus cambios ya no se pueden copiar para la recuperación; la última copia de recuperación, anterior, se conserva y se ofrecerá en el próximo inicio.</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>No se pudo escribir ninguna copia de recuperación de «%1» (puede que el disco esté lleno o que su carpeta no admita escritura). Hasta que se guarden los documentos, un fallo hará perder sus cambios sin guardar.</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>Ninguna fuente de este equipo puede escribir %1, por lo que se omitió. Instale una fuente que tenga estos caracteres y vuelva a escribirlos.</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>Este texto va de derecha a izquierda: no se puede editar en su sitio.</translation>
    </message>
</context>
</TS>
