<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>Não é possível instalar o plug-in: o arquivo %1 está faltando. Compile o programa novamente (./run.sh o compila) ou reinstale-o.</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>Não foi possível abrir os seguintes ficheiros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir localização do ficheiro</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>Arraste ficheiros para aqui ou clique para abrir</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Suporta a conversão de Word, Excel e PowerPoint para PDF.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Remover seleção</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Última modificação</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>Tamanho (antes | depois)</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Nível de compressão</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>Menor qualidade, alta compressão</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>Boa qualidade, boa compressão</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>Alta qualidade, menor compressão</translation>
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
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>Todas as páginas numa imagem</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>Cada página como uma imagem</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>Comprimida (72 PPP)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>Padrão (96 PPP)</translation>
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
        <translation>Saída</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>Igual ao ficheiro de origem</translation>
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
        <translation>A converter, aguarde...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>Tem a certeza de que pretende remover os ficheiros selecionados?</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>O ficheiro pode ter sido movido, danificado ou eliminado.</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>Selecione pelo menos um ficheiro.</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>Selecione pelo menos 2 ficheiros para continuar.</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>Tarefa em curso</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>A sua tarefa ainda não terminou. Tem a certeza de que pretende cancelar o processo?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>Cancelar processo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>Bem-vindo ao conversor do %1</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>Processe os seus PDF em lote para trabalhar melhor e mais depressa.</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>Converter de PDF</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>Converter para PDF</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>Ferramentas PDF</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF para Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF para Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF para PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF para imagem</translation>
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
        <source>Compress PDF</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>Juntar PDF</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Dividir PDF</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>%1 imagens adicionadas</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>Tem a certeza de que pretende remover todas as imagens?</translation>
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
        <source>Clear All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>Cada imagem como um PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>Todas as imagens num PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamanho da página</translation>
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
        <translation>O plug-in é necessário para a conversão. Transfira-o e instale-o para que o conversor funcione corretamente.</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Instalar plug-in</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>Está disponível uma nova versão do plug-in de conversão. Atualize-o para que o conversor funcione corretamente.</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>Atualizar plug-in</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>A transferir o plug-in, aguarde...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>Plug-in de conversão do %1</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>Não foi possível verificar ou descompactar o plug-in transferido. O plug-in instalado ficou como estava. Tente novamente.</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>Falha na transferência, erro de rede. Verifique a sua ligação de rede.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>Dividir por páginas por ficheiro</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>Dividir por número de ficheiros</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>páginas por ficheiro</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ficheiros</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>ex. 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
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
        <source>To PowerPoint</source>
        <translation>Para PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>Para imagem</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>As suas tarefas ainda estão em curso. Aguarde que terminem ou cancele-as antes de fechar a janela.</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>Transferência não concluída</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>O plug-in ainda não foi totalmente transferido. Tem a certeza de que pretende cancelar?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Cancelar e fechar</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>Continuar transferência</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>O nome do ficheiro não pode estar vazio</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome de ficheiro inválido</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>Primeiro os adicionados primeiro</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Mais antigos primeiro</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>De A a Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Mais pequenos primeiro</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>Primeiro os últimos adicionados</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>De Z a A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>Maiores primeiro</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>Nenhum programa deste sistema abriu %1.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>Escolha uma pasta para os arquivos convertidos.</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>Nenhuma página foi indicada para dividir.</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>Não foi possível iniciar o conversor.</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>O conversor parou sem indicar o motivo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>Não é possível gravar na pasta %1. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>A pasta %1 não existe e não pode ser criada.</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>Estes arquivos não foram convertidos:</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>Esta ferramenta não pode converter este arquivo.</translation>
    </message>
</context>
</TS>
