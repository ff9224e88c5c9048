<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>Este trabalho de impressão precisa de cerca de %1 MB em %2, mas só há %3 MB livres. Libere espaço ou imprima menos páginas e tente novamente.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>Não foi possível preparar o documento com as alterações para impressão. Salve-o e tente novamente.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>Outro programa sobrescreveu &quot;%1&quot; desde que foi aberto aqui. Deseja substituir a versão dele por este documento?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>Localizar...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Páginas ímpares</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Páginas pares</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>Digite o número ou o intervalo de páginas, por exemplo, 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Digite um número ou intervalo de páginas válido.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>Tamanho original da página</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>Ajustar página</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Tamanho fixo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Intervalo de páginas</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>Pré-visualização:</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Bloquear proporção</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Desbloquear proporção</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>Digite uma largura e uma altura de 1 a %1 mm.</translation>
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
        <translation>Distribuir uniformemente as linhas de divisão horizontais</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>Distribuir uniformemente as linhas de divisão verticais</translation>
    </message>
    <message>
        <source>Delete the splitting line</source>
        <translation>Excluir a linha de divisão</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Linha de divisão</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Adicionar linha horizontal</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Adicionar linha vertical</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>Manter a página original após a divisão</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>Você pode adicionar no máximo 10 linhas horizontais ou verticais</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Propriedades do documento</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>Produtor do PDF</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>Versão do PDF</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Ir para a página</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visível</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisível</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo da linha</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólida</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pontilhada</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>Ir para uma exibição de página</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Selecionar página</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>Abrir uma página da web</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>Digite a URL</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Abrir um arquivo</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Caminho do arquivo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>Role para selecionar a exibição da página</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>Digite a senha para abrir</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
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
        <translation>Nota adesiva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Adicionar uma nota</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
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
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>A lista de anexos não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>Adicionar marcadores não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>Este documento não tem marcadores.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>A lista de anotações não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>Organizar páginas não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>Selecione uma imagem ou um bloco de texto na edição de conteúdo para ver as propriedades aqui. A edição delas não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>As miniaturas das páginas não estão disponíveis nesta versão.</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Pesquisar com o Google</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Pesquisar com o Baidu</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Adicionar marcador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>Renomear marcador</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>Excluir marcador</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>Limpar todos os marcadores</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>Nenhum marcador</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>Os marcadores do arquivo serão listados aqui</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>Adicionar submarcador</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>Definir destino</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>Expandir todos os marcadores</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>Recolher todos os marcadores</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>Tem certeza de que deseja limpar todos os marcadores?</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>Tem certeza de que deseja definir a posição atual como destino do marcador?</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Editar PDF</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>Exibição de página</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Página única</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Rolagem de página única</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Duas páginas</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Rolagem de duas páginas</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>Capa separada</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Adicionar link</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>Sair da edição</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realçar</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gerenciar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Editar link</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>Copiar endereço do link</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Excluir imagem</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>Falha ao abrir: formato de arquivo sem suporte.</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>O tamanho do anexo não pode exceder %1.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>Abrir link:</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>Abrir arquivo:</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>Deseja salvar as alterações em &quot;%1&quot; antes de fechar?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>Suas alterações serão perdidas se você não salvá-las</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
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
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>As alterações foram salvas, mas o documento não pôde ser aberto novamente. Feche esta guia e abra o arquivo de novo.</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>O arquivo é somente leitura ou está em uso por outro aplicativo. Salve uma nova cópia para manter as alterações.</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>Salve suas alterações antes de imprimir.</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>Salve suas alterações primeiro: esta ferramenta trabalha com o arquivo salvo.</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>A impressão não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>O documento está tentando abrir &quot;%1&quot;. Deseja permitir esta ação?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>Não abrir</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>Somente links da web e de e-mail podem ser abertos a partir de um documento.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Não foi possível abrir a ligação</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>A impressão não está disponível: não foi possível carregar a sua biblioteca.</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>O arquivo que você está tentando abrir não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>&quot;%1&quot; é um programa ou script e não pode ser aberto a partir de um documento.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>O arquivo &quot;%1&quot; que você está tentando abrir pode conter programas, macros ou vírus que podem prejudicar seu computador. Abra-o somente se tiver certeza de que é seguro.</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Arquivos de imagem (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>Recolher o painel esquerdo. Para expandir, mova o mouse para a esquerda e clique no botão de expansão.</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>Exibir o painel esquerdo</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>Recolher o painel direito. Para expandir, mova o mouse para a direita e clique no botão de expansão.</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>Exibir o painel direito</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>Exibição de página</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Ajustar à altura</translation>
    </message>
    <message>
        <source>Please enter the permission password</source>
        <translation>Digite a senha de permissão</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>&quot;%1&quot; está protegido por senha</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>Linhas conectadas</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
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
        <translation>Girar exibição</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>Modo de leitura em tela cheia</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>Pressione %1 para sair do modo de leitura em tela cheia</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>Realçar área</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Linha ondulada</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Máquina de escrever</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anexo</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Carimbo</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>Mostrar ou ocultar todas as anotações do PDF</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mão</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>Minimizar barra de ferramentas</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>Expandir o painel inferior</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>Girar exibição para a direita</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>Girar exibição para a esquerda</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>Este é um PDF digitalizado e não pode ser pesquisado nem editado</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>O documento está protegido por senha. Digite a senha de permissão para habilitar a edição.</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>Habilitar edição</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>Digite o número da página</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>Girar a página PDF 90 graus para a esquerda</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>Girar a página PDF 90 graus para a direita</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>Remover páginas do PDF</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>Inserir uma página PDF em branco no documento atual</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>Dividir um arquivo PDF em vários PDFs ou dividir uma página PDF em várias partes.</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>Redimensionar a página do seu PDF</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>Inverter páginas</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>Inverter a ordem das páginas do seu PDF</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>Combinar vários arquivos PDF em um único PDF na ordem desejada.</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Dividir PDF</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>Definir uma senha no seu PDF para impedir acesso não autorizado</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descriptografar</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>Remover a senha do PDF atual</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>Editar texto, imagens e links do seu PDF</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>Inserir uma caixa de texto no PDF atual</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>Inserir uma imagem no PDF atual</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>Adicionar ou excluir todos os links do seu PDF</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compactar</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>Reduzir o tamanho do seu documento PDF sem perder qualidade.</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>Excluir todos os links</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Editar tudo</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>Editar links</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>Sair do modo de edição</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>Para Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>Para Excel</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>Para PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>Para imagem</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office para PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>Imagem para PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>Tem certeza de que deseja excluir todos os links deste arquivo PDF?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>Permissão negada para copiar texto</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>Renomear arquivo</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>O nome do arquivo não pode ficar vazio</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>O nome do arquivo já existe</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Falha ao renomear; o arquivo pode estar aberto, ocupado ou danificado</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>Digite a senha de "%1" para descriptografar</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>Não tem a senha de permissões?</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>Tem certeza de que deseja remover a senha de "%1"?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>Ao clicar em %1, será criada uma cópia do arquivo sem senha</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>Tenho a senha de permissões</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>Impressão não permitida</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>Permitido: impressão em baixa resolução</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>Permitido: impressão em alta resolução</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>Nenhuma alteração permitida</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>Permitido: inserir, excluir e girar páginas</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>Permitido: preencher formulários e assinar</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>Permitido: anotar, preencher formulários e assinar</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>Não permitido: extrair páginas</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>Alterações permitidas</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Senha de abertura</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>Senha de permissões</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>Permissões de impressão</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>Permissão de alterações</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>Permitir copiar texto, imagens e outros</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Criptografar PDF</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>A senha deve ter de 1 a 127 caracteres</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>A senha de permissões deve ser diferente da senha de abertura</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>O arquivo pode estar aberto, ocupado ou danificado</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>A senha do arquivo "%1" foi removida!</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>Salve as alterações deste arquivo antes da criptografia.</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>Falha ao criptografar</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>Falha ao descriptografar</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>A cópia precisa de um nome próprio. Escolha outro nome de arquivo.</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>Salve as alterações deste arquivo antes da descriptografia.</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Inserir página em branco</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>Selecione pelo menos 1 página para excluir.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>Tem certeza de que deseja excluir as páginas selecionadas deste arquivo?</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>Selecione pelo menos 1 página para continuar.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>Tem a certeza de que pretende inverter todas as páginas deste ficheiro?</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>Tem a certeza de que pretende inverter as páginas selecionadas deste ficheiro?</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Capturar uma cor da tela</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>Nesta área de trabalho não é possível capturar a cor da tela.</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>Todas as páginas do intervalo</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Centralizar automaticamente</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Girar automaticamente</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>Somente versos</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Encadernação</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>Faces do livreto</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Livreto</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Ambos os lados</translation>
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
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Cópias</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>Arquivo PDF corrompido ou com problemas. Não é possível imprimir.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Página atual</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Visualização atual</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>Escala personalizada</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>Páginas pares do intervalo</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>Virar na borda longa</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>Virar na borda curta</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>Somente frentes</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>Horizontal (esquerda-direita-cima-baixo)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>Horizontal invertido (direita-esquerda-cima-baixo)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Polegadas (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milímetros (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiplas</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>Nenhuma impressora encontrada</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>Imprimindo:</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>Páginas ímpares do intervalo</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>Ordem das páginas</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>Tamanho e manuseio das páginas</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>Páginas por folha</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>Páginas a imprimir</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>Conecte uma impressora ou verifique as configurações do sistema para continuar a imprimir.</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>Imprimir anotações</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>Imprimir borda da página</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>Imprimir como imagem</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>Imprimir em tons de cinza (P&amp;&amp;B)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>Imprimir nos dois lados do papel</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimir em arquivo PDF</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Erro de impressão</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>Definir margens</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>Reduzir páginas grandes demais</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>Vertical (cima-baixo-esquerda-direita)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>Vertical invertido (cima-baixo-direita-esquerda)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>O arquivo não é um documento PDF.</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>O arquivo está danificado e não pôde ser reparado.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>Não foi possível ler o arquivo. Verifique se ele ainda existe e se você tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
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
        <source>JPG Image Files</source>
        <translation>Arquivos de imagem JPG</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>Arquivos de imagem PNG</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Não foi possível salvar a imagem.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>Escolha uma pasta na qual você possa gravar e tente novamente.</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>Para PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>A ferramenta &quot;%1&quot; não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>Digite a senha novamente</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>As duas senhas não coincidem. Digite a mesma senha duas vezes.</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>A proteção por senha foi aplicada e o documento foi salvo.</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>A proteção por senha foi removida e o documento foi salvo.</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>Reduzir miniaturas</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>Ampliar miniaturas</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>Sem anotações</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>As anotações do arquivo serão listadas aqui</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Adicionar anexo</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Abrir anexo</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Salvar anexo</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Excluir anexo</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>Limpar todos os anexos</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Sem anexos</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>Os anexos do arquivo serão listados aqui</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>Não foi possível salvar o anexo em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>A lista de anexos já contém um arquivo chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>Não foi possível anexar o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>Tem certeza de que deseja limpar todos os anexos deste arquivo?</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>Selecione um objeto primeiro</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Sobrescrito</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subscrito</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>Comercial padrão</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>Assine aqui</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar tamanho da fonte</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Diminuir tamanho da fonte</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>Diminuir recuo</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>Aumentar recuo</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Espaçamento entre linhas</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>Espaçamento entre parágrafos</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>Escala de caracteres</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>Espaçamento entre caracteres</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>O ficheiro revelou-se danificado depois de ter sido alterado e, ao lê-lo de novo, as alterações perderam-se. Nada foi guardado; o ficheiro no disco não foi alterado. Feche o documento sem guardar, abra-o novamente e faça as alterações outra vez.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>Outro programa sobrescreveu &quot;%1&quot; desde que ele foi aberto aqui, por isso este documento não pode mais ser lido dele. Nada foi salvo; o arquivo no disco está como o outro programa o deixou. Feche o documento sem salvar e abra-o novamente.</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>Outro programa substituiu &quot;%1&quot; desde que ele foi aberto aqui. Deseja substituí-lo por este documento?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>A versão do arquivo do outro programa será perdida.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>Não há espaço livre suficiente no disco para salvar o arquivo. Nada foi salvo e o arquivo no disco não foi alterado. Libere espaço e salve novamente, ou salve uma cópia em outro disco.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>&quot;%1&quot; está aberto em outra guia. Feche-o lá primeiro ou escolha outro nome.</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>Este campo é somente leitura</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Este texto é desenhado dentro de um objeto de formulário da página e não pode ser editado no local</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>Backspace no início de um bloco de texto não o junta ao texto anterior</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>Delete no fim de um bloco de texto não o junta ao texto seguinte</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>Não unido: nenhum outro parágrafo está junto a este na sua coluna</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>Não unido: um espaço largo, uma linha ou outro conteúdo separa este parágrafo do seu vizinho na coluna</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>Não unido: uma listagem de código e um parágrafo de texto ficam separados</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Não unido: o outro parágrafo é desenhado dentro de um objeto de formulário da página e não pode ser editado no local</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>Não unido: o outro parágrafo corre da direita para a esquerda e não pode ser editado no local</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>Não unido: o parágrafo unido ficaria sobre outro conteúdo da página</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>O texto agora cobre outro conteúdo da página: encurte-o ou desfaça</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>Este documento tem campos que você pode preencher</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>Este documento tem campos que você pode preencher. Os scripts dele não são executados: os valores que calculariam ficam como foram salvos.</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>Destacar campos</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>Sombrear os campos que você pode preencher</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>Outro programa sobrescreveu &quot;%1&quot;, do qual este documento é lido. Suas alterações não podem mais ser copiadas para recuperação; a última cópia de recuperação, anterior, é mantida e oferecida na próxima inicialização.</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>Não foi possível gravar nenhuma cópia de recuperação de &quot;%1&quot; (o disco pode estar cheio ou a pasta sem permissão de gravação). Até que os documentos sejam salvos, uma falha faz perder as alterações não salvas.</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>Nenhuma fonte deste computador consegue escrever %1, por isso foi omitido. Instale uma fonte que tenha estes caracteres e digite-os novamente.</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>Este texto corre da direita para a esquerda: não pode ser editado no local.</translation>
    </message>
</context>
</TS>
