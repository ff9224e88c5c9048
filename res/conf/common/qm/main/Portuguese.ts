<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>Não foi possível abrir estes arquivos:</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>Guias abertas</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>Deseja fechar todas as guias ou apenas a guia atual?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>Sempre fechar todas as guias</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>Fechar guia atual</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Fechar todas as guias</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>Deseja definir o %1 como seu visualizador de PDF padrão?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>O atalho já existe.</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>Atalho criado com sucesso!</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>Falha ao criar o atalho.</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>O arquivo pode ter sido movido, danificado ou excluído.</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Formato de arquivo não suportado.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Arquivos PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>O arquivo &quot;%1&quot; não existe. Ele pode ter sido movido ou excluído.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>&quot;%1&quot; não é um arquivo deste computador. Somente arquivos locais podem ser abertos.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>Dois passos para definir o %1 como visualizador de PDF padrão</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Definir como padrão</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>Clique em %1 abaixo e o %2 passará a ser o programa que abre arquivos PDF.</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>Se os arquivos PDF ainda abrirem em outro programa, clique com o botão direito em um deles no gerenciador de arquivos, escolha %1, selecione o %2 e clique em %3.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Abrir com</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>Abrir recentes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Propriedades do documento</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Abrir em nova janela</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fechar guia</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Fechar outras guias</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Fechar todas as guias</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>Criar atalho na área de trabalho</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>Central de suporte</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>Não foi possível definir o %1 como visualizador de PDF predefinido</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>O ambiente de trabalho não aceitou a alteração. No gestor de ficheiros, clique com o botão direito num ficheiro PDF, escolha %1 e selecione %2.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Não foi possível abrir a ligação</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>Redefinir formulário</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1 (novo documento)</translation>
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
        <translation>O Korvan foi fechado com alterações não salvas em %1 documentos.</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>O Korvan foi fechado com alterações não salvas em um documento.</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>Escolher um a um</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>Restaurar as alterações não salvas deste documento?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>&quot;%1&quot; foi movido ou excluído depois que o Korvan foi fechado. Suas alterações não salvas são restauradas como um novo documento: ao salvá-lo, será perguntado onde guardá-lo.</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>Não foi possível restaurar as alterações não salvas de &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
