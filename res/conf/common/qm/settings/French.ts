<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BlankOption</name>
    <message>
        <source>Blank PDF</source>
        <translation>PDF vierge</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Taille de page</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Taille fixe</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Déverrouiller les proportions</translation>
    </message>
</context>
<context>
    <name>DisplayOption</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Default Page View</source>
        <translation>Affichage de page par défaut</translation>
    </message>
    <message>
        <source>Default Page Layout</source>
        <translation>Disposition de page par défaut</translation>
    </message>
    <message>
        <source>Default Cursor</source>
        <translation>Curseur par défaut</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>Ajuster à la hauteur</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Page unique</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Page unique continue</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Deux pages</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Deux pages continues</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
</context>
<context>
    <name>GeneralOption</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Set %1 as default PDF reader</source>
        <translation>Définir %1 comme lecteur PDF par défaut</translation>
    </message>
    <message>
        <source>Quit program when all windows are closed</source>
        <translation>Quitter le programme quand toutes les fenêtres sont fermées</translation>
    </message>
    <message>
        <source>Restore last view settings when reopening documents</source>
        <translation>Restaurer le dernier affichage à la réouverture des documents</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Display Language</source>
        <translation>Langue d'affichage</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>SettingOption</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Blank PDF</source>
        <translation>PDF vierge</translation>
    </message>
</context>
</TS>
