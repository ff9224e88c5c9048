<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CFileListDelegate</name>
    <message>
        <source>Missing</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>CFileListView</name>
    <message>
        <source>Failed to Open</source>
        <translation>Échec de l'ouverture</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Le fichier a peut-être été déplacé, endommagé ou supprimé.</translation>
    </message>
    <message>
        <source>The file is open</source>
        <translation>Le fichier est ouvert</translation>
    </message>
    <message>
        <source>Close the document before renaming it.</source>
        <translation>Fermez le document avant de le renommer.</translation>
    </message>
    <message>
        <source>Rename is not available yet</source>
        <translation>Le renommage n'est pas encore disponible</translation>
    </message>
    <message>
        <source>This version cannot rename files from the recent list.</source>
        <translation>Cette version ne peut pas renommer les fichiers de la liste des récents.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Popular Tools</source>
        <translation>Outils populaires</translation>
    </message>
    <message>
        <source>You've gone Incognito</source>
        <translation>Vous êtes en navigation privée</translation>
    </message>
    <message>
        <source>The history of the files you have viewed will not be saved.</source>
        <translation>L'historique des fichiers consultés ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir un PDF</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Créer un PDF</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Modifier un PDF</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF effortlessly</source>
        <translation>Modifiez sans effort le texte, les images et les liens de votre PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Traitement par lot</translation>
    </message>
    <message>
        <source>Batch convert PDFs to Word, Excel, PowerPoint, images, etc.</source>
        <translation>Convertissez des PDF par lot en Word, Excel, PowerPoint, images, etc.</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <translation>Compresser un PDF</translation>
    </message>
    <message>
        <source>Reduce your PDF file size without losing quality.</source>
        <translation>Réduisez la taille de votre PDF sans perte de qualité.</translation>
    </message>
    <message>
        <source>Create a Blank Page PDF in a second</source>
        <translation>Créez un PDF vierge en une seconde</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Imprimer un PDF</translation>
    </message>
    <message>
        <source>Print your PDF document quickly and easily</source>
        <translation>Imprimez votre document PDF rapidement et facilement</translation>
    </message>
    <message>
        <source>Organize PDFs</source>
        <translation>Organiser des PDF</translation>
    </message>
    <message>
        <source>Simply sort, add, delete PDF pages and etc.</source>
        <translation>Triez, ajoutez, supprimez des pages PDF, etc. en toute simplicité</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Chiffrer un PDF</translation>
    </message>
    <message>
        <source>Password protect your PDF from unauthorized access</source>
        <translation>Protégez votre PDF par mot de passe contre les accès non autorisés</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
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
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>RecentPage</name>
    <message>
        <source>Recents</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Files you have recently viewed or worked with will be listed here</source>
        <translation>Les fichiers récemment consultés ou modifiés apparaîtront ici</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir un PDF</translation>
    </message>
    <message>
        <source>Incognito Mode</source>
        <translation>Navigation privée</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue liste</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>Vue grille</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Are you sure to clear all the records?</source>
        <translation>Voulez-vous vraiment effacer tout l'historique ?</translation>
    </message>
</context>
<context>
    <name>CToolItem</name>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
</context>
</TS>
