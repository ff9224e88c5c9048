<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>No se pudo abrir la carpeta</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>El archivo está en %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Centro de mensajes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>Opciones de idioma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>No me interesa</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* Introduzca su dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>Escriba aquí sus comentarios, sugerencias y preguntas...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>Adjuntar archivos de registro</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>¡Envío correcto!</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>Nos pondremos en contacto pronto. %1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>¿Enviar otro?</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>¡Error en el envío!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>Error de red, %1 más tarde</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>Algo ha fallado, %1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>Esta versión no puede enviar comentarios: no tiene ninguna cuenta de correo configurada.</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>Describa con detalle los problemas que haya encontrado. Así podremos resolverlos más rápido.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>No hay mensajes</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>Esta versión no puede enviar comentarios.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Valorar</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>Gracias por usar %1.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>Buscando actualizaciones, espere...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>Ya está usando la versión más reciente</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>No se pudo comprobar, revise su conexión de red</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>Nota: también puede visitar %1 para descargar la versión más reciente</translation>
    </message>
    <message>
        <source>here</source>
        <translation>esta página</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>La actualización falló, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>Esta versión no tiene configurado ningún servicio de actualización, así que aquí no se pueden buscar actualizaciones.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>La actualización se descargó y se verificó. Su carpeta está abierta: instale el paquete y luego vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>Esta actualización no se puede verificar, por lo que no se descargó. Descárguela desde el sitio web.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>La actualización descargada no coincidía con el paquete publicado y se eliminó. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>La actualización se ha descargado y verificado, pero no se pudo abrir su carpeta. El paquete está en %1: instálelo y vuelva a iniciar %2.</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>Nos pondremos en contacto pronto, pero no se pudieron adjuntar los archivos de registro. %1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>No se pudo abrir la página de descarga.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>No se pudo abrir el enlace</translation>
    </message>
</context>
</TS>
