<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>PDF em branco</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Tamanho fixo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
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
        <source>Lock aspect ratio</source>
        <translation>Bloquear proporção</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Desbloquear proporção</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>Visualização de página padrão</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>Layout de página padrão</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>Cursor padrão</translation>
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
        <source>Single Page View</source>
        <translation>Página única</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Página única com rolagem</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Duas páginas</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Duas páginas com rolagem</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mão</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>Definir %1 como leitor de PDF padrão</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>Sair do programa quando todas as janelas forem fechadas</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>Restaurar a última visualização ao reabrir documentos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>Idioma de exibição</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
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
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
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
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>PDF em branco</translation>
    </message>
</context>
</TS>
