<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>The plugin cannot be installed: its file %1 is missing. Build the program again (./run.sh builds it) or reinstall it.</source>
        <translation>Impossible d&apos;installer le plugin : son fichier %1 est manquant. Recompilez le programme (./run.sh le compile) ou réinstallez-le.</translation>
    </message>
    <message>
        <source>Failed to open the following files</source>
        <translation>Impossible d'ouvrir les fichiers suivants</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l'emplacement du fichier</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Drag &amp; drop files here or click to open</source>
        <translation>Glissez-déposez des fichiers ici ou cliquez pour ouvrir</translation>
    </message>
    <message>
        <source>Supports converting Word, Excel, and PowerPoint to PDF.</source>
        <translation>Prend en charge la conversion de Word, Excel et PowerPoint en PDF.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size (Before | After)</source>
        <translation>Taille (avant | après)</translation>
    </message>
    <message>
        <source>Page Range</source>
        <translation>Plage de pages</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Niveau de compression</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Less quality, high compression</source>
        <translation>Qualité moindre, forte compression</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Good quality, good compression</source>
        <translation>Bonne qualité, bonne compression</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>High quality, less compression</source>
        <translation>Haute qualité, compression moindre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>All Pages as One Image</source>
        <translation>Toutes les pages en une image</translation>
    </message>
    <message>
        <source>Each Page as An Image</source>
        <translation>Chaque page en une image</translation>
    </message>
    <message>
        <source>Compressed (72 DPI)</source>
        <translation>Compressée (72 PPP)</translation>
    </message>
    <message>
        <source>Standard (96 DPI)</source>
        <translation>Standard (96 PPP)</translation>
    </message>
    <message>
        <source>High (200 DPI)</source>
        <translation>Élevée (200 PPP)</translation>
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
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Same as source file</source>
        <translation>Comme le fichier source</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Converting, please wait...</source>
        <translation>Conversion en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Are you sure to clear the selected files?</source>
        <translation>Voulez-vous vraiment retirer les fichiers sélectionnés ?</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Échec de l'ouverture</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Le fichier a peut-être été déplacé, endommagé ou supprimé.</translation>
    </message>
    <message>
        <source>Please select at least a file.</source>
        <translation>Veuillez sélectionner au moins un fichier.</translation>
    </message>
    <message>
        <source>Please select at least 2 files to continue.</source>
        <translation>Veuillez sélectionner au moins 2 fichiers pour continuer.</translation>
    </message>
    <message>
        <source>Task in Progress</source>
        <translation>Tâche en cours</translation>
    </message>
    <message>
        <source>Your task isn't complete yet. Are you sure you want to cancel the process?</source>
        <translation>Votre tâche n'est pas encore terminée. Voulez-vous vraiment annuler l'opération ?</translation>
    </message>
    <message>
        <source>Cancel Process</source>
        <translation>Annuler l'opération</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Welcome to %1 Converter</source>
        <translation>Bienvenue dans le convertisseur %1</translation>
    </message>
    <message>
        <source>Batch process your PDFs for helping you work better and faster.</source>
        <translation>Traitez vos PDF par lots pour travailler mieux et plus vite.</translation>
    </message>
    <message>
        <source>Convert from PDF</source>
        <translation>Convertir depuis PDF</translation>
    </message>
    <message>
        <source>Convert to PDF</source>
        <translation>Convertir en PDF</translation>
    </message>
    <message>
        <source>PDF Tools</source>
        <translation>Outils PDF</translation>
    </message>
    <message>
        <source>PDF to Word</source>
        <translation>PDF en Word</translation>
    </message>
    <message>
        <source>PDF to Excel</source>
        <translation>PDF en Excel</translation>
    </message>
    <message>
        <source>PDF to Powerpoint</source>
        <translation>PDF en PowerPoint</translation>
    </message>
    <message>
        <source>PDF to Image</source>
        <translation>PDF en image</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office en PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>Image en PDF</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>Compresser un PDF</translation>
    </message>
    <message>
        <source>Merge PDF</source>
        <translation>Fusionner des PDF</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Diviser un PDF</translation>
    </message>
    <message>
        <source>%1 images added</source>
        <translation>%1 images ajoutées</translation>
    </message>
    <message>
        <source>Are you sure to clear all images?</source>
        <translation>Voulez-vous vraiment retirer toutes les images ?</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>Unlock aspect ration</source>
        <translation>Déverrouiller les proportions</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Each Image as A PDF</source>
        <translation>Chaque image en un PDF</translation>
    </message>
    <message>
        <source>All Images as One PDF</source>
        <translation>Toutes les images en un PDF</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Taille de page</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>A4 Portrait</source>
        <translation>A4 portrait</translation>
    </message>
    <message>
        <source>A4 Landscape</source>
        <translation>A4 paysage</translation>
    </message>
    <message>
        <source>The plugin is required for conversion. Please download and install it to ensure the converter works properly.</source>
        <translation>Le module est nécessaire à la conversion. Veuillez le télécharger et l'installer pour que le convertisseur fonctionne correctement.</translation>
    </message>
    <message>
        <source>Install Plugin</source>
        <translation>Installer le module</translation>
    </message>
    <message>
        <source>The new version of the conversion plugin is available. Please update it to ensure the converter works properly.</source>
        <translation>Une nouvelle version du module de conversion est disponible. Veuillez le mettre à jour pour que le convertisseur fonctionne correctement.</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>Mettre à jour le module</translation>
    </message>
    <message>
        <source>Downloading the plugin, please wait...</source>
        <translation>Téléchargement du module, veuillez patienter...</translation>
    </message>
    <message>
        <source>%1 Converter Plugin</source>
        <translation>Module de conversion %1</translation>
    </message>
    <message>
        <source>The downloaded plugin could not be verified or unpacked. Your installed plugin was left as it was. Please try again.</source>
        <translation>Le module téléchargé n'a pas pu être vérifié ou décompressé. Le module installé n'a pas été modifié. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed to download, network error, please check your network connection.</source>
        <translation>Échec du téléchargement, erreur réseau. Veuillez vérifier votre connexion réseau.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Split by Pages Per File</source>
        <translation>Diviser par pages par fichier</translation>
    </message>
    <message>
        <source>Split by Number of Files</source>
        <translation>Diviser par nombre de fichiers</translation>
    </message>
    <message>
        <source>pages per file</source>
        <translation>pages par fichier</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>eg. 1-2,3-6,21-110</source>
        <translation>ex. 1-2,3-6,21-110</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>En Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>En Excel</translation>
    </message>
    <message>
        <source>To PowerPoint</source>
        <translation>En PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>En image</translation>
    </message>
    <message>
        <source>Your tasks are still in progress. Please wait for them to complete or cancel them before closing the window.</source>
        <translation>Vos tâches sont encore en cours. Attendez qu'elles se terminent ou annulez-les avant de fermer la fenêtre.</translation>
    </message>
    <message>
        <source>Download Not Finished</source>
        <translation>Téléchargement non terminé</translation>
    </message>
    <message>
        <source>The plugin isn't fully downloaded yet. Are you sure to cancel it?</source>
        <translation>Le module n'est pas encore entièrement téléchargé. Voulez-vous vraiment annuler ?</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Annuler et fermer</translation>
    </message>
    <message>
        <source>Continue Download</source>
        <translation>Continuer le téléchargement</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Le nom du fichier ne peut pas être vide</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>First Added First</source>
        <translation>Premiers ajoutés en premier</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Plus anciens en premier</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>De A à Z</translation>
    </message>
    <message>
        <source>Smallest First</source>
        <translation>Plus petits en premier</translation>
    </message>
    <message>
        <source>Last Added First</source>
        <translation>Derniers ajoutés en premier</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Plus récents en premier</translation>
    </message>
    <message>
        <source>Z to A</source>
        <translation>De Z à A</translation>
    </message>
    <message>
        <source>Largest First</source>
        <translation>Plus grands en premier</translation>
    </message>
    <message>
        <source>No program on this system opened %1.</source>
        <translation>Aucun programme de ce système n’a ouvert %1.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Choose a folder for the converted files.</source>
        <translation>Choisissez un dossier pour les fichiers convertis.</translation>
    </message>
    <message>
        <source>No pages were given to split by.</source>
        <translation>Aucune page n'a été indiquée pour la division.</translation>
    </message>
    <message>
        <source>The converter could not be started.</source>
        <translation>Le convertisseur n'a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The converter stopped without saying why.</source>
        <translation>Le convertisseur s'est arrêté sans indiquer de raison.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to. Choose another folder.</source>
        <translation>Impossible d'écrire dans le dossier %1. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Le dossier %1 n'existe pas et ne peut pas être créé.</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>Ces fichiers n'ont pas été convertis :</translation>
    </message>
    <message>
        <source>This tool cannot convert this file.</source>
        <translation>Cet outil ne peut pas convertir ce fichier.</translation>
    </message>
</context>
</TS>
