<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>O arquivo pode ter sido movido, danificado ou excluído.</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>O arquivo está aberto</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>Feche o documento antes de renomeá-lo.</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>Renomear ainda não está disponível</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>Esta versão não pode renomear arquivos da lista de recentes.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>Ferramentas populares</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>Você está no modo anônimo</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>O histórico dos arquivos visualizados não será salvo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Criar PDF</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Editar PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>Edite textos, imagens e links do seu PDF sem esforço</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>Converta PDFs em lote para Word, Excel, PowerPoint, imagens etc.</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>Reduza o tamanho do seu PDF sem perder qualidade.</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>Crie um PDF em branco em um segundo</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Imprimir PDF</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>Imprima seu documento PDF de forma rápida e fácil</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>Organizar PDFs</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>Ordene, adicione, exclua páginas de PDF e muito mais</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Criptografar PDF</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>Proteja seu PDF com senha contra acesso não autorizado</translation>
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
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>Os arquivos visualizados ou editados recentemente aparecerão aqui</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>Modo anônimo</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Exibição em grade</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>Tem certeza de que deseja limpar todos os registros?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>NOVO</translation>
    </message>
</context>
</TS>
