<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to open the folder</source>
        <translation>Não foi possível abrir a pasta</translation>
    </message>
    <message>
        <source>The file is in %1</source>
        <translation>O ficheiro está em %1</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Central de mensagens</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>Opções de idioma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Not Interested</source>
        <translation>Não tenho interesse</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>* Enter your email address</source>
        <translation>* Introduza o seu endereço de e-mail</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Write down your comments, suggestions, and questions here...</source>
        <translation>Escreva aqui os seus comentários, sugestões e perguntas...</translation>
    </message>
    <message>
        <source>Attach Log Files</source>
        <translation>Anexar ficheiros de registo</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>A enviar</translation>
    </message>
    <message>
        <source>Submission successful!</source>
        <translation>Envio concluído!</translation>
    </message>
    <message>
        <source>We'll be in touch soon. %1</source>
        <translation>Entraremos em contacto em breve. %1</translation>
    </message>
    <message>
        <source>Submit another?</source>
        <translation>Enviar outro?</translation>
    </message>
    <message>
        <source>Submission failed!</source>
        <translation>Falha no envio!</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>tente novamente</translation>
    </message>
    <message>
        <source>Network error, %1 later</source>
        <translation>Erro de rede, %1 mais tarde</translation>
    </message>
    <message>
        <source>Something went wrong, please %1</source>
        <translation>Algo correu mal, %1</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build: it has no mail account configured.</source>
        <translation>Esta versão não pode enviar comentários: não tem nenhuma conta de e-mail configurada.</translation>
    </message>
    <message>
        <source>Please detail any issues you may have encountered. This will assist in accelerating the problem-solving process.</source>
        <translation>Descreva em pormenor os problemas que encontrou. Isso ajudará a resolvê-los mais depressa.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Nenhuma mensagem</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>Esta versão não pode enviar feedback.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Avaliar</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>Obrigado por usar o %1.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>A verificar atualizações, aguarde...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>Já está a utilizar a versão mais recente</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>Falha na verificação, verifique a sua ligação de rede</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>Nota: também pode visitar %1 para transferir a versão mais recente</translation>
    </message>
    <message>
        <source>here</source>
        <translation>esta página</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>A atualização falhou, tente novamente</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>Nenhum serviço de atualização está configurado nesta versão, por isso não é possível procurar atualizações aqui.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>A atualização foi transferida e verificada. A sua pasta está agora aberta: instale o pacote e depois reinicie o %1.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>Não é possível verificar esta atualização, por isso não foi transferida. Transfira-a a partir do site.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>A atualização transferida não corresponde ao pacote publicado e foi eliminada. Tente novamente.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>Falha ao carregar</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Marcar todas como lidas</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but its folder could not be opened. The package is in %1: install it, then start %2 again.</source>
        <translation>A atualização foi transferida e verificada, mas não foi possível abrir a sua pasta. O pacote está em %1: instale-o e depois reinicie o %2.</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch soon, but the log files could not be attached. %1</source>
        <translation>Entraremos em contacto em breve, mas não foi possível anexar os ficheiros de registo. %1</translation>
    </message>
    <message>
        <source>The download page could not be opened.</source>
        <translation>Não foi possível abrir a página de transferência.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Não foi possível abrir a ligação</translation>
    </message>
</context>
</TS>
