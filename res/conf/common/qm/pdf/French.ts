<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Not Enough Disk Space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>This print job needs about %1 MB in %2, but only %3 MB are free there. Free some space, or print fewer pages, and try again.</source>
        <translation>Cette impression nécessite environ %1 Mo dans %2, mais seuls %3 Mo y sont libres. Libérez de l&apos;espace ou imprimez moins de pages, puis réessayez.</translation>
    </message>
    <message>
        <source>The document with its changes could not be prepared for printing. Save it and try again.</source>
        <translation>Impossible de préparer le document avec ses modifications pour l&apos;impression. Enregistrez-le et réessayez.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here. Do you want to replace its version with this document?</source>
        <translation>Un autre programme a écrasé « %1 » depuis son ouverture ici. Voulez-vous remplacer sa version par ce document ?</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find what...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Pages impaires</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Pages paires</translation>
    </message>
    <message>
        <source>Enter the page number or page range, for example, 1,3,5,7-10</source>
        <translation>Saisissez le numéro ou la plage de pages, par exemple 1,3,5,7-10</translation>
    </message>
    <message>
        <source>Please enter a valid page number or page range.</source>
        <translation>Veuillez saisir un numéro ou une plage de pages valide.</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>Taille de la page</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Original Page Size</source>
        <translation>Taille de page d&apos;origine</translation>
    </message>
    <message>
        <source>Adjust Page</source>
        <translation>Ajuster la page</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Taille fixe</translation>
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
        <source>Page Range</source>
        <translation>Plage de pages</translation>
    </message>
    <message>
        <source>Adjust Page Size:</source>
        <translation>Aperçu :</translation>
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
        <source>Please enter a width and a height from 1 to %1 mm.</source>
        <translation>Veuillez saisir une largeur et une hauteur de 1 à %1 mm.</translation>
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
        <source>Split Page</source>
        <translation>Scinder la page</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly horizontally</source>
        <translation>Répartir uniformément les lignes de division horizontales</translation>
    </message>
    <message>
        <source>Distribute the splitting lines evenly vertically</source>
        <translation>Répartir uniformément les lignes de division verticales</translation>
    </message>
    <message>
        <source>Delete the splitting line</source>
        <translation>Supprimer la ligne de division</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Split Line</source>
        <translation>Ligne de division</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>Ajouter une ligne horizontale</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>Ajouter une ligne verticale</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Keep the original page after splitting</source>
        <translation>Conserver la page d&apos;origine après la division</translation>
    </message>
    <message>
        <source>You can only add up to 10 lines horizontal or vertical</source>
        <translation>Vous pouvez ajouter au maximum 10 lignes horizontales ou verticales</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Propriétés du document</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>PDF Producer</source>
        <translation>Producteur PDF</translation>
    </message>
    <message>
        <source>PDF Version</source>
        <translation>Version PDF</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Number of Pages</source>
        <translation>Nombre de pages</translation>
    </message>
    <message>
        <source>Go to Page</source>
        <translation>Aller à la page</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligner</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Go to a Page View</source>
        <translation>Aller à un affichage de page</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Sélectionner une page</translation>
    </message>
    <message>
        <source>Open a Web Page</source>
        <translation>Ouvrir une page web</translation>
    </message>
    <message>
        <source>Enter the URL</source>
        <translation>Saisissez l&apos;URL</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Scroll to select the page view</source>
        <translation>Faites défiler pour choisir l&apos;affichage de la page</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Please enter the password to open</source>
        <translation>Veuillez saisir le mot de passe pour ouvrir</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Sticky Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
    <message>
        <source>Save Image as</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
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
        <translation>Barrer</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>The attachment list is not available in this version.</source>
        <translation>La liste des pièces jointes n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Adding bookmarks is not available in this version.</source>
        <translation>L&apos;ajout de signets n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>This document has no bookmarks.</source>
        <translation>Ce document n&apos;a pas de signets.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>The annotation list is not available in this version.</source>
        <translation>La liste des annotations n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Organising pages is not available in this version.</source>
        <translation>L&apos;organisation des pages n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Select an image or a text block in content editing to see its properties here. Editing them is not available in this version.</source>
        <translation>Sélectionnez une image ou un bloc de texte en mode édition pour voir ses propriétés ici. Leur modification n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Page thumbnails are not available in this version.</source>
        <translation>Les miniatures des pages ne sont pas disponibles dans cette version.</translation>
    </message>
    <message>
        <source>Search with Google</source>
        <translation>Rechercher avec Google</translation>
    </message>
    <message>
        <source>Search with Baidu</source>
        <translation>Rechercher avec Baidu</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Ajouter un signet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rename Bookmark</source>
        <translation>Renommer le signet</translation>
    </message>
    <message>
        <source>Delete Bookmark</source>
        <translation>Supprimer le signet</translation>
    </message>
    <message>
        <source>Clear All Bookmarks</source>
        <translation>Effacer tous les signets</translation>
    </message>
    <message>
        <source>No bookmarks</source>
        <translation>Aucun signet</translation>
    </message>
    <message>
        <source>Bookmarks on the file will be listed here</source>
        <translation>Les signets du fichier seront listés ici</translation>
    </message>
    <message>
        <source>Add Sub-bookmark</source>
        <translation>Ajouter un sous-signet</translation>
    </message>
    <message>
        <source>Set Destination</source>
        <translation>Définir la destination</translation>
    </message>
    <message>
        <source>Expand All Bookmarks</source>
        <translation>Développer tous les signets</translation>
    </message>
    <message>
        <source>Collapse All Bookmarks</source>
        <translation>Réduire tous les signets</translation>
    </message>
    <message>
        <source>Are you sure to clear all bookmarks?</source>
        <translation>Voulez-vous vraiment effacer tous les signets ?</translation>
    </message>
    <message>
        <source>Are you sure to set the current position as the bookmark destination?</source>
        <translation>Voulez-vous vraiment définir la position actuelle comme destination du signet ?</translation>
    </message>
    <message>
        <source>Edit PDF</source>
        <translation>Modifier le PDF</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Page Display</source>
        <translation>Affichage des pages</translation>
    </message>
    <message>
        <source>Single Page View</source>
        <translation>Page unique</translation>
    </message>
    <message>
        <source>Single Page Scrolling</source>
        <translation>Page unique avec défilement</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Deux pages</translation>
    </message>
    <message>
        <source>Two Page Scrolling</source>
        <translation>Deux pages avec défilement</translation>
    </message>
    <message>
        <source>Separate Cover Page</source>
        <translation>Page de couverture séparée</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>Exit Editing</source>
        <translation>Quitter l&apos;édition</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Copy Link Address</source>
        <translation>Copier l&apos;adresse du lien</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
    <message>
        <source>Failed to open, unsupported file format.</source>
        <translation>Échec de l&apos;ouverture : format de fichier non pris en charge.</translation>
    </message>
    <message>
        <source>The size of the attachment cannot exceed %1.</source>
        <translation>La taille de la pièce jointe ne peut pas dépasser %1.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Open Link:</source>
        <translation>Ouvrir le lien :</translation>
    </message>
    <message>
        <source>Open File:</source>
        <translation>Ouvrir le fichier :</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot; before closing?</source>
        <translation>Voulez-vous enregistrer les modifications de « %1 » avant de fermer ?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The changes were saved, but the document could not be opened again. Close this tab and open the file again.</source>
        <translation>Les modifications ont été enregistrées, mais le document n&apos;a pas pu être rouvert. Fermez cet onglet et ouvrez à nouveau le fichier.</translation>
    </message>
    <message>
        <source>The file is read-only or in use by another application. Please save as a new copy to keep the changes.</source>
        <translation>Le fichier est en lecture seule ou utilisé par une autre application. Enregistrez une nouvelle copie pour conserver les modifications.</translation>
    </message>
    <message>
        <source>Please save your changes before printing.</source>
        <translation>Veuillez enregistrer vos modifications avant d&apos;imprimer.</translation>
    </message>
    <message>
        <source>Please save your changes first: this tool works on the saved file.</source>
        <translation>Veuillez d&apos;abord enregistrer vos modifications : cet outil travaille sur le fichier enregistré.</translation>
    </message>
    <message>
        <source>Printing is not available in this version.</source>
        <translation>L&apos;impression n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>The document is trying to open &quot;%1&quot;. Do you allow this action?</source>
        <translation>Le document essaie d&apos;ouvrir « %1 ». Autorisez-vous cette action ?</translation>
    </message>
    <message>
        <source>Don&apos;t Open</source>
        <translation>Ne pas ouvrir</translation>
    </message>
    <message>
        <source>Only web and mail links can be opened from a document.</source>
        <translation>Seuls les liens web et de messagerie peuvent être ouverts depuis un document.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Le lien n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>Printing is not available: its library could not be loaded.</source>
        <translation>L&apos;impression n&apos;est pas disponible : sa bibliothèque n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The file you are trying to open doesn&apos;t exist.</source>
        <translation>Le fichier que vous essayez d&apos;ouvrir n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program or script and cannot be opened from a document.</source>
        <translation>« %1 » est un programme ou un script et ne peut pas être ouvert depuis un document.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; you&apos;re trying to open might contain programs, marcos, or viruses that could potentially harm your computer. Open the file only if you are sure it&apos;s safe.</source>
        <translation>Le fichier « %1 » que vous essayez d&apos;ouvrir peut contenir des programmes, des macros ou des virus susceptibles d&apos;endommager votre ordinateur. N&apos;ouvrez le fichier que si vous êtes sûr qu&apos;il est sans danger.</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Fichiers image (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Collaspe the left panel. To expand, move the mouse to the left and click the expansion button.</source>
        <translation>Réduire le panneau de gauche. Pour le développer, déplacez la souris vers la gauche et cliquez sur le bouton d&apos;extension.</translation>
    </message>
    <message>
        <source>Display the left panel</source>
        <translation>Afficher le panneau de gauche</translation>
    </message>
    <message>
        <source>Collaspe the right panel. To expand, move the mouse to the right and click the expansion button.</source>
        <translation>Réduire le panneau de droite. Pour le développer, déplacez la souris vers la droite et cliquez sur le bouton d&apos;extension.</translation>
    </message>
    <message>
        <source>Display the right panel</source>
        <translation>Afficher le panneau de droite</translation>
    </message>
    <message>
        <source>Page View</source>
        <translation>Affichage de la page</translation>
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
        <source>Please enter the permission password</source>
        <translation>Veuillez saisir le mot de passe des autorisations</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by password</source>
        <translation>« %1 » est protégé par un mot de passe</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Connected Lines</source>
        <translation>Lignes connectées</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Protéger</translation>
    </message>
    <message>
        <source>Rotate View</source>
        <translation>Faire pivoter l&apos;affichage</translation>
    </message>
    <message>
        <source>Full-screen Read Mode</source>
        <translation>Mode lecture plein écran</translation>
    </message>
    <message>
        <source>Press %1 to exit Full-screen Read Mode</source>
        <translation>Appuyez sur %1 pour quitter le mode lecture plein écran</translation>
    </message>
    <message>
        <source>Area Highlight</source>
        <translation>Surligner une zone</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Ligne ondulée</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>Machine à écrire</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Show or hide all annotations in the PDF</source>
        <translation>Afficher ou masquer toutes les annotations du PDF</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Minimize Toolbar</source>
        <translation>Réduire la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Expand the bottom panel</source>
        <translation>Développer le panneau inférieur</translation>
    </message>
    <message>
        <source>Rotate View Right</source>
        <translation>Faire pivoter l&apos;affichage à droite</translation>
    </message>
    <message>
        <source>Rotate View Left</source>
        <translation>Faire pivoter l&apos;affichage à gauche</translation>
    </message>
    <message>
        <source>This is a scanned PDF and cannot be searched or edited</source>
        <translation>Ce PDF est numérisé et ne peut pas être recherché ni modifié</translation>
    </message>
    <message>
        <source>The document is protected by password, enter the permission password to enable editing.</source>
        <translation>Le document est protégé par un mot de passe. Saisissez le mot de passe des autorisations pour activer la modification.</translation>
    </message>
    <message>
        <source>Enable Editing</source>
        <translation>Activer la modification</translation>
    </message>
    <message>
        <source>Enter page number</source>
        <translation>Saisissez le numéro de page</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the left</source>
        <translation>Faire pivoter la page PDF de 90 degrés vers la gauche</translation>
    </message>
    <message>
        <source>Rotate the PDF page 90 degrees to the right</source>
        <translation>Faire pivoter la page PDF de 90 degrés vers la droite</translation>
    </message>
    <message>
        <source>Remove pages from the PDF</source>
        <translation>Supprimer des pages du PDF</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Insert a blank PDF page into the current document</source>
        <translation>Insérer une page PDF vierge dans le document actuel</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
    <message>
        <source>Split a PDF file into multiple PDFs or divide a PDF page into several parts.</source>
        <translation>Scinder un fichier PDF en plusieurs PDF ou diviser une page PDF en plusieurs parties.</translation>
    </message>
    <message>
        <source>Resize the page of your PDF</source>
        <translation>Redimensionner la page de votre PDF</translation>
    </message>
    <message>
        <source>Reverse Pages</source>
        <translation>Inverser les pages</translation>
    </message>
    <message>
        <source>Reverse the order of the pages in your PDF</source>
        <translation>Inverser l&apos;ordre des pages de votre PDF</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Combine multiple PDF files into a single PDF in your desired order.</source>
        <translation>Combiner plusieurs fichiers PDF en un seul PDF dans l&apos;ordre souhaité.</translation>
    </message>
    <message>
        <source>Split PDF</source>
        <translation>Scinder le PDF</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Set a password on your PDF to prevent unauthorized access</source>
        <translation>Définir un mot de passe sur votre PDF pour empêcher tout accès non autorisé</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>Remove the password from the current PDF</source>
        <translation>Supprimer le mot de passe du PDF actuel</translation>
    </message>
    <message>
        <source>Edit text, images and links in your PDF</source>
        <translation>Modifier le texte, les images et les liens de votre PDF</translation>
    </message>
    <message>
        <source>Insert a text box into your current PDF</source>
        <translation>Insérer une zone de texte dans votre PDF actuel</translation>
    </message>
    <message>
        <source>Insert an image into your current PDF</source>
        <translation>Insérer une image dans votre PDF actuel</translation>
    </message>
    <message>
        <source>Add or delete all links in your PDF</source>
        <translation>Ajouter ou supprimer tous les liens de votre PDF</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Reduce the size of your PDF document without losing quality.</source>
        <translation>Réduire la taille de votre document PDF sans perte de qualité.</translation>
    </message>
    <message>
        <source>Delete All Links</source>
        <translation>Supprimer tous les liens</translation>
    </message>
    <message>
        <source>Edit All</source>
        <translation>Tout modifier</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Edit Links</source>
        <translation>Modifier les liens</translation>
    </message>
    <message>
        <source>Exit Editing Mode</source>
        <translation>Quitter le mode édition</translation>
    </message>
    <message>
        <source>To Word</source>
        <translation>Vers Word</translation>
    </message>
    <message>
        <source>To Excel</source>
        <translation>Vers Excel</translation>
    </message>
    <message>
        <source>To Powerpoint</source>
        <translation>Vers PowerPoint</translation>
    </message>
    <message>
        <source>To Image</source>
        <translation>Vers image</translation>
    </message>
    <message>
        <source>Office to PDF</source>
        <translation>Office vers PDF</translation>
    </message>
    <message>
        <source>Image to PDF</source>
        <translation>Image vers PDF</translation>
    </message>
    <message>
        <source>Batch Process</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Are you sure to delete all links in this PDF file?</source>
        <translation>Voulez-vous vraiment supprimer tous les liens de ce fichier PDF ?</translation>
    </message>
    <message>
        <source>Permission denied for text copy</source>
        <translation>Copie de texte non autorisée</translation>
    </message>
    <!-- Rename, encrypt and remove-password dialogs and commands. -->
    <message>
        <source>Rename File</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Le nom du fichier ne peut pas être vide</translation>
    </message>
    <message>
        <source>The file name already exists</source>
        <translation>Ce nom de fichier existe déjà</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Échec du renommage, le fichier est peut-être ouvert, occupé ou endommagé</translation>
    </message>
    <message>
        <source>Please enter the password of "%1" to decrypt</source>
        <translation>Veuillez saisir le mot de passe de « %1 » pour le déchiffrer</translation>
    </message>
    <message>
        <source>Don't have the permission password?</source>
        <translation>Vous n'avez pas le mot de passe d'autorisation ?</translation>
    </message>
    <message>
        <source>Are you sure to remove the password of "%1"?</source>
        <translation>Voulez-vous vraiment supprimer le mot de passe de « %1 » ?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>After clicking the %1 button, a copy file will be create to remove the password</source>
        <translation>Après un clic sur %1, une copie du fichier sans mot de passe sera créée</translation>
    </message>
    <message>
        <source>I have the permission password</source>
        <translation>J'ai le mot de passe d'autorisation</translation>
    </message>
    <message>
        <source>Printing is not allowed</source>
        <translation>L'impression n'est pas autorisée</translation>
    </message>
    <message>
        <source>Allowed: Low-resolution printing</source>
        <translation>Autorisé : impression en basse résolution</translation>
    </message>
    <message>
        <source>Allowed: High-resolution printing</source>
        <translation>Autorisé : impression en haute résolution</translation>
    </message>
    <message>
        <source>No changes allowed</source>
        <translation>Aucune modification autorisée</translation>
    </message>
    <message>
        <source>Allowed: Insert, delete and rotate pages</source>
        <translation>Autorisé : insérer, supprimer et faire pivoter des pages</translation>
    </message>
    <message>
        <source>Allowed: Fill forms and sign signatures</source>
        <translation>Autorisé : remplir des formulaires et signer</translation>
    </message>
    <message>
        <source>Allowed: Annotate, fill forms, and sign signatures</source>
        <translation>Autorisé : annoter, remplir des formulaires et signer</translation>
    </message>
    <message>
        <source>Not Allowed: Extract pages</source>
        <translation>Non autorisé : extraire des pages</translation>
    </message>
    <message>
        <source>Changes are allowed</source>
        <translation>Modifications autorisées</translation>
    </message>
    <message>
        <source>Open Password</source>
        <translation>Mot de passe d'ouverture</translation>
    </message>
    <message>
        <source>Permission Password</source>
        <translation>Mot de passe d'autorisation</translation>
    </message>
    <message>
        <source>Print Permissions</source>
        <translation>Autorisations d'impression</translation>
    </message>
    <message>
        <source>Changes Permission</source>
        <translation>Autorisation de modification</translation>
    </message>
    <message>
        <source>Allow copying text, images, and others</source>
        <translation>Autoriser la copie de texte, d'images et autres</translation>
    </message>
    <message>
        <source>Encrypt PDF</source>
        <translation>Chiffrer le PDF</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Veuillez saisir votre mot de passe</translation>
    </message>
    <message>
        <source>The password must be 1-127 characters long</source>
        <translation>Le mot de passe doit contenir de 1 à 127 caractères</translation>
    </message>
    <message>
        <source>The permission password must differ from the open password</source>
        <translation>Le mot de passe d'autorisation doit différer du mot de passe d'ouverture</translation>
    </message>
    <message>
        <source>The file may be open, occupied, or damaged</source>
        <translation>Le fichier est peut-être ouvert, occupé ou endommagé</translation>
    </message>
    <message>
        <source>The password of the file "%1" was removed!</source>
        <translation>Le mot de passe du fichier « %1 » a été supprimé !</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the encryption.</source>
        <translation>Veuillez enregistrer vos modifications de ce fichier avant le chiffrement.</translation>
    </message>
    <message>
        <source>Failed to Encrypt</source>
        <translation>Échec du chiffrement</translation>
    </message>
    <message>
        <source>Failed to Decrypt</source>
        <translation>Échec du déchiffrement</translation>
    </message>
    <message>
        <source>The copy needs a name of its own. Choose another file name.</source>
        <translation>La copie doit avoir son propre nom. Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Please save your changes on this file first before the decryption.</source>
        <translation>Veuillez enregistrer vos modifications de ce fichier avant le déchiffrement.</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>Insérer une page vierge</translation>
    </message>
    <message>
        <source>Please select at least 1 page to delete.</source>
        <translation>Veuillez sélectionner au moins 1 page à supprimer.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected pages from this file?</source>
        <translation>Voulez-vous vraiment supprimer les pages sélectionnées de ce fichier ?</translation>
    </message>
    <message>
        <source>Please select at least 1 page to continue.</source>
        <translation>Veuillez sélectionner au moins 1 page pour continuer.</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Are you sure to reverse all pages of this file?</source>
        <translation>Voulez-vous vraiment inverser toutes les pages de ce fichier ?</translation>
    </message>
    <message>
        <source>Are you sure to reverse the selected pages of this file?</source>
        <translation>Voulez-vous vraiment inverser les pages sélectionnées de ce fichier ?</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Prélever une couleur à l'écran</translation>
    </message>
    <message>
        <source>The colour cannot be picked from the screen on this desktop.</source>
        <translation>Sur ce bureau, la couleur ne peut pas être prélevée à l&apos;écran.</translation>
    </message>
    <message>
        <source>All Pages in Range</source>
        <translation>Toutes les pages de la plage</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Centrage automatique</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>Back Sides Only</source>
        <translation>Versos uniquement</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Reliure</translation>
    </message>
    <message>
        <source>Booklet Subset</source>
        <translation>Faces de la brochure</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Brochure</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Recto verso</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Centimeters (cm)</source>
        <translation>Centimètres (cm)</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Corrupt or problematic PDF file. Unable to print.</source>
        <translation>Fichier PDF endommagé ou défectueux. Impossible d'imprimer.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Page actuelle</translation>
    </message>
    <message>
        <source>Current View</source>
        <translation>Vue actuelle</translation>
    </message>
    <message>
        <source>Custom Scale</source>
        <translation>Échelle personnalisée</translation>
    </message>
    <message>
        <source>Even Pages in Range</source>
        <translation>Pages paires de la plage</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Flip on Long Edge</source>
        <translation>Retourner sur le bord long</translation>
    </message>
    <message>
        <source>Flip on Short Edge</source>
        <translation>Retourner sur le bord court</translation>
    </message>
    <message>
        <source>Front Sides Only</source>
        <translation>Rectos uniquement</translation>
    </message>
    <message>
        <source>Horizontal (Left-Right-Top-Bottom)</source>
        <translation>Horizontal (gauche-droite-haut-bas)</translation>
    </message>
    <message>
        <source>Horizontal Reversed (Right-Left-Top-Bottom)</source>
        <translation>Horizontal inversé (droite-gauche-haut-bas)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pouces (in)</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimètres (mm)</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>No Printer Found</source>
        <translation>Aucune imprimante trouvée</translation>
    </message>
    <message>
        <source>Now printing:</source>
        <translation>Impression en cours :</translation>
    </message>
    <message>
        <source>Odd Pages in Range</source>
        <translation>Pages impaires de la plage</translation>
    </message>
    <message>
        <source>Page Order</source>
        <translation>Ordre des pages</translation>
    </message>
    <message>
        <source>Page Sizing &amp; Handling</source>
        <translation>Taille et gestion des pages</translation>
    </message>
    <message>
        <source>Pages Per Sheet</source>
        <translation>Pages par feuille</translation>
    </message>
    <message>
        <source>Pages to Print</source>
        <translation>Pages à imprimer</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Pixels (px)</source>
        <translation>Pixels (px)</translation>
    </message>
    <message>
        <source>Please connect a printer or check your system settings to continue printing.</source>
        <translation>Veuillez connecter une imprimante ou vérifier les paramètres de votre système pour continuer l'impression.</translation>
    </message>
    <message>
        <source>Print Annotations</source>
        <translation>Imprimer les annotations</translation>
    </message>
    <message>
        <source>Print Page Border</source>
        <translation>Imprimer la bordure des pages</translation>
    </message>
    <message>
        <source>Print as Image</source>
        <translation>Imprimer comme image</translation>
    </message>
    <message>
        <source>Print in Grayscale(B&amp;&amp;W)</source>
        <translation>Imprimer en niveaux de gris (N&amp;&amp;B)</translation>
    </message>
    <message>
        <source>Print on Both Sides of Paper</source>
        <translation>Imprimer recto verso</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Erreur d'impression</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Set Margins</source>
        <translation>Définir les marges</translation>
    </message>
    <message>
        <source>Shrink Oversized Pages</source>
        <translation>Réduire les pages trop grandes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Vertical (Top-Bottom-Left-Right)</source>
        <translation>Vertical (haut-bas-gauche-droite)</translation>
    </message>
    <message>
        <source>Vertical Reversed (Top-Bottom-Right-Left)</source>
        <translation>Vertical inversé (haut-bas-droite-gauche)</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>Le fichier n&apos;est pas un document PDF.</translation>
    </message>
    <message>
        <source>The file is damaged and could not be repaired.</source>
        <translation>Le fichier est endommagé et n&apos;a pas pu être réparé.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that it still exists and that you may read it.</source>
        <translation>Impossible de lire le fichier. Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>JPG Image Files</source>
        <translation>Fichiers image JPG</translation>
    </message>
    <message>
        <source>PNG Image Files</source>
        <translation>Fichiers image PNG</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Enregistrer l&apos;image sous</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image.</translation>
    </message>
    <message>
        <source>Choose a folder you may write to and try again.</source>
        <translation>Choisissez un dossier dans lequel vous pouvez écrire et réessayez.</translation>
    </message>
    <message>
        <source>To PPT</source>
        <translation>Vers PPT</translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; is not available in this version.</source>
        <translation>L&apos;outil « %1 » n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Enter the password again</source>
        <translation>Saisissez à nouveau le mot de passe</translation>
    </message>
    <message>
        <source>The two passwords do not match. Type the same password twice.</source>
        <translation>Les deux mots de passe ne correspondent pas. Saisissez deux fois le même mot de passe.</translation>
    </message>
    <message>
        <source>The password protection was applied and the document saved.</source>
        <translation>La protection par mot de passe a été appliquée et le document enregistré.</translation>
    </message>
    <message>
        <source>The password protection was removed and the document saved.</source>
        <translation>La protection par mot de passe a été supprimée et le document enregistré.</translation>
    </message>
    <message>
        <source>Zoom Out Thumbnails</source>
        <translation>Réduire les miniatures</translation>
    </message>
    <message>
        <source>Zoom In Thumbnails</source>
        <translation>Agrandir les miniatures</translation>
    </message>
    <message>
        <source>No annotations</source>
        <translation>Aucune annotation</translation>
    </message>
    <message>
        <source>Annotations on the file will be listed here</source>
        <translation>Les annotations du fichier seront répertoriées ici</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Open Attachment</source>
        <translation>Ouvrir la pièce jointe</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Enregistrer la pièce jointe</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <source>Clear All Attachments</source>
        <translation>Supprimer toutes les pièces jointes</translation>
    </message>
    <message>
        <source>No attachments</source>
        <translation>Aucune pièce jointe</translation>
    </message>
    <message>
        <source>The attachments on the file will be listed here</source>
        <translation>Les pièces jointes du fichier seront répertoriées ici</translation>
    </message>
    <message>
        <source>The attachment could not be saved to &quot;%1&quot;.</source>
        <translation>Impossible d'enregistrer la pièce jointe dans « %1 ».</translation>
    </message>
    <message>
        <source>The attachment list already contains a file named &quot;%1&quot;.</source>
        <translation>La liste des pièces jointes contient déjà un fichier nommé « %1 ».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be attached.</source>
        <translation>Impossible de joindre le fichier « %1 ».</translation>
    </message>
    <message>
        <source>Are you sure to clear all attachments on this file?</source>
        <translation>Voulez-vous vraiment supprimer toutes les pièces jointes de ce fichier ?</translation>
    </message>
    <message>
        <source>Please select an object first</source>
        <translation>Veuillez d'abord sélectionner un objet</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Standard Business</source>
        <translation>Commerce standard</translation>
    </message>
    <message>
        <source>Sign Here</source>
        <translation>Signer ici</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Augmenter la taille de police</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Diminuer la taille de police</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Decrease Indent</source>
        <translation>Diminuer le retrait</translation>
    </message>
    <message>
        <source>Increase Indent</source>
        <translation>Augmenter le retrait</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Paragraph Spacing</source>
        <translation>Espacement des paragraphes</translation>
    </message>
    <message>
        <source>Character Scale</source>
        <translation>Échelle des caractères</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>Espacement des caractères</translation>
    </message>
    <message>
        <source>The file turned out to be damaged after it was changed, and reading it again lost the changes. Nothing was saved; the file on disk is unchanged. Close the document without saving, open it again and make the changes once more.</source>
        <translation>Le fichier s’est révélé endommagé après sa modification, et sa relecture a fait perdre les modifications. Rien n’a été enregistré ; le fichier sur le disque est inchangé. Fermez le document sans l’enregistrer, rouvrez-le et refaites les modifications.</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot; since it was opened here, so this document can no longer be read from it. Nothing was saved; the file on disk is as the other program left it. Close the document without saving and open it again.</source>
        <translation>Un autre programme a écrasé « %1 » depuis son ouverture ici : ce document ne peut donc plus être lu depuis ce fichier. Rien n'a été enregistré ; le fichier sur le disque est tel que l'autre programme l'a laissé. Fermez le document sans enregistrer, puis rouvrez-le.</translation>
    </message>
    <message>
        <source>Another program has replaced &quot;%1&quot; since it was opened here. Do you want to replace it with this document?</source>
        <translation>Un autre programme a remplacé « %1 » depuis son ouverture ici. Voulez-vous le remplacer par ce document ?</translation>
    </message>
    <message>
        <source>The other program's version of the file will be lost.</source>
        <translation>La version du fichier de l'autre programme sera perdue.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk to save the file. Nothing was saved, and the file on disk is unchanged. Free some space and save again, or save a copy on another disk.</source>
        <translation>L'espace libre sur le disque est insuffisant pour enregistrer le fichier. Rien n'a été enregistré et le fichier sur le disque est inchangé. Libérez de l'espace et enregistrez de nouveau, ou enregistrez une copie sur un autre disque.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close it there first, or choose another name.</source>
        <translation>« %1 » est ouvert dans un autre onglet. Fermez-le d'abord dans cet onglet ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>This field is read-only</source>
        <translation>Ce champ est en lecture seule</translation>
    </message>
    <message>
        <source>This text is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Ce texte est dessiné dans un objet formulaire de la page et ne peut pas être modifié sur place</translation>
    </message>
    <message>
        <source>Backspace at the start of a text block does not join it to the text before it</source>
        <translation>Retour arrière au début d’un bloc de texte ne le joint pas au texte qui le précède</translation>
    </message>
    <message>
        <source>Delete at the end of a text block does not join it to the text after it</source>
        <translation>Suppr à la fin d’un bloc de texte ne le joint pas au texte qui le suit</translation>
    </message>
    <message>
        <source>Not joined: no other paragraph stands next to this one in its column</source>
        <translation>Non fusionné : aucun autre paragraphe ne se trouve à côté de celui-ci dans sa colonne</translation>
    </message>
    <message>
        <source>Not joined: wide space, a rule or other content lies between this paragraph and its neighbour in the column</source>
        <translation>Non fusionné : un grand espace, un filet ou un autre contenu sépare ce paragraphe de son voisin dans la colonne</translation>
    </message>
    <message>
        <source>Not joined: a code listing and a paragraph of prose stay apart</source>
        <translation>Non fusionné : un listage de code et un paragraphe de texte restent séparés</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph is drawn inside a form object of the page and cannot be edited in place</source>
        <translation>Non fusionné : l’autre paragraphe est dessiné dans un objet formulaire de la page et ne peut pas être modifié sur place</translation>
    </message>
    <message>
        <source>Not joined: the other paragraph runs right to left and cannot be edited in place</source>
        <translation>Non fusionné : l’autre paragraphe s’écrit de droite à gauche et ne peut pas être modifié sur place</translation>
    </message>
    <message>
        <source>Not joined: the joined paragraph would run onto other content of the page</source>
        <translation>Non fusionné : le paragraphe fusionné recouvrirait un autre contenu de la page</translation>
    </message>
    <message>
        <source>The text now covers other content of the page: shorten it or undo</source>
        <translation>Le texte recouvre maintenant d’autres éléments de la page : raccourcissez-le ou annulez</translation>
    </message>
    <message>
        <source>This document has fields you can fill in</source>
        <translation>Ce document contient des champs que vous pouvez remplir</translation>
    </message>
    <message>
        <source>This document has fields you can fill in. Its scripts are not run: values they would calculate stay as saved.</source>
        <translation>Ce document contient des champs que vous pouvez remplir. Ses scripts ne sont pas exécutés : les valeurs qu’ils calculeraient restent telles qu’enregistrées.</translation>
    </message>
    <message>
        <source>Highlight Fields</source>
        <translation>Surligner les champs</translation>
    </message>
    <message>
        <source>Shade the fields you can fill in</source>
        <translation>Colorer les champs que vous pouvez remplir</translation>
    </message>
    <message>
        <source>Another program has written over &quot;%1&quot;, which this document is read from. Its changes can no longer be copied for recovery; the last recovery copy, from before, is kept and offered at the next start.</source>
        <translation>Un autre programme a écrasé « %1 », à partir duquel ce document est lu. Ses modifications ne peuvent plus être copiées pour la récupération ; la dernière copie de récupération, antérieure, est conservée et proposée au prochain démarrage.</translation>
    </message>
    <message>
        <source>No recovery copy of &quot;%1&quot; could be written (the disk may be full, or its folder not writable). Until documents are saved, a crash loses their unsaved changes.</source>
        <translation>Aucune copie de récupération de « %1 » n’a pu être écrite (le disque est peut-être plein, ou son dossier non accessible en écriture). Tant que les documents ne sont pas enregistrés, un plantage fait perdre leurs modifications non enregistrées.</translation>
    </message>
    <message>
        <source>No font on this computer can write %1, so it was left out. Install a font that has these characters, then type them again.</source>
        <translation>Aucune police de cet ordinateur ne peut écrire %1 : ces caractères ont été omis. Installez une police qui les contient, puis saisissez-les à nouveau.</translation>
    </message>
    <message>
        <source>This text runs right to left: it cannot be edited in place.</source>
        <translation>Ce texte s’écrit de droite à gauche : il ne peut pas être modifié sur place.</translation>
    </message>
</context>
</TS>
