<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>No se puede instalar el complemento: falta su archivo %1. Vuelva a compilar el programa (./run.sh lo compila) o reinstálelo.</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>No se pudieron abrir los siguientes archivos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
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
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>Arrastre archivos aquí o haga clic para abrir</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Permite convertir Word, Excel y PowerPoint a PDF.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>Tamaño (antes | después)</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Intervalo de páginas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Nivel de compresión</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>Menor calidad, alta compresión</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>Buena calidad, buena compresión</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>Alta calidad, menor compresión</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>Todas las páginas en una imagen</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>Cada página como una imagen</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>Comprimida (72 PPP)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>Estándar (96 PPP)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>Alta (200 PPP)</translation>
    </message>
    <message>
        <source>HD (300 DPI)</source>
        <translation>HD (300 PPP)</translation>
    </message>
    <message>
        <source>Ultra HD (600 DPI)</source>
        <translation>Ultra HD (600 PPP)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>Igual que el archivo de origen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>Convirtiendo, espere...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>¿Seguro que desea quitar los archivos seleccionados?</translation>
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
        <source>Please select at least a file.</source>
        <translation>Seleccione al menos un archivo.</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>Seleccione al menos 2 archivos para continuar.</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>Tarea en curso</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>Su tarea aún no ha terminado. ¿Seguro que desea cancelar el proceso?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>Cancelar proceso</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>Bienvenido al conversor de %1</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>Procese sus PDF por lotes para trabajar mejor y más rápido.</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>Convertir desde PDF</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>Convertir a PDF</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>Herramientas PDF</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF a Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF a Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF a PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF a imagen</translation>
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
        <source>Compress PDF</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>Combinar PDF</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Dividir PDF</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>%1 imágenes añadidas</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>¿Seguro que desea quitar todas las imágenes?</translation>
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
        <source>Clear All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>Cada imagen como un PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>Todas las imágenes en un PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 vertical</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 horizontal</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>El complemento es necesario para la conversión. Descárguelo e instálelo para que el conversor funcione correctamente.</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Instalar complemento</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>Hay una nueva versión del complemento de conversión. Actualícelo para que el conversor funcione correctamente.</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>Actualizar complemento</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>Descargando el complemento, espere...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>Complemento de conversión de %1</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>No se pudo verificar o descomprimir el complemento descargado. El complemento instalado no se ha modificado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>Error en la descarga por un problema de red. Compruebe su conexión de red.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>Dividir por páginas por archivo</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>Dividir por número de archivos</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>páginas por archivo</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>p. ej. 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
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
        <source>To PowerPoint</source>
        <translation>A PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>A imagen</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>Sus tareas siguen en curso. Espere a que terminen o cancélelas antes de cerrar la ventana.</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>Descarga no finalizada</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>El complemento aún no se ha descargado por completo. ¿Seguro que desea cancelar?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Cancelar y cerrar</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>Continuar descarga</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>El nombre de archivo no puede estar vacío</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>Primero lo añadido antes</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Primero los más antiguos</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>De la A a la Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Primero los más pequeños</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>Primero lo añadido después</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Primero los más recientes</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>De la Z a la A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>Primero los más grandes</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>Ningún programa de este sistema abrió %1.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>Elija una carpeta para los archivos convertidos.</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>No se indicaron páginas para dividir.</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>No se pudo iniciar el convertidor.</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>El convertidor se detuvo sin indicar el motivo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>No se puede escribir en la carpeta %1. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>La carpeta %1 no existe y no se puede crear.</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>Estos archivos no se convirtieron:</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>Esta herramienta no puede convertir este archivo.</translation>
    </message>
</context>
</TS>
